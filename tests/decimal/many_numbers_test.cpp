// Many numbers a call: quorv2str of a matrix, one number a row, and
// str2quorv of a cell of texts give, number for number, what the calls of
// one number give; the refusals name the row or element; the empty forms.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "decimal/decimal.h"
#include "decimal_support.h"
#include "random_quorvin.h"

namespace {

using dims_t = std::vector<std::size_t>;
using v = std::vector<mxArray *>;

// The refused matrices in Refusals and the empty vectors in NoNumbers must all get these same
// words.
const char q_message[] = "q must be a non-empty full real double vector";

// quorv2str of the rows as one matrix (digits 0: the exact form).
text_outcome rows_text(const std::vector<vec> &rows, std::size_t n, int mant_length, int digits) {
  // With digits 0 the third input is left out altogether; passing 0 would be refused, as the table
  // in Refusals shows.
  std::vector<mxArray *> in{matrix_of(rows, n), scalar(mant_length)};
  if (digits) in.push_back(scalar(digits));
  return call_quorv2str(1, in);
}

text_outcome row_text(const vec &q, int mant_length, int digits) {
  return digits ? quorv2str(q, mant_length, digits) : quorv2str(q, mant_length);
}

// Each row of the matrix gives the text, or the refusal, that the row
// alone gives.
void expect_rows_as_alone(const std::vector<vec> &rows, int mant_length, int digits) {
  // The rows must all have this length, and there must be at least two of them: a single row would
  // be the one-number form, which gives a char row and not a cell.
  const std::size_t n = rows[0].size();
  const text_outcome all = rows_text(rows, n, mant_length, digits);
  EXPECT_EQ(all.blocks_kept, 0u);
  // Holds the expected texts and, by its size, tells which row is being tried: with two texts
  // gathered, a refusal belongs to row 3.
  std::vector<std::string> alone;
  for (const vec &q : rows) {
    const text_outcome one = row_text(q, mant_length, digits);
    if (one.failed) {
      // The first row that fails ends the call with its message.
      ASSERT_TRUE(all.failed);
      const std::string row = std::to_string(alone.size() + 1);
      std::string want = one.error;
      // A refusal that starts this way gets the row's number in the matrix form. "The exact value"
      // is 15 characters long, so the insertion turns "The exact value has" into "The exact value
      // of row 2 has". Other messages must be the same in both forms.
      if (want.rfind("The exact value ", 0) == 0) want.insert(15, " of row " + row);
      EXPECT_EQ(all.error, want);
      // Rows after the first refused one are not tried, since the matrix call gives no texts to
      // compare them with.
      return;
    }
    alone.push_back(one.text);
  }
  ASSERT_FALSE(all.failed) << all.error;
  ASSERT_TRUE(all.cell);
  EXPECT_TRUE(all.rows);
  EXPECT_EQ(all.dims, (dims_t{rows.size(), 1}));
  // Compares the number of texts as well as their order and contents.
  EXPECT_EQ(all.texts, alone);
}

TEST(ManyNumbers, TheTableRowsAsOneMatrix) {
  // The hand-checked numbers that one matrix can hold: those of one
  // mant_length and digits, padded with zero segments to one length (which
  // leaves each value, and its text, as it was).
  std::map<std::pair<int, int>, std::vector<std::pair<vec, std::string>>> groups;
  // The fields used are the segments (1), mant_length (2), digits or "-" for the exact form (3),
  // and the expected text or error (4). Rows that expect an error are left out, as one of them
  // would end the whole matrix call.
  for (const auto &cells : read_table("decimal_quorv2str.txt")) {
    if (cells[4].rfind("error: ", 0) == 0) continue;
    const int digits = cells[3] == "-" ? 0 : static_cast<int>(parse_value(cells[3]));
    groups[{static_cast<int>(parse_value(cells[2])), digits}].push_back({parse_vector(cells[1]), cells[4]});
  }
  std::size_t matrices = 0;
  for (const auto &[settings, numbers] : groups) {
    if (numbers.size() < 2) continue;
    SCOPED_TRACE("mant_length " + std::to_string(settings.first) + " digits " +
                 std::to_string(settings.second));
    // At least 2 columns, because numbers of one segment each would otherwise make an m-by-1
    // matrix, which is a vector and so a single number.
    std::size_t n = 2;
    for (const auto &number : numbers) n = std::max(n, number.first.size());
    std::vector<vec> rows;
    for (const auto &number : numbers) {
      rows.push_back(number.first);
      rows.back().resize(n, 0.0);
    }
    const text_outcome all = rows_text(rows, n, settings.first, settings.second);
    ASSERT_FALSE(all.failed) << all.error;
    // This checks against the table's texts, which belong to the unpadded numbers; the call after
    // it checks the padded rows against themselves, called alone.
    for (std::size_t i = 0; i < numbers.size(); i++) EXPECT_EQ(all.texts[i], numbers[i].second) << i;
    expect_rows_as_alone(rows, settings.first, settings.second);
    matrices++;
  }
  // Keeps the test from passing with nothing compared, should the table stop having groups of two
  // or more numbers.
  EXPECT_GE(matrices, 3u);
}

TEST(ManyNumbers, RandomRowsAsAlone) {
  random_source g(20270105);
  for (int trial = 0; trial < 60; trial++) {
    // Lengths beyond 53 are valid for quorv2str, though str2quorv refuses them, so some trials use
    // them.
    const int mant_length = g.chance(20) ? g.between(60, 3000) : g.between(1, 53);
    // From 2 columns and, below, from 2 rows, so that the input is a true matrix and rows[1]
    // exists for the non-finite segment.
    const std::size_t n = static_cast<std::size_t>(g.between(2, 12));
    std::vector<vec> rows(static_cast<std::size_t>(g.between(2, 9)));
    for (vec &q : rows) q = random_segments(g, static_cast<int>(n), -1074, 1023);
    // Now and then a non-finite segment among them.
    if (g.chance(30)) rows[1][g.between(0, static_cast<int>(n) - 1)] = g.chance(50) ? HUGE_VAL : NAN;
    const int digits = g.chance(50) ? g.between(1, 40) : 0;
    SCOPED_TRACE("trial " + std::to_string(trial));
    expect_rows_as_alone(rows, mant_length, digits);
  }
}

TEST(ManyNumbers, ARowTooLongEndsTheCallNamingIt) {
  // Rows 1 and 3 are short; row 2's exact form is 2^30 digits long.
  const std::vector<vec> rows = {{1, 0}, {1, 1}, {0.5, 0}};
  // 1073741823 is 2^30 - 1, the largest mant_length accepted. In rows 1 and 3 the second segment
  // is zero, so this length adds no digits to them.
  const text_outcome r = rows_text(rows, 2, 1073741823, 0);
  ASSERT_TRUE(r.failed);
  // Only the start of the message is fixed here; the comparison with the row called alone, below,
  // covers the rest of it.
  EXPECT_EQ(r.error.rfind("The exact value of row 2 has at least ", 0), 0u) << r.error;
  EXPECT_EQ(r.blocks_kept, 0u);
  expect_rows_as_alone(rows, 1073741823, 0);
  // Asked for 5 digits, the same rows need no exact form. The helper takes either outcome, as long
  // as the matrix and the single rows agree.
  expect_rows_as_alone(rows, 1073741823, 5);
}

TEST(ManyNumbers, StringsMatchTheirTextsOneByOne) {
  // The hand-checked texts of one mant_length and elem_count as one cell,
  // in shapes that hold them in the same storage order.
  std::map<std::pair<int, int>, std::vector<std::string>> groups;
  // Here field 1 is the quoted text, 2 and 3 are mant_length and elem_count, and 4 tells whether
  // an error is expected. Those texts are left out, since one bad element fails the whole cell.
  for (const auto &cells : read_table("decimal_str2quorv.txt")) {
    if (cells[4].rfind("error: ", 0) == 0) continue;
    groups[{static_cast<int>(parse_value(cells[2])), static_cast<int>(parse_value(cells[3]))}].push_back(
        unquote(cells[1]));
  }
  std::size_t cells_called = 0;
  for (const auto &[settings, texts] : groups) {
    if (texts.size() < 2) continue;
    const std::size_t m = texts.size(), count = static_cast<std::size_t>(settings.second);
    // A row, a column and a three-dimensional cell hold the texts in the same order, so each must
    // give the same m-by-elem_count matrix.
    for (const dims_t &dims : {dims_t{1, m}, dims_t{m, 1}, dims_t{1, 1, m}}) {
      SCOPED_TRACE("mant_length " + std::to_string(settings.first) + " elem_count " +
                   std::to_string(count) + " dims " + std::to_string(dims.size()));
      const quorv_outcome all =
          call_str2quorv(1, {cell_of_texts(dims, texts), scalar(settings.first), scalar(settings.second)});
      ASSERT_FALSE(all.failed) << all.error;
      ASSERT_TRUE(all.real_double);
      EXPECT_EQ(all.dims, (dims_t{m, count}));
      EXPECT_EQ(all.blocks_kept, 0u);
      for (std::size_t i = 0; i < m; i++) {
        const quorv_outcome one = str2quorv(texts[i], settings.first, settings.second);
        vec row;
        // Text i's segments lie m apart in the column-ordered result: with m = 3, segment 2 of
        // text 1 (both from 0) is at 1 + 2*3 = 7.
        for (std::size_t j = 0; j < count; j++) row.push_back(all.values[i + j * m]);
        // Compared by bits, so that a zero of the wrong sign counts as a difference.
        EXPECT_TRUE(same_bits(row, one.values)) << texts[i] << ": " << bits_of(row);
      }
    }
    // Counted once a group, not once a shape, so the check below asks for three different
    // settings.
    cells_called++;
  }
  EXPECT_GE(cells_called, 3u);
}

TEST(ManyNumbers, ATwoByTwoCellIsReadInStorageOrder) {
  // In storage order "1" and "2" form the cell's first column and "3" and "-0.5" its second. Read
  // along the rows, the results would come out as 1, 3, 2, -0.5.
  const quorv_outcome r =
      call_str2quorv(1, {cell_of_texts({2, 2}, {"1", "2", "3", "-0.5"}), scalar(22), scalar(2)});
  ASSERT_FALSE(r.failed) << r.error;
  EXPECT_EQ(r.dims, (dims_t{4, 2}));
  // The first four values are the first segments of the four numbers; the last four are their
  // second segments, all zero because each number fits in one.
  EXPECT_TRUE(same_bits(r.values, {1, 2, 3, -0.5, 0, 0, 0, 0})) << bits_of(r.values);
}

// The refusals of the many-number forms; the single forms keep theirs
// (quorv2str_table_test.cpp, str2quorv_table_test.cpp).
TEST(ManyNumbers, Refusals) {
  using host::mx_class;
  // A quoted text is cut after 40 characters, so the 41 characters used below are the shortest
  // that get the dots. The table keeps only a pointer into this string, which must therefore
  // outlive the call of expect_refused.
  const std::string long_quote = "'" + std::string(40, 'x') + "...' in C{1} is not a decimal number";
  // Each case builds its inputs in a function, because the call destroys them. The digits limit
  // follows from the columns: 268435456 / 1000000 is 268.4, so 268 is the most allowed and 269 is
  // refused.
  const refused_case to_text[] = {
      {"2-by-2 complex", 1, [] { return v{of_class(mx_class::double_, {2, 2}, 1, true), scalar(22)}; }, q_message},
      {"2-by-2 single", 1, [] { return v{of_class(mx_class::single, {2, 2}, 1), scalar(22)}; }, q_message},
      {"2-by-2-by-2", 1, [] { return v{of_class(mx_class::double_, {2, 2, 2}, 1), scalar(22)}; }, q_message},
      {"2-by-2 sparse", 1, [] { return v{host::make_sparse(2, 2, {0}, {0}, {1.0}), scalar(22)}; }, q_message},
      {"a cell", 1, [] { return v{cell_of_texts({1, 2}, {"1", "2"}), scalar(22)}; }, q_message},
      {"too many columns", 1, [] { return v{of_class(mx_class::double_, {2, max_segments + 1}, 1), scalar(22)}; },
       "q must have at most 1048576 columns"},
      {"no rows, too many columns", 1, [] { return v{of_class(mx_class::double_, {0, max_segments + 1}, 1), scalar(22)}; },
       "q must have at most 1048576 columns"},
      {"digits beyond what the columns allow", 1,
       [] { return v{of_class(mx_class::double_, {3, 1000000}, 1), scalar(22), scalar(269)}; },
       "digits must be a whole number from 1 to 268 (digits*size(q,2) at most 268435456 beyond 16384 columns)"},
      {"digits 0 for a matrix", 1, [] { return v{of_class(mx_class::double_, {2, 2}, 1), scalar(22), scalar(0)}; },
       "digits must be a whole number from 1 to 200000 (digits*size(q,2) at most 268435456 beyond 16384 columns)"},
      {"mant_length 0 for a matrix", 1, [] { return v{of_class(mx_class::double_, {2, 2}, 1), scalar(0)}; },
       "mant_length must be a whole number from 1 to 1073741823"},
      {"two outputs", 2, [] { return v{of_class(mx_class::double_, {2, 2}, 1), scalar(22)}; },
       "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)"},
  };
  expect_refused(to_text, sizeof to_text / sizeof to_text[0], call_quorv2str);

  // Cases with two faults fix the order of the checks: element classes, then mant_length, then
  // elem_count, then the texts, of which the first bad one is named. The elem_count limit for
  // mant_length 22 is 524288 / 22 rounded down, 23831. The NUL case gives its length, as a string
  // made from the literal alone would end at the NUL.
  const refused_case from_text[] = {
      {"a double element", 1, [] { return v{cell_of({1, 3}, {char_row("1"), char_row("2"), scalar(3)}), scalar(22), scalar(5)}; },
       "C{3} must be a char row vector"},
      {"a missing element", 1, [] { return v{cell_of({2, 1}, {nullptr, char_row("2")}), scalar(22), scalar(5)}; },
       "C{1} must be a char row vector"},
      {"a char matrix element", 1, [] { return v{cell_of({1, 2}, {char_row("1"), char_array({2, 3})}), scalar(22), scalar(5)}; },
       "C{2} must be a char row vector"},
      {"a cell element", 1, [] { return v{cell_of({1, 1}, {cell_of_texts({1, 1}, {"1"})}), scalar(22), scalar(5)}; },
       "C{1} must be a char row vector"},
      {"elements are checked before mant_length", 1, [] { return v{cell_of({1, 2}, {char_row("x"), scalar(1)}), scalar(0), scalar(5)}; },
       "C{2} must be a char row vector"},
      {"mant_length before the texts", 1, [] { return v{cell_of_texts({1, 1}, {"x"}), scalar(0), scalar(5)}; },
       "mant_length must be a whole number from 1 to 53"},
      {"elem_count before the texts", 1, [] { return v{cell_of_texts({1, 1}, {"x"}), scalar(22), scalar(0)}; },
       "elem_count must be a whole number from 1 to 23831 (mant_length*elem_count at most 524288)"},
      {"no number", 1, [] { return v{cell_of_texts({1, 3}, {"1", "abc", "x"}), scalar(22), scalar(5)}; },
       "'abc' in C{2} is not a decimal number"},
      {"an empty text", 1, [] { return v{cell_of_texts({2, 1}, {"1", ""}), scalar(22), scalar(5)}; },
       "'' in C{2} is not a decimal number"},
      {"a NUL", 1, [] { return v{cell_of_texts({1, 1}, {std::string("1\0", 2)}), scalar(22), scalar(5)}; },
       "'1\\0' in C{1} is not a decimal number"},
      {"a long text", 1, [] { return v{cell_of_texts({1, 1}, {std::string(41, 'x')}), scalar(22), scalar(5)}; },
       long_quote.c_str()},
      {"two outputs", 2, [] { return v{cell_of_texts({1, 1}, {"1"}), scalar(22), scalar(5)}; },
       "Usage: q = str2quorv(s, mant_length, elem_count)"},
  };
  expect_refused(from_text, sizeof from_text / sizeof from_text[0], call_str2quorv);
}

TEST(ManyNumbers, NoNumbers) {
  using host::mx_class;
  // No rows of n > 1 columns: no texts. An empty vector stays refused.
  for (const dims_t &dims : {dims_t{0, 2}, dims_t{0, 7}}) {
    // Both shapes have at least 2 columns, so they count as matrices with no rows and give an
    // empty 0-by-1 cell, not an error.
    const text_outcome r = call_quorv2str(1, {of_class(mx_class::double_, dims, 0), scalar(22), scalar(5)});
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(r.cell);
    EXPECT_EQ(r.dims, (dims_t{0, 1}));
    EXPECT_EQ(r.blocks_kept, 0u);
  }
  // 0-by-1 is among the refused shapes although it also has no rows: with one column it is an
  // empty vector, not a matrix without rows.
  for (const dims_t &dims : {dims_t{0, 0}, dims_t{1, 0}, dims_t{0, 1}, dims_t{2, 0}}) {
    const text_outcome r = call_quorv2str(1, {of_class(mx_class::double_, dims, 0), scalar(22)});
    EXPECT_EQ(r.error, q_message) << dims[0] << "x" << dims[1];
  }
  // No texts: a 0-by-elem_count matrix, whatever the empty cell's shape.
  for (const dims_t &dims : {dims_t{0, 0}, dims_t{1, 0}, dims_t{0, 3}, dims_t{2, 0, 4}}) {
    // cell_of sets no elements here, which fits, as each of these shapes has a zero dimension and
    // so holds none.
    const quorv_outcome r = call_str2quorv(1, {cell_of(dims, {}), scalar(22), scalar(5)});
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(r.real_double);
    // The column count still follows elem_count, 5, so a caller can join this result with others
    // of the same width.
    EXPECT_EQ(r.dims, (dims_t{0, 5}));
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

}  // namespace
