// quorvsum's result read back exactly: with the current normalizer and
// operands inside the double range, the exact decimal of the sum is that
// of the operands' values added, worked out with MPFR.
#include <gtest/gtest.h>

#include <cmath>

#include "decimal_support.h"
#include "../gateway/gateway_support.h"
#include "mpfr_reference.h"
#include "random_quorvin.h"

namespace {

struct sum_kind {
  int mant_length;
  int max_gap;      // b's leading exponent lies 0 to max_gap below a's
  bool cancelling;  // signs mixed, and now and then b is -a in its two
                    // leading segments; else b has a's sign
};

// Where the sum keeps every bit of the operands. Beyond them it need not:
// at 22 bits a sum that cancels leading bits, and at 30 bits or more many
// sums, come out with low bits dropped.
const sum_kind kinds[] = {
    {1, 3, true},
    {7, 21, true},
    {22, 21, false},
};

TEST(SumValue, ExactDecimalOfTheSum) {
  if (QV_EARLIER_NORMALIZE) GTEST_SKIP() << "the earlier normalizer may round the sum";
  random_source g(20261231);
  for (const sum_kind &k : kinds) {
    for (int trial = 0; trial < 1000; trial++) {
      const int mant_length = k.mant_length;
      const int n = g.between(1, 8);
      const int top = g.between(-300, 300);
      const int gap = g.between(0, k.max_gap);
      const vec a = random_canonical(g, mant_length, n, top, top);
      vec b = random_canonical(g, mant_length, n, top - gap, top - gap);
      if (!k.cancelling) {
        for (double &x : b) x = std::copysign(x, a[0]);
      } else if (gap == 0 && g.chance(40)) {
        for (int i = 0; i < n && i < 2; i++) b[i] = -a[i];
        // The rest keep b's sign, as in a canonical number.
        for (int i = 2; i < n; i++) b[i] = std::copysign(b[i], b[0]);
      }
      const call_outcome sum = quorvsum(1, {row(a), row(b), scalar(mant_length), scalar(n), scalar(0)});
      ASSERT_FALSE(sum.failed) << sum.error;
      big_float va(2), vb(2);
      exact_value(a, mant_length, va);
      exact_value(b, mant_length, vb);
      big_float want(mpfr_get_prec(va.v) + mpfr_get_prec(vb.v) + 4 * mant_length + 64);
      ASSERT_EQ(mpfr_add(want.v, va.v, vb.v, MPFR_RNDN), 0);  // exact
      const text_outcome text = quorv2str(sum.outputs[0], mant_length);
      ASSERT_FALSE(text.failed) << text.error;
      ASSERT_EQ(text.text, exact_decimal(want))
          << "L " << mant_length << "\na " << bits_of(a) << "\nb " << bits_of(b) << "\nsum "
          << bits_of(sum.outputs[0]);
    }
  }
}

}  // namespace
