// quorvmath's calls large enough to run on several threads (src/parallel):
// each share works out its own constants and rounds in its own scratch,
// and the result is bit for bit the one-thread result.
#include <gtest/gtest.h>

#include <cstdlib>

#include "math_support.h"
#include "parallel/parallel.h"

namespace {

TEST(MathParallel, ThreadedCallsAreTheSerialOnes) {
  ASSERT_GT(parallel_threads(), 1u) << "one core: nothing to compare";
  random_source g(1907);
  const auto draw = [&] { return any_row(g, 22, 5); };
  const std::size_t rows = 50000;
  const rows_of x = draw_rows(rows, draw), y = draw_rows(rows, draw);
  std::vector<double> k(rows);
  for (double &n : k) n = g.between(-40, 40);
  const math_case cases[] = {
      {"exp", x, {}, {}, 22, 5},   {"log", x, {}, {}, 22, 5},  {"sin", x, {}, {}, 22, 5},
      {"atan2", x, y, {}, 22, 5},  {"pown", x, {}, k, 22, 5},  {"floor", x, {}, {}, 22, 5},
  };
  for (const math_case &c : cases) {
    SCOPED_TRACE(c.fn);
    unsetenv("QUORVSUM_THREADS");
    const quorv_outcome threaded = call_math(c);
    setenv("QUORVSUM_THREADS", "1", 1);
    const quorv_outcome serial = call_math(c);
    unsetenv("QUORVSUM_THREADS");
    ASSERT_FALSE(threaded.failed) << threaded.error;
    ASSERT_FALSE(serial.failed) << serial.error;
    EXPECT_EQ(threaded.blocks_kept, 0u);
    EXPECT_EQ(threaded.dims, serial.dims);
    EXPECT_TRUE(same_bits(threaded.values, serial.values));
  }
  // And against MPFR.
  expect_mpfr({"exp", draw_rows(4000, draw), {}, {}, 22, 5}, mpfr_exp);
}

}  // namespace
