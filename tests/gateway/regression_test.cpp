// Faults found by the fuzz harness, the Octave soak and the extreme-size
// runs, each kept as an ordinary case: the fault it guards against is named
// beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arith/normalize_steps.h"
#include "../arith/arith_support.h"
#include "gateway_support.h"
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
      show_segments(listed_tracer{c.display}, c.values.data(), static_cast<int>(c.values.size()),
                    c.row_bits, c.row_bits);
    });
    EXPECT_FALSE(r.failed) << c.name;
    EXPECT_EQ(r.left_blocks, 0u) << c.name;
  }
}

// The same for carry propagation's listed decomposition: the result goes
// into the caller's storage, and nothing stays.
TEST(Regression, CarryKeepsOnlyItsResult) {
  for (int display : {0, 1, 2, 4}) {
    vec w = {0.5625, 0.5, 0.75, 0, 0};  // four segments and the room for a fifth
    host::call_record r = in_call([&] {
      with_tracer(display, [&](const auto &t) {
        carry_propagation(t, w.data(), static_cast<int>(w.size()) - 1, 22, w.data());
      });
    });
    EXPECT_FALSE(r.failed) << display;
    EXPECT_EQ(r.left_blocks, 0u) << "display " << display;
  }
}

// In the 32-bit builds a picture of elem_count rows of mant_length bytes,
// here 8 * 2^29 = 2^32, wrapped to a block of no bytes, and its rows were
// written past it: the call printed "first:" and crashed its host. Now such
// a block is the host's out-of-memory error, as a picture too large for
// memory is in a 64-bit build; the cap keeps the 64-bit builds from taking
// the 4 GiB they could have.
TEST(Regression, PictureBeyondTheWordSizeIsOutOfMemory) {
  struct huge_picture {
    int nlhs, display;
    std::size_t lines;  // printed before the error: the banner, and the lists at level 2
  };
  const huge_picture cases[] = {{1, 1, 1}, {2, 1, 1}, {1, 2, 17}, {0, 0, 17}};
  const vec one = {1, 0, 0, 0, 0, 0, 0, 0};
  host::set_alloc_limit(std::size_t{256} << 20);
  for (const huge_picture &c : cases) {
    const call_outcome r = quorvsum(c.nlhs, {row(one), row(one), scalar(536870912), scalar(8),
                                             scalar(c.display)});
    EXPECT_TRUE(r.failed) << "display " << c.display;
    EXPECT_EQ(r.error, host::out_of_memory_message) << "display " << c.display;
    EXPECT_EQ(r.printed.substr(0, 7), "first:\n") << "display " << c.display;
    EXPECT_EQ(line_count(r.printed), c.lines) << "display " << c.display;
    EXPECT_EQ(r.blocks_kept, 0u) << "display " << c.display;
  }
  host::set_alloc_limit(SIZE_MAX);
}

}  // namespace
