// Operands as a caller would pass them: numbers in normal form, segment 0
// in [0.5, 1) * 2^e and every later segment an L-bit chunk below it, at the
// same scale, cut from one random mantissa.
#ifndef QUORVSUM_BENCH_OPERANDS_H
#define QUORVSUM_BENCH_OPERANDS_H

#include <cstdint>
#include <vector>

namespace bench {

enum { mant_length = 22 };

// The sizes every per-size measurement runs at.
inline const std::vector<std::int64_t> &sizes() {
  static const std::vector<std::int64_t> all{5, 50, 500, 5000};
  return all;
}

// The lengths of the carry-chain benchmarks, around the length from which a
// call takes the lookahead (lookahead_count, src/arith/carry_chain.h).
inline const std::vector<std::int64_t> &carry_lengths() {
  static const std::vector<std::int64_t> all{5, 9, 16, 24, 32, 48, 64, 99, 999, 9999};
  return all;
}

struct operand_pair {
  std::vector<double> a, b;
};

// Overlapping operands: b's leading exponent lies three below a's, so the
// smaller one is shifted within the first segment and both carry fully.
operand_pair overlapping(int count);

// Cancelling operands: b is -a in its first two segments and independent
// below them, so the sum loses two leading segments and its later segments
// change sign.
operand_pair cancelling(int count);

}  // namespace bench

#endif
