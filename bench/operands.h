// Operands as a caller would pass them: numbers in normal form, segment 0
// in [0.5, 1) * 2^e and every later segment an L-bit chunk below it, at the
// same scale, cut from one random mantissa.
#ifndef QUORVSUM_BENCH_OPERANDS_H
#define QUORVSUM_BENCH_OPERANDS_H

#include <mpfr.h>

#include <cstdint>
#include <utility>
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

// The precisions of the elementary functions' measurements, as
// (mant_length, elem_count): 110, 220 and 2048 bits.
inline const std::vector<std::pair<int, int>> &math_sizes() {
  static const std::vector<std::pair<int, int>> all{{22, 5}, {22, 10}, {32, 64}};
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

// rows random numbers of n segments of L bits in the host's column order:
// segment i of row r is +-c_i * 2^(e - L) with c_0's top bit set (the
// value sum_i +-c_i * 2^(e - L (i + 1))),
// e drawn from [e_low, e_high], so each lies in [2^(e-1), 2^e); positive
// ones only if asked.
std::vector<double> random_rows(std::size_t rows, int n, int L, int e_low, int e_high,
                                bool positive, std::uint64_t seed);

// x = sum_i q[r + i rows] * 2^(-L i), exactly (x's precision holds it).
void set_row(mpfr_ptr x, mpfr_ptr term, const std::vector<double> &q, std::size_t rows,
             std::size_t r, int width, int L);

}  // namespace bench

#endif
