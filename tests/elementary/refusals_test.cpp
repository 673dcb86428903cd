// The calls quorvmath refuses, one table through the gateway, each with
// its message and no block kept; the edges each check lets through; the
// second output of frexp, with nothing left of it where it has no slot;
// and calls that run out of memory, under every cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../decimal/memory_sweep.h"
#include "elementary/elementary.h"
#include "gateway/elementary/quorvmath_gateway.h"
#include "math_support.h"

namespace {

using host::mx_class;
using v = std::vector<mxArray *>;

// Gives the gateway call the shape expect_refused takes, with the output count first and the
// inputs after it, so the refusal tables and the accepted cases go through the same path.
quorv_outcome call(int nlhs, const std::vector<mxArray *> &inputs) {
  return call_quorv_function(quorvmath_function, nlhs, inputs);
}

// Either dimension may be 0. The tables use this for inputs such as 3-by-0, 0-by-3 and 0-by-0,
// which the gateway treats differently from one another.
mxArray *ones(std::size_t m, std::size_t n) { return of_class(mx_class::double_, {m, n}, 1); }
mxArray *text(const char *t) { return char_row(t); }

// A 1-by-n char row of the UTF-16 code units.
mxArray *units_row(const std::u16string &units) {
  // The width counts code units, not characters. A character outside the basic plane takes two, so
  // the Greek letter, x and emoji of the table below make a 1-by-4 row.
  mxArray *a = host::make_array(mx_class::char_, {1, units.size()});
  auto *chars = static_cast<std::uint16_t *>(host::real_data(a));
  // The units are stored raw, so a surrogate pair reaches the gateway as two separate elements.
  // The table expects the message to show that pair as a single '?', which gives '?x?' for the
  // four units.
  for (std::size_t k = 0; k < units.size(); k++) chars[k] = units[k];
  return a;
}

// Expected when no function name is left to look up: with no inputs, or with 'column' alone. The
// second case shows that a trailing 'column' counts as the option and is not reported as an
// unknown function.
const char usage[] =
    "Usage: R = quorvmath(F, X, mant_length, elem_count [, 'column']), or with Y or K after X, "
    "or R = quorvmath(F, mant_length, elem_count) for a constant; "
    "help quorvmath lists the functions and their forms";
// Covers an F of the wrong class or shape: a double, a cell, an empty array, two rows, or a third
// dimension. A proper char row that names nothing gets the "is not a function" message instead.
const char f_message[] = "F must be the name of a function as a char row; help quorvmath lists them";
const char exp_usage[] = "Usage: R = quorvmath('exp', X, mant_length, elem_count [, 'column'])";
const char pi_usage[] = "Usage: R = quorvmath('pi', mant_length, elem_count)";
const char pow_usage[] = "Usage: R = quorvmath('pow', X, Y, mant_length, elem_count [, 'column'])";
// atan2 takes Y before X. The operand messages follow that order, so a bad first input is reported
// as Y and a bad second one as X.
const char atan2_usage[] = "Usage: R = quorvmath('atan2', Y, X, mant_length, elem_count [, 'column'])";
const char pown_usage[] = "Usage: R = quorvmath('pown', X, K, mant_length, elem_count [, 'column'])";
// The one usage here with two outputs. Two are refused for exp and pi, while frexp is refused only
// from the third.
const char frexp_usage[] =
    "Usage: [R, E] = quorvmath('frexp', X, mant_length, elem_count [, 'column'])";
// The same text answers every way the setting can be wrong: out of range, fractional, NaN, empty
// or not a double. 53 is the number of significant bits in a double.
const char mant_message[] = "mant_length must be a whole number from 1 to 53";
// The limit depends on mant_length and is rounded down: 16384 / 22 gives 744, since 22*744 = 16368
// fits and 22*745 = 16390 does not.
const char exp_count_22[] =
    "elem_count must be a whole number from 1 to 744 (mant_length*elem_count at most 16384 for exp)";
const char matrix_x[] = "X must be a full real double matrix, one number a row";
// For an operand of several rows and one column when 'column' is not given. Such an input could be
// one number laid out the wrong way or many one-segment numbers, so the caller has to say which. A
// 1-by-1 operand is accepted without the option.
const char column_x[] =
    "X is a column vector: pass one number as a row (X.'), or one-segment numbers with the option 'column'";
// Class, layout and value share this message. A char, int32, sparse or complex K gets it even if
// its values are whole. NaN and the infinities do not get it: the accepted cases below pass them
// to ldexp.
const char k_whole[] = "K must be a full real double array of whole numbers";
// Only the number of elements matters, not the shape: a 2-by-2 K serves an X of four rows. For an
// X of one row, K must have exactly one element, so K is not spread the way a second operand row
// would be.
const char k_count[] = "K must have one element, or one for each row of X";

// Each case holds its name, the output count, a maker of the inputs and the exact message. The
// maker is a lambda, so host arrays are built when the case runs and not while the static table is
// initialised. Names must match in full, in case and in length: "exp" followed by a NUL is still
// four characters and must not pass as exp. Messages show up to 24 characters of the name and then
// "...", with '?' for a blank or NUL. The last case pins the order: F is looked up before the
// inputs are counted.
const refused_case names_and_forms[] = {
    {"no inputs", 1, [] { return v{}; }, usage},
    {"only 'column'", 1, [] { return v{text("column")}; }, usage},
    {"F a double", 1, [] { return v{scalar(1), ones(1, 2), scalar(22), scalar(5)}; }, f_message},
    {"F a cell", 1, [] { return v{cell_of_texts({1, 1}, {"exp"}), ones(1, 2), scalar(22), scalar(5)}; }, f_message},
    {"F empty", 1, [] { return v{char_array({0, 0}), ones(1, 2), scalar(22), scalar(5)}; }, f_message},
    {"F 1-by-0", 1, [] { return v{text(""), ones(1, 2), scalar(22), scalar(5)}; }, f_message},
    {"F two rows", 1, [] { return v{char_array({2, 3}), ones(1, 2), scalar(22), scalar(5)}; }, f_message},
    {"F 1-by-3-by-2", 1, [] { return v{char_array({1, 3, 2}), ones(1, 2), scalar(22), scalar(5)}; }, f_message},
    {"F unknown", 1, [] { return v{text("nosuch"), ones(1, 2), scalar(22), scalar(5)}; },
     "'nosuch' is not a function of quorvmath; help quorvmath lists them"},
    {"F of another case", 1, [] { return v{text("EXP"), ones(1, 2), scalar(22), scalar(5)}; },
     "'EXP' is not a function of quorvmath; help quorvmath lists them"},
    {"F with a blank", 1, [] { return v{text("exp "), ones(1, 2), scalar(22), scalar(5)}; },
     "'exp?' is not a function of quorvmath; help quorvmath lists them"},
    {"F with a NUL", 1, [] { return v{char_row(std::string("exp\0", 4)), ones(1, 2), scalar(22), scalar(5)}; },
     "'exp?' is not a function of quorvmath; help quorvmath lists them"},
    {"F a quorvsum name", 1, [] { return v{text("quorvadd"), ones(1, 2), scalar(22), scalar(5)}; },
     "'quorvadd' is not a function of quorvmath; help quorvmath lists them"},
    {"F a Greek letter and a pair of surrogates", 1, [] { return v{units_row(u"\u03c0x\U0001F600"), scalar(22), scalar(5)}; },
     "'?x?' is not a function of quorvmath; help quorvmath lists them"},
    {"F of 24 characters", 1, [] { return v{text("abcdefghijklmnopqrstuvwx"), scalar(22), scalar(5)}; },
     "'abcdefghijklmnopqrstuvwx' is not a function of quorvmath; help quorvmath lists them"},
    {"F of 25 characters", 1, [] { return v{text("abcdefghijklmnopqrstuvwxy"), scalar(22), scalar(5)}; },
     "'abcdefghijklmnopqrstuvwx...' is not a function of quorvmath; help quorvmath lists them"},
    {"F a name and more", 1, [] { return v{text("expexpexpexpexpexpexpexpexp"), scalar(22), scalar(5)}; },
     "'expexpexpexpexpexpexpexp...' is not a function of quorvmath; help quorvmath lists them"},
    // The count of inputs and outputs, by F's form.
    {"exp: one input short", 1, [] { return v{text("exp"), ones(1, 2), scalar(22)}; }, exp_usage},
    {"exp: one input more", 1, [] { return v{text("exp"), ones(1, 2), scalar(22), scalar(5), scalar(1)}; }, exp_usage},
    {"exp: two outputs", 2, [] { return v{text("exp"), ones(1, 2), scalar(22), scalar(5)}; }, exp_usage},
    {"exp: an option not 'column'", 1, [] { return v{text("exp"), ones(1, 2), scalar(22), scalar(5), text("Column")}; }, exp_usage},
    {"exp: 'column' twice", 1, [] { return v{text("exp"), ones(3, 1), scalar(22), scalar(5), text("column"), text("column")}; }, exp_usage},
    {"pi: with X", 1, [] { return v{text("pi"), ones(1, 2), scalar(22), scalar(5)}; }, pi_usage},
    {"pi: with 'column'", 1, [] { return v{text("pi"), scalar(22), scalar(5), text("column")}; }, pi_usage},
    {"pi: two outputs", 2, [] { return v{text("pi"), scalar(22), scalar(5)}; }, pi_usage},
    {"pow: no Y", 1, [] { return v{text("pow"), ones(1, 2), scalar(22), scalar(5)}; }, pow_usage},
    {"atan2: Y first", 1, [] { return v{text("atan2"), ones(1, 2), scalar(22), scalar(5)}; }, atan2_usage},
    {"pown: no K", 1, [] { return v{text("pown"), ones(1, 2), scalar(22), scalar(5)}; }, pown_usage},
    {"frexp: three outputs", 3, [] { return v{text("frexp"), ones(1, 2), scalar(22), scalar(5)}; }, frexp_usage},
    {"frexp: with Y", 2, [] { return v{text("frexp"), ones(1, 2), ones(1, 2), scalar(22), scalar(5)}; }, frexp_usage},
    {"F before the count", 1, [] { return v{text("nosuch")}; },
     "'nosuch' is not a function of quorvmath; help quorvmath lists them"},
};

TEST(MathRefusals, NamesAndForms) {
  // The element count is taken here because the array decays to a pointer when passed, so new
  // cases are picked up without changing a number.
  expect_refused(names_and_forms, sizeof names_and_forms / sizeof names_and_forms[0], call);
}

// Each function's bound on mant_length * elem_count, its name in the
// message: the functions worked out by series take 16384 bits, the exact
// operations the arithmetic's 524288.
const refused_case settings[] = {
    {"mant_length 0", 1, [] { return v{text("exp"), ones(1, 2), scalar(0), scalar(5)}; }, mant_message},
    {"mant_length 54", 1, [] { return v{text("exp"), ones(1, 2), scalar(54), scalar(5)}; }, mant_message},
    {"mant_length 22.5", 1, [] { return v{text("sin"), ones(1, 2), scalar(22.5), scalar(5)}; }, mant_message},
    {"mant_length NaN", 1, [] { return v{text("pi"), scalar(NAN), scalar(5)}; }, mant_message},
    {"mant_length empty", 1, [] { return v{text("pow"), ones(1, 2), ones(1, 2), row({}), scalar(5)}; }, mant_message},
    {"mant_length int32", 1, [] { return v{text("pown"), ones(1, 2), scalar(2), of_class(mx_class::int32, {1, 1}, 0), scalar(5)}; }, mant_message},
    {"mant_length before elem_count", 1, [] { return v{text("exp"), ones(1, 2), scalar(0), scalar(0)}; }, mant_message},
    {"elem_count 0", 1, [] { return v{text("exp"), ones(1, 2), scalar(22), scalar(0)}; }, exp_count_22},
    {"elem_count past exp's bits", 1, [] { return v{text("exp"), ones(1, 2), scalar(22), scalar(745)}; }, exp_count_22},
    {"elem_count complex", 1, [] { return v{text("exp"), ones(1, 2), scalar(22), of_class(mx_class::double_, {1, 1}, 3, true)}; }, exp_count_22},
    {"elem_count before X", 1, [] { return v{text("exp"), text("1"), scalar(22), scalar(745)}; }, exp_count_22},
    {"elem_count past atan2's bits at 53", 1, [] { return v{text("atan2"), ones(1, 2), ones(1, 2), scalar(53), scalar(310)}; },
     "elem_count must be a whole number from 1 to 309 (mant_length*elem_count at most 16384 for atan2)"},
    {"elem_count past pi's bits at 1", 1, [] { return v{text("pi"), scalar(1), scalar(16385)}; },
     "elem_count must be a whole number from 1 to 16384 (mant_length*elem_count at most 16384 for pi)"},
    {"elem_count past nthroot's bits", 1, [] { return v{text("nthroot"), ones(1, 2), scalar(3), scalar(22), scalar(745)}; },
     "elem_count must be a whole number from 1 to 744 (mant_length*elem_count at most 16384 for nthroot)"},
    {"elem_count past floor's bits", 1, [] { return v{text("floor"), ones(1, 2), scalar(22), scalar(23832)}; },
     "elem_count must be a whole number from 1 to 23831 (mant_length*elem_count at most 524288 for floor)"},
    {"elem_count past ldexp's bits at 53", 1, [] { return v{text("ldexp"), ones(1, 2), scalar(3), scalar(53), scalar(9893)}; },
     "elem_count must be a whole number from 1 to 9892 (mant_length*elem_count at most 524288 for ldexp)"},
    {"elem_count past frexp's bits", 2, [] { return v{text("frexp"), ones(1, 2), scalar(1), scalar(524289)}; },
     "elem_count must be a whole number from 1 to 524288 (mant_length*elem_count at most 524288 for frexp)"},
};

// The table also fixes the order of the checks: mant_length, then elem_count, then the operands.
// With both settings 0 the message is about mant_length, and a char X with elem_count 745 is told
// about elem_count. The limits are quotients rounded down: 16384 / 53 gives 309 (53*309 = 16377),
// 524288 / 22 gives 23831 (22*23831 = 524282) and 524288 / 53 gives 9892 (53*9892 = 524276).
TEST(MathRefusals, Settings) {
  expect_refused(settings, sizeof settings / sizeof settings[0], call);
}

// Several cases break two rules at once to fix which is reported: the first operand before the
// second, X before K, and whole values before K's count, as with {0.5, 1} for three rows. The flat
// limit of 1048576 columns comes before the function's own, so 1048577 columns at one bit get the
// general message although floor's limit there is 524288. Only a single row is spread over the
// other operand's rows; zero rows against two is a mismatch. An empty K has no fractional value to
// object to and fails on its count.
const refused_case operands[] = {
    {"X int8", 1, [] { return v{text("exp"), of_class(mx_class::int8, {1, 2}, 0), scalar(22), scalar(5)}; }, matrix_x},
    {"X single", 1, [] { return v{text("exp"), of_class(mx_class::single, {1, 2}, 0), scalar(22), scalar(5)}; }, matrix_x},
    {"X char", 1, [] { return v{text("exp"), text("12"), scalar(22), scalar(5)}; }, matrix_x},
    {"X logical", 1, [] { return v{text("exp"), of_class(mx_class::logical, {1, 2}, 0), scalar(22), scalar(5)}; }, matrix_x},
    {"X complex", 1, [] { return v{text("exp"), of_class(mx_class::double_, {1, 2}, 1, true), scalar(22), scalar(5)}; }, matrix_x},
    {"X sparse", 1, [] { return v{text("exp"), host::make_sparse(1, 2, {0}, {0}, {1.0}), scalar(22), scalar(5)}; }, matrix_x},
    {"X 1-by-2-by-2", 1, [] { return v{text("exp"), of_class(mx_class::double_, {1, 2, 2}, 1), scalar(22), scalar(5)}; }, matrix_x},
    {"X a column", 1, [] { return v{text("exp"), ones(3, 1), scalar(22), scalar(5)}; }, column_x},
    {"X 3-by-0", 1, [] { return v{text("exp"), ones(3, 0), scalar(22), scalar(5)}; }, "X must have at least one column"},
    {"X past every bound", 1, [] { return v{text("floor"), ones(1, 1048577), scalar(1), scalar(5)}; }, "X must have at most 1048576 columns"},
    {"X past exp's bits", 1, [] { return v{text("exp"), ones(1, 745), scalar(22), scalar(1)}; },
     "X must have at most 744 columns at this mant_length (mant_length*columns at most 16384 for exp)"},
    {"X past log's bits at 1", 1, [] { return v{text("log"), ones(1, 16385), scalar(1), scalar(1)}; },
     "X must have at most 16384 columns at this mant_length (mant_length*columns at most 16384 for log)"},
    {"X past round's bits", 1, [] { return v{text("round"), ones(1, 9893), scalar(53), scalar(1)}; },
     "X must have at most 9892 columns at this mant_length (mant_length*columns at most 524288 for round)"},
    {"X past frexp's bits at 1", 2, [] { return v{text("frexp"), ones(1, 524289), scalar(1), scalar(1)}; },
     "X must have at most 524288 columns at this mant_length (mant_length*columns at most 524288 for frexp)"},
    {"pow: Y complex", 1, [] { return v{text("pow"), ones(1, 2), of_class(mx_class::double_, {1, 2}, 1, true), scalar(22), scalar(5)}; },
     "Y must be a full real double matrix, one number a row"},
    {"pow: Y a column", 1, [] { return v{text("pow"), ones(1, 2), ones(2, 1), scalar(22), scalar(5)}; },
     "Y is a column vector: pass one number as a row (Y.'), or one-segment numbers with the option 'column'"},
    {"pow: X before Y", 1, [] { return v{text("pow"), ones(2, 1), ones(2, 1), scalar(22), scalar(5)}; }, column_x},
    {"pow: Y past its bits", 1, [] { return v{text("pow"), ones(1, 2), ones(1, 310), scalar(53), scalar(5)}; },
     "Y must have at most 309 columns at this mant_length (mant_length*columns at most 16384 for pow)"},
    {"hypot: rows 2 and 3", 1, [] { return v{text("hypot"), ones(2, 2), ones(3, 2), scalar(22), scalar(5)}; },
     "X and Y must have the same number of rows, or one of them a single row"},
    {"mod: rows 0 and 2", 1, [] { return v{text("mod"), ones(0, 2), ones(2, 2), scalar(22), scalar(5)}; },
     "X and Y must have the same number of rows, or one of them a single row"},
    {"atan2: Y a column", 1, [] { return v{text("atan2"), ones(2, 1), ones(1, 2), scalar(22), scalar(5)}; },
     "Y is a column vector: pass one number as a row (Y.'), or one-segment numbers with the option 'column'"},
    {"atan2: X sparse", 1, [] { return v{text("atan2"), ones(1, 2), host::make_sparse(1, 1, {0}, {0}, {1.0}), scalar(22), scalar(5)}; }, matrix_x},
    {"atan2: rows 3 and 2", 1, [] { return v{text("atan2"), ones(3, 1), ones(2, 1), scalar(22), scalar(5), text("column")}; },
     "Y and X must have the same number of rows, or one of them a single row"},
    {"pown: K int32", 1, [] { return v{text("pown"), ones(1, 2), of_class(mx_class::int32, {1, 1}, 2), scalar(22), scalar(5)}; }, k_whole},
    {"pown: K char", 1, [] { return v{text("pown"), ones(1, 2), text("2"), scalar(22), scalar(5)}; }, k_whole},
    {"pown: K 2.5", 1, [] { return v{text("pown"), ones(1, 2), scalar(2.5), scalar(22), scalar(5)}; }, k_whole},
    {"pown: K complex", 1, [] { return v{text("pown"), ones(1, 2), of_class(mx_class::double_, {1, 1}, 2, true), scalar(22), scalar(5)}; }, k_whole},
    {"ldexp: K sparse", 1, [] { return v{text("ldexp"), ones(1, 2), host::make_sparse(1, 1, {0}, {0}, {1.0}), scalar(22), scalar(5)}; }, k_whole},
    {"ldexp: K whole but the last", 1, [] { return v{text("ldexp"), ones(3, 2), row({1, 2, 3.5}), scalar(22), scalar(5)}; }, k_whole},
    {"nthroot: K of 2 for 3 rows", 1, [] { return v{text("nthroot"), ones(3, 2), row({2, 3}), scalar(22), scalar(5)}; }, k_count},
    {"nthroot: K empty", 1, [] { return v{text("nthroot"), ones(1, 2), row({}), scalar(22), scalar(5)}; }, k_count},
    {"nthroot: K of 2 for one row", 1, [] { return v{text("nthroot"), ones(1, 2), row({2, 3}), scalar(22), scalar(5)}; }, k_count},
    {"nthroot: X before K", 1, [] { return v{text("nthroot"), ones(2, 1), scalar(2.5), scalar(22), scalar(5)}; }, column_x},
    {"ldexp: whole before the count", 1, [] { return v{text("ldexp"), ones(3, 2), row({0.5, 1}), scalar(22), scalar(5)}; }, k_whole},
};

TEST(MathRefusals, Operands) {
  expect_refused(operands, sizeof operands / sizeof operands[0], call);
}

// Every function of the table answers to its name, refusing a call of no
// further inputs with its own usage.
TEST(MathRefusals, EveryNameHasItsUsage) {
  std::size_t count;
  // The table and its length come from the gateway's own function list, so a function added there
  // is tested here without an edit.
  const math_function *table = math_functions(&count);
  for (std::size_t k = 0; k < count; k++) {
    SCOPED_TRACE(table[k].name);
    // F alone is too short for every form, since even a constant needs mant_length and elem_count.
    // The call therefore stops at the input count, whatever kind of function it names.
    const quorv_outcome r = call(1, {text(table[k].name)});
    EXPECT_TRUE(r.failed);
    // rfind with position 0 can only match at the start of the string, so this tests for a prefix.
    EXPECT_EQ(r.error.rfind("Usage: ", 0), 0u) << r.error;
    // The closing quote and comma are part of the search so that one name cannot pass for a longer
    // one: "quorvmath('atan', " is not found in the usage of atan2.
    EXPECT_NE(r.error.find(std::string("quorvmath('") + table[k].name + "', "), std::string::npos)
        << r.error;
  }
}

// The edges the checks let through: the most columns and bits, K of every
// accepted shape and value, rows of none, 'column'.
struct accepted_case {
  const char *name;
  // May be 0, as in a call whose result is not assigned; one result is still expected then.
  int nlhs;
  std::function<std::vector<mxArray *>()> make;
  // The expected size of the first output: the number of rows after a single row is spread over
  // the other operand's, by elem_count.
  std::vector<std::size_t> dims;
};

// Many cases sit exactly on a limit whose next value is refused above: 744 columns at 22 bits, 309
// segments at 53, 9892 columns at 53 for floor. An X of 0-by-0 counts as no rows, so it gives
// 0-by-4 at elem_count 4, although 3-by-0 is refused. A K of 1e300 is whole, as is every finite
// double of 2^53 or more in size, and must not fail a check that goes through an integer type.
const accepted_case accepted[] = {
    {"exp: X of 744 columns at 22", 1, [] { return v{text("exp"), ones(1, 744), scalar(22), scalar(1)}; }, {1, 1}},
    {"exp: elem_count 309 at 53", 1, [] { return v{text("exp"), scalar(0), scalar(53), scalar(309)}; }, {1, 309}},
    {"floor: X of 9892 columns at 53", 1, [] { return v{text("floor"), ones(1, 9892), scalar(53), scalar(1)}; }, {1, 1}},
    {"fix: X of 524288 one-bit columns", 1, [] { return v{text("fix"), ones(1, 524288), scalar(1), scalar(2)}; }, {1, 2}},
    {"exp: no rows", 1, [] { return v{text("exp"), ones(0, 3), scalar(22), scalar(4)}; }, {0, 4}},
    {"exp: [] for X", 1, [] { return v{text("exp"), ones(0, 0), scalar(22), scalar(4)}; }, {0, 4}},
    {"exp: one-segment numbers of a column", 1, [] { return v{text("exp"), ones(3, 1), scalar(22), scalar(2), text("column")}; }, {3, 2}},
    {"pow: one row for three", 1, [] { return v{text("pow"), ones(1, 2), ones(3, 2), scalar(22), scalar(2)}; }, {3, 2}},
    {"atan2: three rows for one", 1, [] { return v{text("atan2"), ones(3, 2), ones(1, 2), scalar(22), scalar(2)}; }, {3, 2}},
    {"pown: K for each row, a row", 1, [] { return v{text("pown"), ones(3, 2), row({1, -2, 3}), scalar(22), scalar(2)}; }, {3, 2}},
    {"pown: K for each row, a matrix", 1, [] { return v{text("pown"), ones(4, 2), of_class(mx_class::double_, {2, 2}, 2), scalar(22), scalar(2)}; }, {4, 2}},
    {"nthroot: K for one row", 1, [] { return v{text("nthroot"), ones(1, 2), scalar(3), scalar(22), scalar(2)}; }, {1, 2}},
    {"ldexp: K NaN, Inf and -Inf", 1, [] { return v{text("ldexp"), ones(3, 2), row({NAN, INFINITY, -INFINITY}), scalar(22), scalar(2)}; }, {3, 2}},
    {"ldexp: K huge and -0", 1, [] { return v{text("ldexp"), ones(2, 2), row({1e300, -0.0}), scalar(22), scalar(2)}; }, {2, 2}},
    {"pi: no outputs", 0, [] { return v{text("pi"), scalar(22), scalar(5)}; }, {1, 5}},
    {"e: 1 bit", 1, [] { return v{text("e"), scalar(1), scalar(1)}; }, {1, 1}},
};

TEST(MathRefusals, EdgesAccepted) {
  for (const accepted_case &c : accepted) {
    SCOPED_TRACE(c.name);
    const quorv_outcome r = call(c.nlhs, c.make());
    // An assertion, because the class and size checked next mean nothing for a failed call. It
    // ends the whole test, so later cases do not run after a failure here.
    ASSERT_FALSE(r.failed) << r.error;
    EXPECT_TRUE(r.real_double);
    EXPECT_EQ(r.dims, c.dims);
    // A successful call must release its working blocks too; the refusal tables check this only on
    // the error path.
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

// frexp's E: rows-by-1 doubles in slot 2 when asked for; without a slot it
// is scratch, and the call leaves no block of it for the host to reclaim.
TEST(MathRefusals, FrexpSecondOutput) {
  // 0 and 1 both leave E without a slot, and only 2 gives it one. Zero rows are included so that
  // an empty E is covered both as scratch and as an output.
  for (int nlhs = 0; nlhs <= 2; nlhs++)
    for (std::size_t rows : {std::size_t{0}, std::size_t{1}, std::size_t{5}}) {
      SCOPED_TRACE("nlhs " + std::to_string(nlhs) + ", rows " + std::to_string(rows));
      const std::vector<mxArray *> inputs = {text("frexp"), ones(rows, 3), scalar(22), scalar(2)};
      // Counted after the inputs are made, so they belong to the baseline and must still be alive
      // when the count is compared below.
      const std::size_t before = host::live_blocks();
      // The host call takes pointers to const arrays, so the list is copied. The original list is
      // kept because destroying the inputs needs non-const pointers.
      const std::vector<const mxArray *> in(inputs.begin(), inputs.end());
      // Goes to the host directly and not through the helper above, because the test needs the
      // output arrays themselves to inspect E.
      const host::call_record rec = host::call(quorvmath_function, nlhs, in);
      ASSERT_FALSE(rec.failed) << rec.error;
      EXPECT_EQ(rec.left_blocks, 0u);
      // The first slot exists even when nlhs is 0, so 0 and 1 both give one output. The assertion
      // also guards the indexing that follows.
      ASSERT_EQ(rec.outputs.size(), static_cast<std::size_t>(std::max(nlhs, 1)));
      EXPECT_EQ(host::dims_of(rec.outputs[0]), (std::vector<std::size_t>{rows, 2}));
      if (nlhs == 2) {
        // Must stop here on null, since the next two lines read the array's class and size.
        ASSERT_NE(rec.outputs[1], nullptr);
        EXPECT_EQ(host::class_of(rec.outputs[1]), mx_class::double_);
        EXPECT_EQ(host::dims_of(rec.outputs[1]), (std::vector<std::size_t>{rows, 1}));
      }
      for (mxArray *out : rec.outputs)
        if (out) host::destroy_array(out);
      // With the outputs gone, only the inputs should remain. Destroying the inputs before this
      // line would bring the count below the baseline, and leaving out an output would raise it.
      EXPECT_EQ(host::live_blocks(), before);
      for (mxArray *input : inputs) host::destroy_array(input);
    }
}

// Adds nothing to the fixture; the derived type gives these tests a suite name of their own.
struct MathMemory : capped {};

TEST_F(MathMemory, EveryKindRunsOutCleanly) {
  // A call of each kind on rows of many forms: the outputs' blocks, the
  // rows' scratch and the big integers each run out in turn.
  random_source g(31);
  // x and y come from one seeded source in turn, so swapping or adding draws changes the rows that
  // later lines see. Both are drawn once, before the sweeps, so each repeated call in a sweep
  // works on the same data.
  const rows_of x = draw_rows(12, [&] { return any_row(g, 22, 5); });
  const rows_of y = draw_rows(12, [&] { return any_row(g, 22, 5); });
  // Twelve values, one for each row of x, as K's count rule requires. They mix zero, negative, odd
  // and even powers.
  const std::vector<double> k = {3, -2, 0, 5, 1, 7, -1, 2, 4, 9, -3, 6};
  // A constant has no operands, so its x, y and K are empty. At 53 bits by 40 segments it asks for
  // 2120 bits, which makes its big integers larger than those of the 22-by-5 calls below.
  sweep<quorv_outcome>("pi", [&] { return call_math({"pi", {}, {}, {}, 53, 40}); });
  sweep<quorv_outcome>("exp", [&] { return call_math({"exp", x, {}, {}, 22, 5}); });
  // x fills the first operand, which is atan2's Y, and y fills the second.
  sweep<quorv_outcome>("atan2", [&] { return call_math({"atan2", x, y, {}, 22, 5}); });
  sweep<quorv_outcome>("pown", [&] { return call_math({"pown", x, {}, k, 22, 5}); });
  // The trailing 2 asks for both outputs, so E is an output array here and its allocation is among
  // those that can fail.
  sweep<quorv_outcome>("frexp", [&] { return call_math({"frexp", x, {}, {}, 22, 5}, 2); });
  // Stands for the exact operations, which have the larger bit limit. The result is 30 segments of
  // 53 bits, while the rows were drawn for 22 bits and 5 segments.
  sweep<quorv_outcome>("floor", [&] { return call_math({"floor", x, {}, {}, 53, 30}); });
}

}  // namespace
