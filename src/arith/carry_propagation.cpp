#include <cmath>

#include "arith/nan_order.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "arith/tracer.h"
#include "arith/truncation.h"

namespace {

// The carry from segment count - 1 up to segment 0 into r[1..count], and
// the last carry into r[0], reckoned in units of segment 0's exponent top
// and stored scaled back by 2^top. m and e are the listed decomposition of
// w, or null: each segment is then split as it is used. r may be w itself:
// segment j + 1 is written after segment j is read, when no later step
// reads it. part is the integer part toward zero, as the carry must not
// change the sign of what it leaves; the loop is compiled once for each
// form of it.
template <class T>
QV_ALWAYS_INLINE void carry_loop(const T &t, const double *w, const double *m, const int *e,
                                 int count, int top, int mant_length, double *r,
                                 double (*part)(double)) {
  const double up = pow2(mant_length), down = pow2(-mant_length), scale = pow2(top);
  double c = 0;
  for (int j = count - 1; j >= 0; j--) {
    int ej;
    const double mj = m ? m[j] : split_double(w[j], &ej);
    if (e) ej = e[j];
    double x = (mj * pow2(ej - top)) * up;
    if (t.narrates_normalization()) t.print("\t%d.iszam: %.20f\n", j, x);
    x = sum_keeping_left_nan(x, c);
    if (t.details_normalization()) t.print("\t%d.iszam hozzáadva az átvitelt: %.20f\n", j, x);
    const double i = part(x);
    if (t.details_normalization()) t.print("\t%d.iszam egészrésze: %.20f\n", j, i);
    x = x - i;
    if (t.details_normalization()) {
      t.print("\t%d.iszam maradéka: %.20f\n", j, x);
      t.print("\t%d.szam: %.20f\n", j + 1, x);
    }
    r[j + 1] = x * scale;
    c = i * down;
    if (t.details_normalization()) t.print("\t%d.átvitel: %.20f\n", j, c);
  }
  r[0] = c * scale;
}

// A listed call is bound by its printing and keeps the baseline
// truncation; it lists the decomposition it carries through.
void carry_listed(const listed_tracer &t, const double *w, int count, int top, int mant_length,
                  double *r) {
  double *m = split_mantissas(w, count, 1);
  int *e = split_exponents(w, count, 1);
  carry_loop(t, w, m, e, count, top, mant_length, r, integer_part);
  // Not left to the host: see show_segments.
  mxFree(e);
  mxFree(m);
}

void carry_silent(const double *w, int count, int top, int mant_length, double *r) {
  carry_loop(silent_tracer{}, w, nullptr, nullptr, count, top, mant_length, r, integer_part);
}

#if QV_ROUND_INSTRUCTION
__attribute__((target("sse4.1"))) void carry_sse41_silent(const double *w, int count, int top,
                                                          int mant_length, double *r) {
  carry_loop(silent_tracer{}, w, nullptr, nullptr, count, top, mant_length, r,
             integer_part_sse41);
}
#endif

}  // namespace

void carry_propagation(const double *w, int count, int mant_length, int display, double *r) {
  int top;
  split_double(w[0], &top);
  if (display > 0) {
    carry_listed(listed_tracer{display}, w, count, top, mant_length, r);
    return;
  }
#if QV_ROUND_INSTRUCTION
  if (has_round_instruction()) {
    carry_sse41_silent(w, count, top, mant_length, r);
    return;
  }
#endif
  carry_silent(w, count, top, mant_length, r);
}
