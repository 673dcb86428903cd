// Block sizes and offsets that would wrap in the word size of the build,
// 32 bits in the i386 and 32-bit Windows builds.
#include <gtest/gtest.h>

#include <cstdint>

#include "../arith/arith_support.h"
#include "gateway/shared/block_size.h"

namespace {

struct product_case {
  std::size_t a, b, product;
};

// a * b as it must come out in this build: SIZE_MAX where it passes it.
std::size_t expected(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t p = a * b;  // these stay below 2^64
  return p >= SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(p);
}

TEST(BlockSize, ProductsSaturateWhereTheyWouldWrap) {
  const std::size_t half = SIZE_MAX / 2;  // 2^(w-1) - 1
  const product_case cases[] = {
      {0, SIZE_MAX, 0},
      {SIZE_MAX, 0, 0},
      {SIZE_MAX, 1, SIZE_MAX},
      {half, 2, SIZE_MAX - 1},
      {half + 1, 2, SIZE_MAX},                                  // exactly 2^w
      {std::size_t{1} << (sizeof(std::size_t) * 4), std::size_t{1} << (sizeof(std::size_t) * 4),
       SIZE_MAX},                                               // 2^(w/2) squared
      {8, 536870912, expected(8, 536870912)},      // the picture of 8 rows of 2^29 bits
      {1073741823, 8, expected(1073741823, 8)},    // the largest operand's doubles
  };
  for (const product_case &c : cases) {
    EXPECT_EQ(size_product(c.a, c.b), c.product) << c.a << " * " << c.b;
    EXPECT_EQ(size_product(c.b, c.a), c.product) << c.b << " * " << c.a;
  }
}

// A block whose size wraps is the host's out-of-memory error, never a
// smaller block than was asked for.
TEST(BlockSize, BlocksThatDoNotFitAreOutOfMemory) {
  const std::size_t counts[] = {SIZE_MAX, SIZE_MAX / 8 + 1, SIZE_MAX / 2 + 1};
  for (std::size_t count : counts) {
    host::call_record r = in_call([&] { zeroed_block(count, 8); });
    EXPECT_TRUE(r.failed) << count;
    EXPECT_EQ(r.error, host::out_of_memory_message) << count;
    EXPECT_EQ(r.left_blocks, 0u) << count;
  }
  host::call_record r = in_call([] {
    const double *block = static_cast<double *>(zeroed_block(3, sizeof(double)));
    if (block[0] != 0 || block[2] != 0) mexErrMsgTxt("not zero-filled");
  });
  EXPECT_FALSE(r.failed) << r.error;
  EXPECT_EQ(r.left_blocks, 1u);
}

}  // namespace
