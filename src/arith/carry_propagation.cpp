#include <cmath>

#include "arith/nan_order.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "arith/truncation.h"
#include "gateway/block_size.h"

// The carry from segment count - 1 up to segment 0 into r[1..count], and
// the last carry into r[0], reckoned in units of segment 0's exponent top
// and stored scaled back by 2^top once listed. m and e are the listed
// decomposition of w, or null: each segment is then split as it is used.
// r may be w itself: segment j + 1 is written after segment j is read, when
// no later step reads it. part is the integer part toward zero, as the
// carry must not change the sign of what it leaves; the loop is compiled
// once for each form of it.
static QV_ALWAYS_INLINE void carry_loop(
    const double *w, const double *m, const int *e, int count, int top, int mant_length,
    double *r, int display, double (*part)(double)) {
  const double up = pow2(mant_length), down = pow2(-mant_length), scale = pow2(top);
  double c = 0;
  for (int j = count - 1; j >= 0; j--) {
    int ej;
    const double mj = m ? m[j] : split_double(w[j], &ej);
    if (e) ej = e[j];
    double x = (mj * pow2(ej - top)) * up;
    if (display > 0) mexPrintf("\t%d.iszam: %.20f\n", j, x);
    x = sum_keeping_left_nan(x, c);
    if (display > 1) mexPrintf("\t%d.iszam hozzáadva az átvitelt: %.20f\n", j, x);
    const double t = part(x);
    if (display > 1) mexPrintf("\t%d.iszam egészrésze: %.20f\n", j, t);
    x = x - t;
    if (display > 1) mexPrintf("\t%d.iszam maradéka: %.20f\n", j, x);
    if (display > 1) mexPrintf("\t%d.szam: %.20f\n", j + 1, x);
    r[j + 1] = x * scale;
    c = t * down;
    if (display > 1) mexPrintf("\t%d.átvitel: %.20f\n", j, c);
  }
  r[0] = c * scale;
}

static void carry_baseline(const double *w, const double *m, const int *e, int count, int top,
                           int mant_length, double *r, int display) {
  carry_loop(w, m, e, count, top, mant_length, r, display, integer_part);
}

#if QV_ROUND_INSTRUCTION
// A silent call's loop: nothing listed, so the tests for printing and for
// a listed decomposition fold away.
__attribute__((target("sse4.1"))) static void carry_sse41_silent(const double *w, int count,
                                                                 int top, int mant_length,
                                                                 double *r) {
  carry_loop(w, nullptr, nullptr, count, top, mant_length, r, 0, integer_part_sse41);
}
#endif

double *carry_propagation(double *w, int count, int mant_length, int display) {
  double *m = display > 0 ? split_mantissas(w, count, display) : nullptr;
  int *e = display > 0 ? split_exponents(w, count, display) : nullptr;
  int top;
  split_double(w[0], &top);
  double *r = display > 0
                  ? static_cast<double *>(zeroed_block(static_cast<size_t>(count) + 1, sizeof(double)))
                  : w;
#if QV_ROUND_INSTRUCTION
  // A listed call is bound by its printing and keeps the baseline loop.
  if (display <= 0 && has_round_instruction())
    carry_sse41_silent(w, count, top, mant_length, r);
  else
    carry_baseline(w, m, e, count, top, mant_length, r, display);
#else
  carry_baseline(w, m, e, count, top, mant_length, r, display);
#endif
  // Not left to the host: see show_segments.
  if (display > 0) {
    mxFree(e);
    mxFree(m);
  }
  return r;
}
