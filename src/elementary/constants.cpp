// The constants pi, e and ln 2, rounded from their fixed-point series.
#include "elementary/fixed.h"
#include "elementary/functions.h"

namespace {

// Row i of r as a constant of make(w) with w fraction bits within 2 units;
// the constants lie in [0.5, 4), so w = prec + 2 is close enough.
template <typename make_fn>
void constant_row(make_fn make, const result_rows &r, std::size_t i, math_context *c) {
  round_function(
      [&](std::int64_t prec, approx *y) {
        y->e = -(prec + 2);
        y->m = make(prec + 2);
        y->err = 2;
      },
      r, i, c);
}

}  // namespace

QV_CONSTANT(pi) {
  constant_row([c](std::int64_t w) { return pi_fixed(c, w); }, r, i, c);
}

QV_CONSTANT(e) {
  constant_row([](std::int64_t w) { return e_fixed(w); }, r, i, c);
}

QV_CONSTANT(ln2) {
  constant_row([c](std::int64_t w) { return ln2_fixed(c, w); }, r, i, c);
}
