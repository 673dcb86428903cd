/*
 * Draws operands for the tests, from rows of mixed kinds to MPFR values of an exact bit length.
 * The randomness comes from the one generator passed by reference, so adding or moving a draw
 * changes the rows that follow it.
 */
#include "ops_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

vec sum_output(random_source &g, int mant_length, int n, int lo, int hi) {
  const vec a = random_canonical(g, mant_length, n, lo, hi);
  const vec b = random_canonical(g, mant_length, n, lo, hi);
  const call_outcome r = quorvsum(1, {row(a), row(b), scalar(mant_length), scalar(n), scalar(0)});
  // A failed call still yields a row: the first addend stands in for the sum.
  if (r.failed || r.outputs.empty()) return a;
  return r.outputs[0];
}

vec any_row(random_source &g, int mant_length, int elem_count) {
  const int n = g.between(1, elem_count + 3);
  vec q;
  // Cases 0 to 3 take one number each and 4 to 9 fall to the default, which makes canonical
  // numbers the commonest kind.
  switch (g.between(0, 9)) {
    case 0: q = random_segments(g, n, -80, 80); break;
    case 1: q = sum_output(g, mant_length, g.between(1, elem_count + 1), -40, 40); break;
    case 2: q = vec(static_cast<std::size_t>(n), g.chance(50) ? 0.0 : -0.0); break;
    case 3: {
      // A short whole number, so that products and quotients come out
      // exact, or nearly.
      const double m = static_cast<double>(g.bits(g.between(1, 20)) | 1);
      q = {std::ldexp(g.chance(50) ? m : -m, g.between(-30, 30))};
      break;
    }
    default: q = random_canonical(g, mant_length, n, -60, 60); break;
  }
  if (g.chance(8)) {
    const double special[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    q[static_cast<std::size_t>(g.between(0, static_cast<int>(q.size()) - 1))] = special[g.between(0, 2)];
  }
  return q;
}

// The precision is exactly bits, and no partial value is longer than that, so no step rounds. For
// bits = 40 the length grows from 1 to 33 to 40, and the chunk that reaches 40 gets its lowest bit
// set. Chunks stop at 32 bits because unsigned long may be no wider.
void random_odd(random_source &g, long bits, long top, big_float &x) {
  mpfr_set_prec(x.v, static_cast<mpfr_prec_t>(bits));
  // Bits from the top down, 32 at a time: the top one set, the last one.
  mpfr_set_ui(x.v, 1, MPFR_RNDN);
  long have = 1;
  while (have < bits) {
    const int take = static_cast<int>(std::min<long>(32, bits - have));
    mpfr_mul_2si(x.v, x.v, take, MPFR_RNDN);
    std::uint64_t chunk = g.bits(take);
    if (have + take == bits) chunk |= 1;
    mpfr_add_ui(x.v, x.v, static_cast<unsigned long>(chunk), MPFR_RNDN);
    have += take;
  }
  if (bits == 1) mpfr_set_ui(x.v, 1, MPFR_RNDN);
  // The integer lies in [2^(bits - 1), 2^bits), so this scaling puts |x| in [2^(top - 1), 2^top).
  mpfr_mul_2si(x.v, x.v, top - bits, MPFR_RNDN);
  if (g.chance(50)) mpfr_neg(x.v, x.v, MPFR_RNDN);
}

vec negated(vec q) {
  for (double &x : q) x = -x;
  return q;
}
