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

// How the loop scales by 2^-mant_length and 2^top: by the powers
// themselves where both are doubles, as each such product is the one ldexp
// gives; through ldexp where one is not.
struct power_scaling {
  double down, scale;
  double carry(double i) const { return i * down; }
  double rescale(double x) const { return x * scale; }
};
struct ldexp_scaling {
  int mant_length, top;
  double carry(double i) const { return scale_double(i, -mant_length); }
  double rescale(double x) const { return scale_double(x, top); }
};

// Whether power_scaling serves, and scaled_segment's factor 2^mant_length
// is a double.
bool powers_fit(int top, int mant_length) { return top <= 1023 && mant_length <= 1023; }

// Segment j as carry propagation consumes it, scaled as ldexp scales:
// (m * 2^(e - top)) * 2^mant_length.
double segment_by_ldexp(double m, int e, int top, int mant_length) {
  return scale_double(scale_double(m, e - top), mant_length);
}

// The carry from segment count - 1 up to segment 0 into r[1..count], and
// the last carry into r[0], reckoned in units of segment 0's exponent top
// and stored scaled back by 2^top. x(j) is segment j as a multiple of the
// unit 2^(top - mant_length): (m * 2^(e - top)) * 2^mant_length. r may be
// w itself: segment j + 1 is written after segment j is read, when no later
// step reads it. part is the integer part toward zero, as the carry must not
// change the sign of what it leaves; the loop is compiled once for each
// form of it. A remainder is below 1 in magnitude, so only the last carry
// can leave the double range when it is scaled back: the sum overflows,
// and is that infinity alone.
template <class T, class X, class S>
QV_ALWAYS_INLINE void carry_loop(const T &t, X x_of, int count, S scaling, double *r,
                                 double (*part)(double)) {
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
    r[j + 1] = scaling.rescale(x);
    c = scaling.carry(i);
    if (t.details_normalization()) t.print("\t%d.átvitel: %.20f\n", j, c);
  }
  r[0] = scaling.rescale(c);
  if (std::isinf(r[0]) && std::isfinite(c))
    for (int j = 1; j <= count; j++) r[j] = 0.0;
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
  carry_loop(t, [&](int j) { return segment_by_ldexp(m[j], e[j], top, mant_length); }, count,
             ldexp_scaling{mant_length, top}, r, integer_part);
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
             count, power_scaling{pow2(-mant_length), pow2(top)}, r, integer_part);
}

// A silent call whose powers are not all doubles: a segment at the top of
// the double range, or segments of more than 1023 bits.
void carry_by_ldexp(const double *w, double *r, int count, int top, int mant_length) {
  const auto x_of = [w, top, mant_length](int j) {
    int e;
    const double m = split_double(w[j], &e);
    return segment_by_ldexp(m, e, top, mant_length);
  };
  carry_loop(silent_tracer{}, x_of, count, ldexp_scaling{mant_length, top}, r, integer_part);
}

#if QV_X86_DISPATCH
QV_TARGET("sse4.1") void carry_sse41_silent(const double *w, double *r, int count, int top,
                                            int mant_length) {
  const double up = pow2(mant_length);
  carry_loop(silent_tracer{}, [w, top, up](int j) { return scaled_segment(w[j], top, up); },
             count, power_scaling{pow2(-mant_length), pow2(top)}, r, integer_part_sse41);
}

// On the AVX2 path every segment is scaled into r first, four at a time
// (scale_segments), and the chain reads r[j] before it writes r[j + 1].
QV_TARGET("sse4.1") void carry_scaled_ahead(double *r, int count, int top, int mant_length) {
  carry_loop(silent_tracer{}, [r](int j) { return r[j]; }, count,
             power_scaling{pow2(-mant_length), pow2(top)}, r, integer_part_sse41);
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
  if (!powers_fit(top, mant_length)) {
    carry_by_ldexp(w, r, count, top, mant_length);
    return;
  }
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
