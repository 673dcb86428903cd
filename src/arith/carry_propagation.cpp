#include <cmath>

#include "arith/nan_order.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "arith/tracer.h"
#include "arith/truncation.h"
#include "arith/vector_path.h"
#include "platform/processor.h"

namespace {

// The carry from segment count - 1 up to segment 0 into r[1..count], and
// the last carry into r[0], reckoned in units of segment 0's exponent top
// and stored scaled back by 2^top. x(j) is segment j as a multiple of the
// unit 2^(top - mant_length): (m * 2^(e - top)) * 2^mant_length. r may be
// w itself: segment j + 1 is written after segment j is read, when no later
// step reads it. part is the integer part toward zero, as the carry must not
// change the sign of what it leaves; the loop is compiled once for each
// form of it.
template <class T, class X>
QV_ALWAYS_INLINE void carry_loop(const T &t, X x_of, int count, int top, int mant_length,
                                 double *r, double (*part)(double)) {
  const double down = pow2(-mant_length), scale = pow2(top);
  double c = 0;
  for (int j = count - 1; j >= 0; j--) {
    double x = x_of(j);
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
// truncation; it lists the decomposition it carries through, and scales
// each segment from it.
void carry_listed(const listed_tracer &t, const double *w, int count, int top, int mant_length,
                  double *r) {
  const bool lists = t.narrates_normalization();
  double *m = split_mantissas(w, count);
  if (lists) list_mantissas(t, m, count);
  int *e = split_exponents(w, count);
  if (lists) list_exponents(t, e, count);
  const double up = pow2(mant_length);
  carry_loop(t, [&](int j) { return (m[j] * pow2(e[j] - top)) * up; }, count, top, mant_length, r,
             integer_part);
  // Not left to the host: see show_segments.
  mxFree(e);
  mxFree(m);
}

// A silent call on the scalar path scales each segment as the chain reaches
// it: that work does not wait on the chain, so the processor does it while
// the chain's steps are under way. w[j] is read before r[j + 1] is written.
void carry_silent(const double *w, double *r, int count, int top, int mant_length) {
  const double up = pow2(mant_length);
  carry_loop(silent_tracer{}, [w, top, up](int j) { return scaled_segment(w[j], top, up); },
             count, top, mant_length, r, integer_part);
}

#if QV_X86_DISPATCH
QV_TARGET("sse4.1") void carry_sse41_silent(const double *w, double *r, int count, int top,
                                            int mant_length) {
  const double up = pow2(mant_length);
  carry_loop(silent_tracer{}, [w, top, up](int j) { return scaled_segment(w[j], top, up); },
             count, top, mant_length, r, integer_part_sse41);
}

// On the AVX2 path every segment is scaled into r first, four at a time
// (scale_segments), and the chain reads r[j] before it writes r[j + 1].
QV_TARGET("sse4.1") void carry_scaled_ahead(double *r, int count, int top, int mant_length) {
  carry_loop(silent_tracer{}, [r](int j) { return r[j]; }, count, top, mant_length, r,
             integer_part_sse41);
}
#endif

}  // namespace

void carry_propagation(const listed_tracer &t, const double *w, int count, int mant_length,
                       double *r, vector_path) {
  int top;
  split_double(w[0], &top);
  carry_listed(t, w, count, top, mant_length, r);
}

void carry_propagation(const silent_tracer &, const double *w, int count, int mant_length,
                       double *r, vector_path path) {
  int top;
  split_double(w[0], &top);
#if QV_X86_DISPATCH
  // AVX2 comes with SSE4.1's rounding instruction.
  if (path == vector_path::avx2) {
    scale_segments(path, r, w, count, top, pow2(mant_length));
    carry_scaled_ahead(r, count, top, mant_length);
    return;
  }
  if (has_sse41()) {
    carry_sse41_silent(w, r, count, top, mant_length);
    return;
  }
#endif
  carry_silent(w, r, count, top, mant_length);
}
