// The calls quorvdot refuses, each with its message and no block kept; and
// calls that run out of memory, under every cap, with MATLAB's message
// and nothing kept.
#include <gtest/gtest.h>

#include "../decimal/memory_sweep.h"
#include "../ops/ops_rows.h"
#include "dot_support.h"
#include "gateway/dot/dot_gateway.h"

namespace {

using host::mx_class;
using v = std::vector<mxArray *>;

// Takes nlhs, unlike call_dot, so that a case can ask for a wrong number of outputs.
quorv_outcome call(int nlhs, const std::vector<mxArray *> &inputs) {
  return call_quorv_function(quorvdot_function, nlhs, inputs);
}

const char usage[] =
    "Usage: R = quorvdot(A, B, mant_length, elem_count [, [m k n]] [, 'column']) or "
    "R = quorvdot(A, mant_length, elem_count, 'cumsum', [m n] [, 'column'])";
// The upper limit is 2^31 - 1, the largest 32-bit int. A matrix product call gets this message for
// any bad fifth input, text other than 'column' included.
const char dims3[] = "quorvdot: dims must be [m k n], whole numbers from 0 to 2147483647";
const char dims2[] = "quorvdot: dims must be [m n], whole numbers from 0 to 2147483647";

// A size of 0 is allowed: ones(0, 1) is an operand without rows.
mxArray *ones(std::size_t m, std::size_t n) { return of_class(mx_class::double_, {m, n}, 1); }
// A 1-by-n double row, used mostly for dims. The ones are only a start: each element is
// overwritten with its value from d.
mxArray *row(std::vector<double> d) {
  mxArray *a = ones(1, d.size());
  double *data = static_cast<double *>(host::real_data(a));
  for (std::size_t k = 0; k < d.size(); k++) data[k] = d[k];
  return a;
}
mxArray *col() { return char_row("column"); }

// Each case departs from a valid call in one respect, so that the message can be put down to it.
// The size limits are tried just past their edge: 524288 / 53 is 9892.2, so 9893 columns are one
// too many, and 524288 / 22 gives the 23831 in the elem_count message. For the result past an int,
// k = 0 lets operands without rows match dims, while m * n = 65536 * 65536 = 2^32 is too large.
// The one-row B is refused because dims [2 2 2] needs 4 rows; only the dot product without dims
// repeats a row.
TEST(DotRefusals, EachWithItsMessage) {
  // The inputs are given as functions, so a case's arrays are made when its function is called and
  // not while the table is built.
  const refused_case cases[] = {
      {"no inputs", 1, [] { return v{}; }, usage},
      {"three inputs", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22)}; }, usage},
      {"six inputs", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(2), row({1, 1, 1}), row({1})}; }, usage},
      {"two outputs", 2, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3)}; }, usage},
      {"an unknown form", 1, [] { return v{ones(1, 2), scalar(22), scalar(3), char_row("cumprod"), row({1, 1})}; }, usage},
      {"'cumsum' without dims", 1, [] { return v{ones(1, 2), scalar(22), scalar(3), char_row("cumsum")}; }, usage},
      {"'Column'", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), char_row("Column")}; }, dims3},
      {"mant_length 54", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(54), scalar(3)}; }, "mant_length must be a whole number from 1 to 53"},
      {"elem_count 0", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(0)}; },
       "elem_count must be a whole number from 1 to 23831 (mant_length*elem_count at most 524288)"},
      {"A int8", 1, [] { return v{of_class(mx_class::int8, {1, 2}, 0), ones(1, 2), scalar(22), scalar(3)}; },
       "A must be a full real double matrix, one number a row"},
      {"B a column", 1, [] { return v{ones(1, 2), ones(3, 1), scalar(22), scalar(3)}; },
       "B is a column vector: pass one number as a row (B.'), or one-segment numbers with the option 'column'"},
      {"A too long to form", 1, [] { return v{ones(1, 9893), ones(1, 2), scalar(53), scalar(3)}; },
       "A must have at most 9892 columns at this mant_length (mant_length*columns at most 524288)"},
      {"dot rows 2 and 3", 1, [] { return v{ones(2, 1), ones(3, 1), scalar(22), scalar(3), col()}; },
       "A and B must have the same number of rows, or one of them a single row"},
      {"dims of two", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), row({1, 1})}; }, dims3},
      {"dims negative", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), row({1, -1, 1})}; }, dims3},
      {"dims not whole", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), row({1, 1.5, 1})}; }, dims3},
      {"dims NaN", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), row({NAN, 1, 1})}; }, dims3},
      {"dims past an int", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), row({2147483648.0, 1, 1})}; }, dims3},
      {"dims text", 1, [] { return v{ones(1, 2), ones(1, 2), scalar(22), scalar(3), char_row("abc")}; }, dims3},
      {"A of m*k rows", 1, [] { return v{ones(3, 1), ones(2, 1), scalar(22), scalar(3), row({2, 2, 1}), col()}; },
       "quorvdot: A has 3 rows, not m*k = 4"},
      {"B of k*n rows", 1, [] { return v{ones(4, 1), ones(2, 1), scalar(22), scalar(3), row({2, 2, 2}), col()}; },
       "quorvdot: B has 2 rows, not k*n = 4"},
      {"a one-row B does not broadcast", 1, [] { return v{ones(4, 1), ones(1, 1), scalar(22), scalar(3), row({2, 2, 2}), col()}; },
       "quorvdot: B has 1 rows, not k*n = 4"},
      {"a result past an int", 1, [] { return v{ones(0, 1), ones(0, 1), scalar(22), scalar(3), row({65536, 0, 65536})}; },
       "quorvdot: the result must have at most 2147483647 rows (m*n)"},
      {"cumsum dims of three", 1, [] { return v{ones(1, 2), scalar(22), scalar(3), char_row("cumsum"), row({1, 1, 1})}; }, dims2},
      {"cumsum of m*n rows", 1, [] { return v{ones(3, 1), scalar(22), scalar(3), char_row("cumsum"), row({2, 2}), col()}; },
       "quorvdot: A has 3 rows, not m*n = 4"},
  };
  // The number of cases comes from the array's size, so a case added to the table is run without
  // another change.
  expect_refused(cases, sizeof cases / sizeof cases[0], call);
}

