// Memory: whatever cap the host puts on a call's blocks, and the same cap
// on the big integers' own heap, a call either gives its full answer or
// ends with the out-of-memory error, and leaves no block of either behind.
#include "memory_sweep.h"

namespace {

TEST_F(capped, Quorv2strRunsOutCleanly) {
  const vec long_q(200, 0x1.23456789abcdep-3);
  sweep<text_outcome>("exact form", [] { return quorv2str({1.5, 0.25, -0x1p-1074}, 22); });
  sweep<text_outcome>("exact form, 200 segments", [&] { return quorv2str(long_q, 52); });
  sweep<text_outcome>("digits form", [&] { return quorv2str(long_q, 52, 40); });
  sweep<text_outcome>("many digits", [] { return quorv2str({0x1p-1074, 1}, 30, 5000); });
  sweep<text_outcome>("zero with digits", [] { return quorv2str({0, -0}, 22, 300); });
  sweep<text_outcome>("digits by long division", [&] { return quorv2str(long_q, 52, 20000); });
}

TEST_F(capped, Str2quorvRunsOutCleanly) {
  sweep<quorv_outcome>("a few digits", [] { return str2quorv("0.1", 22, 5); });
  sweep<quorv_outcome>("many digits", [] { return str2quorv("3." + std::string(3000, '7') + "e-200", 53, 40); });
  sweep<quorv_outcome>("below the normal range", [] { return str2quorv("1e-320", 22, 4); });
  sweep<quorv_outcome>("many segments", [] { return str2quorv("-2.5e100", 7, 5000); });
  // Long enough that the division and the digits take their fast paths.
  sweep<quorv_outcome>("long division", [] { return str2quorv("1e-3000", 53, 9000); });
  sweep<quorv_outcome>("long digits", [] { return str2quorv("0." + std::string(30000, '3'), 53, 2000); });
}

TEST_F(capped, ManyNumbersRunOutCleanly) {
  // Out of memory in any row, after the rows before it were made.
  const vec long_q(200, 0x1.23456789abcdep-3);
  sweep<text_outcome>("rows, exact", [] {
    return call_quorv2str(1, {matrix_of({{1.5, 0.25, -0x1p-1074}, {-3, 0, 0}, {1, NAN, 0}}, 3), scalar(22)});
  });
  sweep<text_outcome>("rows, digits", [&] {
    return call_quorv2str(1, {matrix_of({long_q, long_q, vec(200, -0.5)}, 200), scalar(52), scalar(5000)});
  });
  sweep<quorv_outcome>("a cell of texts", [] {
    return call_str2quorv(1, {cell_of_texts({1, 3}, {"0.1", "3." + std::string(3000, '7') + "e-200", "1e-320"}),
                              scalar(53), scalar(40)});
  });
}

TEST_F(capped, RefusedCallsKeepNothingUnderACap) {
  // Refused, or out of memory first: either way nothing stays.
  set_caps(4096);
  const quorv_outcome bad_text = str2quorv(std::string(5000, 'x'), 22, 5);
  EXPECT_TRUE(bad_text.failed);
  EXPECT_EQ(bad_text.blocks_kept, 0u);
  const text_outcome too_long = quorv2str({1, 1}, 1073741823);
  EXPECT_TRUE(too_long.failed);
  EXPECT_EQ(too_long.blocks_kept, 0u);
}

}  // namespace
