// sum u^n c! / (n + c)! by Smith's blocks of k terms: with p_j = u^j,
//   A_i = sum_{j=1..k} p_j / (f_1 ... f_j) + p_k A_{i+1} / (f_1 ... f_k),
// f_j = ik + c + j, and A_m = 0, the first m k terms are A_0. Each A_i is
// worked out from the inside, X = p_k (1 + A_{i+1}), then for j = k down
// to 1 divided by f_j and, but for j = 1, p_{j-1} added: one product and
// k divisions by small integers a block, the divisions gathered into one
// by their product while it fits a limb. A_i weighs u^(ik) c! / (ik + c)!
// in the sum, so it is worked out only to the bits that weight leaves.
#include "elementary/exp_series.h"

#include <cmath>
#include <limits>

#include "elementary/square.h"
#include "elementary/exp_log_parts.h"

namespace {

typedef boost::multiprecision::limb_type limb;

// The most powers kept; a longer series takes more blocks instead.
constexpr std::int64_t max_block = 48;

// Below this many bits the blocks are not cut (see factorial_series).
constexpr std::int64_t short_sum = 400;

// floor(log2 j) for j >= 1.
std::int64_t log2_floor(std::int64_t j) {
  std::int64_t b = 0;
  while (j >>= 1) b++;
  return b;
}

// Terms enough that the rest is within a quarter unit: past n terms it is
// below 2 |u|^(n+1) / (n+1)!, and 2^(floor log2 j) <= j bounds (n+1)!.
std::int64_t terms(std::int64_t g, std::int64_t sigma) {
  std::int64_t n = 0;
  for (std::int64_t low = sigma; low - 1 < g + 2; low += sigma + log2_floor(n + 1)) n++;
  return n;
}

// A_i in units of 2^-(g - t), from inner = A_{i+1} in units of
// 2^-(g - t_inner), t <= t_inner; first = ik + c + 1.
big_int block(const big_int *p, std::int64_t k, const big_int &inner, std::int64_t t,
              std::int64_t t_inner, std::int64_t g, limb first) {
  big_int cut;
  const big_int &pk = t == 0 ? p[k] : (cut = floor_shift(p[k], t));
  big_int x = pk;
  if (!inner.is_zero())
    x += scaled_product(pk, inner << static_cast<std::uint64_t>(t_inner - t), g - t);
  limb d = 1;
  for (std::int64_t j = k; j >= 1; j--) {
    const limb f = first + static_cast<limb>(j - 1);
    if (d > std::numeric_limits<limb>::max() / f) {
      x /= d;
      d = 1;
    }
    d *= f;
    if (j > 1) x += (t == 0 ? p[j - 1] : floor_shift(p[j - 1], t)) * d;
  }
  x /= d;
  return x;
}

}  // namespace

// Errors, against the same sums of the exact powers, in units of
// 2^-(g - t_i) for block i:
// - p_j is within 4 units of 2^-g, and within 5 once cut to block i's
//   units (p_1 exact, and within 1 once cut): p_{j-1} u is within 1.25
//   (scaled_product) of its inputs' product, so within 4 |u| + 1.25; and
//   p_{j/2}^2, taken where |u| <= 1/4, within 2 |u|^(j/2) 4 + 16 2^-g + 1
//   (the cut) <= 3.01; with |u| up to 1/2 only the first, within
//   1.25 / (1 - |u|) <= 2.5.
// - The exact A_i are at most 2 |u| <= 1, so |1 + A| < 2.01 while A's
//   error is below 2^-16 of it (g - t >= min(g, 32)).
// - X = p_k (1 + A_{i+1}) errs by 5 * 2.01 + 1.25 < 11.3 for p_k and the
//   product's cut, which the divisions then take by f_1 f_2 >= 2, and by
//   |u|^k times A_{i+1}'s own error, which comes out of the divisions at
//   most that error E_{i+1} in its own block's units (the weights, below).
// - The divisions' cuts toward zero and the powers added, each shrunk by
//   the divisions after it: 1 + (1 + 1) / f_1 + 6 / (f_1 f_2) + ...
//   < 7.4, as f_j >= j (gathered divisions cut less often).
// So E_i <= E_{i+1} + 11.3 / 2 + 7.4 < E_{i+1} + 13, A_0 is within 13 m,
// and the rest of the series adds a quarter unit.
//
// Weights: t_i = ik sigma + sum_{n <= ik} floor(log2(c + n)) is at most
// -log2 of A_i's weight u^(ik) c! / (ik + c)!, and |u|^k / (f_1 ... f_k)
// <= 2^-(t_{i+1} - t_i), which turns units of 2^-(g - t_{i+1}) into units
// of 2^-(g - t_i). Capping t at g - 32, or at 0, only narrows the steps
// t_{i+1} - t_i.
big_int factorial_series(const big_int &u_fixed, std::int64_t g, std::int64_t sigma,
                         std::uint32_t c, double *err) {
  const std::int64_t n = std::max<std::int64_t>(2, terms(g, sigma));
  std::int64_t k = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(n))));
  k = std::max<std::int64_t>(2, std::min(k, max_block));
  const std::int64_t m = (n + k - 1) / k;
  big_int p[max_block + 1];
  p[1] = u_fixed;
  for (std::int64_t j = 2; j <= k; j++)
    p[j] = j % 2 == 0 && sigma >= 2 ? floor_shift(square_of(p[j / 2]), g)
                                    : scaled_product(p[j - 1], u_fixed, g);
  // t_i for i = m - 1 down to 0, from the top.
  // Short sums keep every block whole: the cuts cost more than they save.
  const std::int64_t t_most = g < short_sum ? 0 : g - 32;
  std::int64_t t_top = 0;
  for (std::int64_t j = 1; j <= (m - 1) * k; j++) t_top += sigma + log2_floor(c + j);
  big_int sum;
  std::int64_t t_inner = 0;
  for (std::int64_t i = m - 1; i >= 0; i--) {
    const std::int64_t t = std::min(t_top, t_most);
    sum = block(p, k, sum, t, t_inner, g, static_cast<limb>(i * k + c + 1));
    t_inner = t;
    for (std::int64_t j = 1; j <= k && i > 0; j++)
      t_top -= sigma + log2_floor(c + (i - 1) * k + j);
  }
  *err = 13 * static_cast<double>(m) + 0.25;
  return sum;
}
