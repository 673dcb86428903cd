// Running a call under every cap on memory: whatever cap the host puts
// on a call's blocks, and the same cap on the big integers' own heap
// (budget_alloc.h), a call either gives its full answer or ends with the
// out-of-memory error, and leaves no block of either behind.
#ifndef QUORVSUM_TESTS_MEMORY_SWEEP_H
#define QUORVSUM_TESTS_MEMORY_SWEEP_H

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "budget_alloc.h"
#include "decimal_support.h"

inline void set_caps(std::size_t bytes) {
  host::set_alloc_limit(bytes);
  set_big_budget(bytes);
}

// Lifts the caps after each test.
struct capped : ::testing::Test {
  void TearDown() override { set_caps(SIZE_MAX); }
};

// Caps from 0 up, finer where the call's first blocks are small, until
// the call no longer runs out.
template <class Outcome, class Call>
void sweep(const char *name, Call call) {
  SCOPED_TRACE(name);
  set_caps(SIZE_MAX);
  const Outcome full = call();
  ASSERT_FALSE(full.failed) << full.error;
  bool finished = false;
  for (std::size_t cap = 0; !finished && cap < (std::size_t{1} << 31);
       cap = cap < 4096 ? cap + 64 : cap + cap / 8) {
    set_caps(cap);
    const Outcome r = call();
    set_caps(SIZE_MAX);
    SCOPED_TRACE(cap);
    EXPECT_EQ(r.blocks_kept, 0u);
    EXPECT_EQ(big_blocks_held(), 0u);
    if (r.failed) {
      ASSERT_EQ(r.error, host::out_of_memory_message);
      continue;
    }
    finished = true;
    if constexpr (std::is_same<Outcome, text_outcome>::value) {
      EXPECT_EQ(r.text, full.text);
      EXPECT_EQ(r.texts, full.texts);
    } else {
      EXPECT_TRUE(same_bits(r.values, full.values));
    }
  }
  EXPECT_TRUE(finished);
}

#endif
