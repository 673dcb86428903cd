// Calls large enough to run on several threads (src/parallel): each
// function's result bit for bit the one-thread result, and a row that runs
// out of memory in a share on a worker thread ends the call as it ends a
// serial one, with nothing left allocated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "../decimal/budget_alloc.h"
#include "ops_rows.h"
#include "parallel/parallel.h"

namespace {

const ref_op all_ops[] = {ref_op::round, ref_op::add, ref_op::sub, ref_op::mul,
                          ref_op::div,   ref_op::sqrt, ref_op::cmp};

// The call once as it runs and once under QUORVSUM_THREADS=1.
struct both_ways {
  quorv_outcome threaded, serial;
};
both_ways call_both_ways(const op_call &c) {
  unsetenv("QUORVSUM_THREADS");
  both_ways r;
  r.threaded = call_op(c);
  setenv("QUORVSUM_THREADS", "1", 1);
  r.serial = call_op(c);
  unsetenv("QUORVSUM_THREADS");
  return r;
}

struct OpsParallel : ::testing::Test {
  void TearDown() override {
    set_big_block_cap(SIZE_MAX);
    unsetenv("QUORVSUM_THREADS");
  }
};

TEST_F(OpsParallel, ThreadedCallsAreTheSerialOnes) {
  ASSERT_GT(parallel_threads(), 1u) << "one core: nothing to compare";
  random_source g(2027);
  const auto draw = [&] { return any_row(g, 22, 5); };
  const rows_of a = draw_rows(200000, draw), b = draw_rows(200000, draw);
  for (ref_op op : all_ops) {
    SCOPED_TRACE(op_name(op));
    const both_ways r = call_both_ways({op, a, b, 22, 5});
    ASSERT_FALSE(r.threaded.failed) << r.threaded.error;
    ASSERT_FALSE(r.serial.failed) << r.serial.error;
    EXPECT_EQ(r.threaded.dims, r.serial.dims);
    EXPECT_TRUE(same_bits(r.threaded.values, r.serial.values));
  }
  // And against MPFR, where one operand is a single row.
  expect_reference({ref_op::div, draw_rows(50000, draw), {draw()}, 22, 5});
}

TEST_F(OpsParallel, ARowOutOfMemoryOnAWorkerEndsTheCall) {
  // Short rows need no block beyond 128 bytes; the last one, 2^1000 +
  // 2^-1022, a value of over 2000 bits, does: its share, the last, runs on
  // a worker thread.
  rows_of a(100000);
  for (std::size_t i = 0; i < a.size(); i++) a[i] = {static_cast<double>(i) + 0.5, 0};
  const rows_of b{{3.0}};
  const op_call fits{ref_op::mul, a, b, 22, 5};
  a.back() = {std::ldexp(1.0, 1000), std::ldexp(1.0, -1000)};
  const op_call wide{ref_op::mul, a, b, 22, 5};
  set_big_block_cap(128);
  const both_ways ok = call_both_ways(fits);
  ASSERT_FALSE(ok.threaded.failed) << ok.threaded.error;
  EXPECT_TRUE(same_bits(ok.threaded.values, ok.serial.values));
  const both_ways out = call_both_ways(wide);
  for (const quorv_outcome *r : {&out.threaded, &out.serial}) {
    EXPECT_TRUE(r->failed);
    EXPECT_EQ(r->error, host::out_of_memory_message);
    EXPECT_EQ(r->blocks_kept, 0u);
  }
  EXPECT_EQ(big_blocks_held(), 0u);
}

}  // namespace