using DotMemory = capped;

// Runs the three forms of call, matrix product, dot product and cumulative sums, since each takes
// its own way through the inputs. The operands are drawn before each sweep starts, so every call
// within a sweep works on the same numbers, whatever the cap.
TEST_F(DotMemory, EveryCapGivesTheAnswerOrTheMessage) {
  random_source g(3301);
  product_case p{{}, {}, 53, 40};
  p.m = 3;
  p.k = 4;
  p.n = 2;
  // The row counts must follow the dims above: m * k = 12 for a and k * n = 8 for b. Otherwise the
  // call would be refused for its shape before it got to the memory this test is about.
  p.a = draw_rows(12, [&] { return random_canonical(g, 53, 30, -500, 500); });
  p.b = draw_rows(8, [&] { return random_canonical(g, 53, 30, -500, 500); });
  sweep<quorv_outcome>("a matrix product", [&] { return call_dot(p); });
  // Products long enough to split their operands on the big integers' heap.
  product_case q{draw_rows(2, [&] { return random_canonical(g, 53, 130, -50, 50); }),
                 draw_rows(2, [&] { return random_canonical(g, 53, 130, -50, 50); }), 53, 20};
  // 130 segments of 53 bits make 6890 bits, or 108 words of 64 bits, which is past the 96 words
  // where products begin to split.
  q.dims = false;
  sweep<quorv_outcome>("a dot product of long numbers", [&] { return call_dot(q); });
  // The 12 rows form a 4-by-3 matrix. Exponents from -900 to 900 put the terms of one column far
  // apart, so an exact sum has a wide range of bits to hold.
  cumsum_case c{draw_rows(12, [&] { return random_canonical(g, 53, 30, -900, 900); }), 53, 40, 4, 3};
  sweep<quorv_outcome>("cumulative sums", [&] { return call_dot(c); });
}

}  // namespace
