// Faults found by the fuzz harness, the Octave soak and the extreme-size
// runs, each kept as an ordinary case: the fault it guards against is named
// beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arith/normalize_steps.h"
#include "arith_support.h"
#include "trace/picture.h"

namespace {

struct picture_case {
  const char *name;
  vec values;
  int row_bits, display;
};

// In Octave 7.3 every block a call leaves for the host to free stays
// recorded for good: each traced call grew Octave by about 130 bytes. The
// pictures, three blocks each, now give theirs back.
TEST(Regression, PicturesGiveBackTheirBlocks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const picture_case cases[] = {
      {"operand, level 1", {1.5, 0.25, 0, 0, 0}, 22, 1},
      {"raw sum, level 3 (lists too)", {2.25, 0.25, 0, 0, 0, 0, 0, 0, 0}, 44, 3},
      {"NaN and infinity", {1, nan, -0.5, INFINITY}, 22, 2},
      {"one segment", {0.75}, 4, 4},
      {"no segments", {}, 22, 1},
      {"zero width", {1, 1}, 0, 1},
  };
  for (const picture_case &c : cases) {
    host::call_record r = in_call([&] {
      show_segments(c.values.data(), static_cast<int>(c.values.size()), c.row_bits, c.row_bits,
                    c.display);
    });
    EXPECT_FALSE(r.failed) << c.name;
    EXPECT_EQ(r.left_blocks, 0u) << c.name;
  }
}

// The same for carry propagation's listed decomposition: only the result
// stays, and it becomes output 1. A silent call works in the vector itself
// and leaves nothing.
TEST(Regression, CarryKeepsOnlyItsResult) {
  for (int display : {0, 1, 2, 4}) {
    vec w = {0.5625, 0.5, 0.75, 0, 0};  // four segments and the room for a fifth
    host::call_record r = in_call([&] {
      carry_propagation(w.data(), static_cast<int>(w.size()) - 1, 22, display);
    });
    EXPECT_FALSE(r.failed) << display;
    EXPECT_EQ(r.left_blocks, display > 0 ? 1u : 0u) << "display " << display;
  }
}

}  // namespace
