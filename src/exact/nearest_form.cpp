// The nearest Quorvin form of a value given closely enough to round: |v|
// rounded to L*N bits below its leading bit, ties to even, cut into N
// chunks of L bits that share one scale. Every function that makes a
// number ends here, so all of them round alike.
#include <cmath>
#include <limits>

#include "arith/pow2.h"
#include "exact/exact.h"

namespace mp = boost::multiprecision;

void scaled_quotient(const big_int &x, const big_int &y, std::int64_t bits, scaled *v) {
  const std::int64_t a = bits + 2 - (bit_length(x) - bit_length(y));
  big_int shifted, r;
  v->sticky = false;
  if (a >= 0) {
    shifted = x << static_cast<std::uint64_t>(a);
  } else {
    shifted = x >> static_cast<std::uint64_t>(-a);
    v->sticky = mp::lsb(x) < static_cast<std::uint64_t>(-a);
  }
  divide(shifted, y, &v->x, &r);
  v->z = -a;  // x / y = (x * 2^a / y) * 2^-a
  v->sticky = v->sticky || !r.is_zero();
}

void fill_form(double first, int elem_count, double *out, std::size_t stride) {
  out[0] = first;
  for (int i = 1; i < elem_count; i++) out[i * stride] = 0;
}

namespace {

// x * 2^(z - g) rounded to an integer, ties to even.
template <typename integer>
integer round_to_grid(const scaled_as<integer> &v, std::int64_t g) {
  const std::int64_t shift = g - v.z;
  if (shift <= 0) return v.x << static_cast<std::uint64_t>(-shift);
  // Below half the grid (x < 2^(shift-1)) the value rounds to 0. It may
  // lie 2^32 and more grid steps below it (a term far down a number read
  // at a large mant_length), where the bit position below would wrap and
  // a 32-bit big integer refuses the shift.
  if (shift > bit_length(v.x)) return integer(0);
  const std::uint64_t s = static_cast<std::uint64_t>(shift);
  integer m = v.x >> s;
  const bool half = mp::bit_test(v.x, static_cast<unsigned>(s - 1));
  const bool below = v.sticky || mp::lsb(v.x) < s - 1;
  if (half && (below || mp::bit_test(m, 0))) m += 1;
  return m;
}

}  // namespace

template <typename integer>
void nearest_form(const scaled_as<integer> &v, bool negative, int mant_length, int elem_count,
                  double *out, std::size_t stride) {
  const int L = mant_length;
  const double sign = negative ? -1.0 : 1.0;
  const std::int64_t ln = static_cast<std::int64_t>(L) * elem_count;
  const std::int64_t e = bit_length(v.x) + v.z;  // 2^(e-1) <= v < 2^e
  std::int64_t e_used = e > L - 1074 ? e : L - 1074;
  integer m = round_to_grid(v, e_used - ln);
  if (bit_length(m) > ln) {  // rounded up to 2^ln
    m >>= 1;
    e_used++;
  }
  if (e_used > 1024)
    return fill_form(sign * std::numeric_limits<double>::infinity(), elem_count, out, stride);
  if (m.is_zero()) return fill_form(0.0, elem_count, out, stride);
  // Every chunk times 2^(e_used - L) is a double (the grid keeps them
  // exact), so one multiplication by that power makes each segment.
  const double unit = sign * pow2(static_cast<int>(e_used - L));
  for (int i = 0; i < elem_count; i++) {
    const std::uint64_t c = bit_field(m, static_cast<std::uint64_t>(L) * (elem_count - 1 - i), L);
    out[i * stride] = c ? static_cast<double>(c) * unit : 0.0;
  }
}

template void nearest_form(const scaled_as<big_int> &, bool, int, int, double *, std::size_t);
template void nearest_form(const scaled_as<fixed_int<narrow_bits>> &, bool, int, int, double *,
                           std::size_t);
template void nearest_form(const scaled_as<fixed_int<wide_bits>> &, bool, int, int, double *,
                           std::size_t);
