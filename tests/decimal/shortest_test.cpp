// quorv2str's 'shortest' and 'fixed' forms. The shortest text is checked
// against what it promises, not against another implementation of it: it
// reads back as the number, one digit less does not (the exact value cut
// either way), and of its digit count it is the one nearest the value
// (the rounded form, where that reads back). Doubles and floats are also
// held against the standard library's shortest form, and the fixed form
// against MPFR and glibc.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "decimal_support.h"
#include "mpfr_reference.h"
#include "random_quorvin.h"

namespace {

text_outcome shortest(const vec &q, double mant_length) {
  return call_quorv2str(1, {row(q), scalar(mant_length), char_row("shortest")});
}

text_outcome fixed(const vec &q, double mant_length, double places) {
  return call_quorv2str(1, {row(q), scalar(mant_length), char_row("fixed"), scalar(places)});
}

// A decimal as its sign, significant digits (no leading zeros) and the
// exponent of the first: d1.d2d3... * 10^e.
struct decimal {
  bool negative = false;
  std::string digits;
  long long e = 0;
};

// The %.*e text's parts, trailing zeros of the digits dropped.
decimal of_e_form(const std::string &text) {
  decimal d;
  std::size_t i = 0;
  if (text[0] == '-') d.negative = true, i = 1;
  const std::size_t e = text.find('e');
  for (; i < e; i++)
    if (text[i] != '.') d.digits += text[i];
  d.e = std::stoll(text.substr(e + 1));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The exact text's parts ("0" has none of the digits).
decimal of_exact(const std::string &text) {
  decimal d;
  std::string s = text;
  if (s[0] == '-') d.negative = true, s.erase(0, 1);
  const std::size_t point = s.find('.');
  const std::string whole = s.substr(0, point);
  const std::string all = point == std::string::npos ? whole : whole + s.substr(point + 1);
  const std::size_t first = all.find_first_not_of('0');
  d.digits = all.substr(first);
  d.e = static_cast<long long>(whole.size()) - 1 - static_cast<long long>(first);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string e_text(const decimal &d) {
  std::string s = d.negative ? "-" : "";
  s += d.digits.substr(0, 1);
  if (d.digits.size() > 1) s += "." + d.digits.substr(1);
  return s + "e" + std::to_string(d.e);
}

// The value cut to k significant digits, toward zero (up false) or away.
decimal cut(const decimal &x, std::size_t k, bool up) {
  decimal d = x;
  d.digits = x.digits.substr(0, k);
  while (d.digits.size() < k) d.digits += '0';
  if (up && x.digits.size() > k) {
    int i = static_cast<int>(k) - 1;
    for (; i >= 0 && d.digits[i] == '9'; i--) d.digits[i] = '0';
    if (i < 0) d.digits.insert(0, "1"), d.e++;
    else d.digits[i]++;
  }
  return d;
}

bool reads_back(const std::string &text, int mant_length, int n, const vec &q) {
  const quorv_outcome back = str2quorv(text, mant_length, n);
  return !back.failed && same_bits(back.values, q);
}

// Everything the shortest text of the canonical q promises.
void expect_shortest(const vec &q, int mant_length) {
  const int n = static_cast<int>(q.size());
  SCOPED_TRACE("L " + std::to_string(mant_length) + " q " + hex_row(q));
  const text_outcome r = shortest(q, mant_length);
  ASSERT_FALSE(r.failed) << r.error;
  ASSERT_TRUE(r.char_row);
  EXPECT_EQ(r.blocks_kept, 0u);
  SCOPED_TRACE("shortest " + r.text);
  ASSERT_TRUE(reads_back(r.text, mant_length, n, q));
  const std::string exact = quorv2str(q, mant_length).text;
  if (exact == "0") {
    EXPECT_EQ(r.text, "0e+00");
    return;
  }
  const decimal got = of_e_form(r.text), value = of_exact(exact);
  // No trailing zeros: every digit written is one of the fewest.
  const std::size_t written = r.text.find('e') - got.negative - (r.text.find('.') != std::string::npos);
  ASSERT_EQ(written, got.digits.size());
  const std::size_t d = got.digits.size();
  if (d > 1) {
    EXPECT_FALSE(reads_back(e_text(cut(value, d - 1, false)), mant_length, n, q));
    EXPECT_FALSE(reads_back(e_text(cut(value, d - 1, true)), mant_length, n, q));
  }
  const std::string nearest = quorv2str(q, mant_length, static_cast<double>(d)).text;
  if (reads_back(nearest, mant_length, n, q)) {
    EXPECT_EQ(e_text(got), e_text(of_e_form(nearest)));
  }
}

TEST(Shortest, HandCheckedCases) {
  struct {
    vec q;
    int mant_length;
    const char *want;
  } cases[] = {
      // The doubles' well-known shortest forms.
      {{0.1}, 53, "1e-01"},
      {{0.3}, 53, "3e-01"},
      {{1.0 / 3}, 53, "3.333333333333333e-01"},
      {{-2.5}, 53, "-2.5e+00"},
      {{1e23}, 53, "1e+23"},
      {{std::ldexp(1.0, -1074)}, 53, "5e-324"},
      {{1.7976931348623157e308}, 53, "1.7976931348623157e+308"},
      {{std::ldexp(1.0, 54)}, 53, "1.8014398509481984e+16"},
      {{0, 0}, 22, "0e+00"},
      {{-0.0}, 53, "0e+00"},
      {{1, std::nan("")}, 22, "NaN"},
      {{-INFINITY, 0}, 22, "-Inf"},
      // One bit a segment: 1.5 is [1 1], and 1.25 reads back as it too.
      {{1, 1}, 1, "1.5e+00"},
      {{1, 0}, 1, "1e+00"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.want);
    const text_outcome r = shortest(c.q, c.mant_length);
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.text, c.want);
  }
  // Decimals read at 110 bits give back the text they were read from.
  for (const char *text : {"1e-01", "3.14159e+00", "-7e-300", "1.2345678901234567890123456789e+20"})
    EXPECT_EQ(shortest(str2quorv(text, 22, 5).values, 22).text, text);
  // A format given: elem_count segments, whatever the rows hold.
  const text_outcome given = call_quorv2str(
      1, {matrix_of({{0.1, 0}, {1, std::ldexp(1.0, -60)}}, 2), scalar(53), char_row("shortest"), scalar(1)});
  ASSERT_FALSE(given.failed) << given.error;
  EXPECT_EQ(given.texts, (std::vector<std::string>{"1e-01", "1e+00"}));
  // Every row of a matrix, a cell column as for the other forms.
  const text_outcome rows =
      call_quorv2str(1, {matrix_of({{1.5, 0}, {0.25, 0}}, 2), scalar(53), char_row("shortest")});
  ASSERT_FALSE(rows.failed) << rows.error;
  ASSERT_TRUE(rows.cell);
  EXPECT_EQ(rows.texts, (std::vector<std::string>{"1.5e+00", "2.5e-01"}));
}

const int lengths[] = {1, 2, 7, 22, 52, 53};

TEST(Shortest, RandomNumbersKeepEveryPromise) {
  random_source g(20270103);
  for (int mant_length : lengths) {
    for (int trial = 0; trial < 400; trial++) {
      const int n = g.between(1, 6);
      // Most within the normal range, some below it or at its top.
      const int pick = g.between(1, 10);
      const vec q = pick == 1   ? random_canonical(g, mant_length, n, -1200, mant_length - 1075)
                    : pick == 2 ? random_canonical(g, mant_length, n, 1020, 1024)
                                : random_canonical(g, mant_length, n, -300, 300);
      expect_shortest(q, mant_length);
    }
  }
}

TEST(Shortest, EdgesOfTheRoundingInterval) {
  // Powers of two (a narrower gap below), their neighbours, numbers at the
  // ends of the range and on the underflow grid, values near powers of
  // ten: each read from a text at every format.
  const char *texts[] = {"1", "2", "0.5", "1024", "8.98846567431158e307", "1e-320",
                         "4.9406564584124654e-324", "2.2250738585072014e-308", "1e22", "1e23",
                         "9.5", "0.95", "999999999999999999999", "1.7976931348623157e308",
                         "1.79769313486231580793728971405301e308", "3", "7", "0.3"};
  for (int mant_length : lengths)
    for (int n = 1; n <= 4; n++)
      for (const char *text : texts) {
        const vec q = str2quorv(text, mant_length, n).values;
        if (std::isinf(q[0]) || q[0] == 0) continue;
        expect_shortest(q, mant_length);
        // The numbers on either side, one unit of the last segment away.
        for (int side : {-1, 1}) {
          vec next = q;
          const int e = std::ilogb(q[0]) - mant_length + 1;
          next[n - 1] += side * std::ldexp(1.0, e);
          const quorv_outcome canon = str2quorv(quorv2str(next, mant_length).text, mant_length, n);
          if (!std::isinf(canon.values[0]) && canon.values[0] != 0)
            expect_shortest(canon.values, mant_length);
        }
      }
}

// The standard library's shortest round trip, for a double or a float.
template <typename real>
std::string library_shortest(real x) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  return std::string(buf, end.ptr);
}

TEST(Shortest, DoublesAndFloatsAsTheLibraryWritesThem) {
  random_source g(20270104);
  for (int trial = 0; trial < 20000; trial++) {
    double x;
    const std::uint64_t bits = g.bits(64);
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    ASSERT_EQ(shortest({x}, 53).text, x == 0 ? "0e+00" : library_shortest(x)) << hex_row({x});
    const float f = static_cast<float>(x);
    // A float's own grid below its normal range is not the format's.
    if (!std::isfinite(f) || std::fabs(f) < 1.17549435e-38f) continue;
    ASSERT_EQ(shortest({static_cast<double>(f)}, 24).text, library_shortest(f)) << hex_row({x});
  }
}

TEST(Shortest, RowsNotInNormalFormAsTheirNearestNumber) {
  // A row that is no number of its format stands for the number
  // str2quorv makes of its exact value.
  random_source g(20270105);
  for (int mant_length : {4, 22, 53}) {
    for (int trial = 0; trial < 300; trial++) {
      const int n = g.between(1, 5);
      const vec q = random_segments(g, n, -1080, 1000);
      const std::string exact = quorv2str(q, mant_length).text;
      if (!non_finite_text(q).empty()) continue;
      const vec want = str2quorv(exact, mant_length, n).values;
      const text_outcome r = shortest(q, mant_length);
      ASSERT_FALSE(r.failed) << r.error;
      SCOPED_TRACE(hex_row(q) + " " + r.text);
      if (std::isinf(want[0])) {
        EXPECT_EQ(r.text, want[0] > 0 ? "Inf" : "-Inf");
      } else {
        EXPECT_TRUE(reads_back(r.text, mant_length, n, want));
        if (want[0] != 0) {
          EXPECT_EQ(r.text, shortest(want, mant_length).text);
        }
      }
    }
  }
}

// The fixed form as MPFR writes the exact value.
std::string mpfr_fixed(const vec &q, int mant_length, int places) {
  big_float x(2);
  exact_value(q, mant_length, x);
  char *s = nullptr;
  mpfr_asprintf(&s, "%.*RNf", places, x.v);
  std::string out(s);
  mpfr_free_str(s);
  return out;
}

TEST(Fixed, DecimalsAfterThePoint) {
  struct {
    vec q;
    int mant_length, places;
    const char *want;
  } cases[] = {
      {{1.5, 0.25}, 4, 3, "1.516"},  // 1.515625
      {{1.5, 0.25}, 4, 0, "2"},
      {{0.125}, 53, 2, "0.12"},  // ties to even
      {{0.375}, 53, 2, "0.38"},
      {{2.5}, 53, 0, "2"},
      {{-0.04}, 53, 1, "-0.0"},  // the sign kept, as %.1f keeps it
      {{0, -0.0}, 22, 3, "0.000"},
      {{1e21}, 53, 0, "1000000000000000000000"},
      {{std::ldexp(1.0, -1074)}, 53, 4, "0.0000"},
      {{INFINITY, 0}, 22, 2, "Inf"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.want);
    const text_outcome r = fixed(c.q, c.mant_length, c.places);
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_EQ(r.text, c.want);
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

TEST(Fixed, AsMpfrAndGlibcRoundTheExactValue) {
  random_source g(20270106);
  for (int trial = 0; trial < 3000; trial++) {
    const int mant_length = lengths[g.between(0, 5)];
    const int n = g.between(1, 5);
    const vec q = g.chance(20) ? random_segments(g, n, -60, 60)
                               : random_canonical(g, mant_length, n, -40, 70);
    const int places = g.between(0, 45);
    // MPFR would sign a zero, and writes no Inf or NaN as quorv2str does.
    if (!non_finite_text(q).empty() || quorv2str(q, mant_length).text == "0") continue;
    ASSERT_EQ(fixed(q, mant_length, places).text, mpfr_fixed(q, mant_length, places))
        << "L " << mant_length << " places " << places << " q " << hex_row(q);
    if (n == 1 && mant_length == 53) {
      char buf[512];
      std::snprintf(buf, sizeof buf, "%.*f", places, q[0]);
      ASSERT_EQ(fixed(q, 53, places).text, buf);
    }
  }
}

TEST(ShortestAndFixed, RefusedInputs) {
  using v = std::vector<mxArray *>;
  const char usage[] =
      "Usage: s = quorv2str(q, mant_length) or s = quorv2str(q, mant_length, digits)";
  const char elem_count[] =
      "elem_count must be a whole number from 1 to 9892 (mant_length*elem_count at most 524288)";
  const char places[] = "places must be a whole number from 0 to 200000";
  const char digits[] =
      "digits must be a whole number from 1 to 200000 (digits*numel(q) at most 268435456 beyond "
      "16384 elements)";
  const refused_case cases[] = {
      {"shortest, five inputs", 1, [] { return v{row({1}), scalar(22), char_row("shortest"), scalar(1), scalar(1)}; }, usage},
      {"shortest, elem_count 0", 1, [] { return v{row({1}), scalar(53), char_row("shortest"), scalar(0)}; }, elem_count},
      {"shortest, elem_count past the bits", 1, [] { return v{row({1}), scalar(53), char_row("shortest"), scalar(9893)}; }, elem_count},
      {"fixed alone", 1, [] { return v{row({1}), scalar(22), char_row("fixed")}; }, digits},
      {"another word", 1, [] { return v{row({1}), scalar(22), char_row("short")}; }, digits},
      {"fixed, negative", 1, [] { return v{row({1}), scalar(22), char_row("fixed"), scalar(-1)}; }, places},
      {"fixed, fraction", 1, [] { return v{row({1}), scalar(22), char_row("fixed"), scalar(1.5)}; }, places},
      {"fixed, too many", 1, [] { return v{row({1}), scalar(22), char_row("fixed"), scalar(200001)}; }, places},
      {"fixed, empty", 1, [] { return v{row({1}), scalar(22), char_row("fixed"), row({})}; }, places},
      {"fixed, text", 1, [] { return v{row({1}), scalar(22), char_row("fixed"), char_row("2")}; }, places},
      {"five inputs", 1, [] { return v{row({1}), scalar(22), char_row("fixed"), scalar(1), scalar(1)}; }, usage},
  };
  expect_refused(cases, sizeof cases / sizeof cases[0], call_quorv2str);
  // The exact value beyond the longest text, as the exact form refuses it.
  const text_outcome far = shortest({1, 1}, 1073741823);
  EXPECT_TRUE(far.failed);
  EXPECT_NE(far.error.find("more than 500000"), std::string::npos) << far.error;
}

}  // namespace
