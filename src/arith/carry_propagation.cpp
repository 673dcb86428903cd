#include <cmath>

#include "arith/carry_chain.h"
#include "arith/nan_order.h"
#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/split_double.h"
#include "arith/sum.h"
#include "arith/tracer.h"
#include "arith/truncation.h"
#include "arith/vector_path.h"

#if QV_X86_DISPATCH
#include <immintrin.h>
#endif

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

// The steps from segment hi down to segment lo, c the carry into hi:
// writes r[lo + 1 .. hi + 1] and returns the carry out of lo. The carry is
// reckoned in units of segment 0's exponent top and stored scaled back by
// 2^top; x(j) is segment j as a multiple of the unit 2^(top - mant_length):
// (m * 2^(e - top)) * 2^mant_length. r may be w itself: segment j + 1 is
// written after segment j is read, when no later step reads it. part is
// the integer part toward zero, as the carry must not change the sign of
// what it leaves; the loop is compiled once for each form of it.
template <class T, class X, class S>
QV_ALWAYS_INLINE double carry_steps(const T &t, X x_of, int hi, int lo, double c, S scaling,
                                    double *r, double (*part)(double)) {
  for (int j = hi; j >= lo; j--) {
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
  return c;
}

// The last carry into r[0]. A remainder is below 1 in magnitude, so only
// the last carry can leave the double range when it is scaled back: the
// sum overflows, and is that infinity alone.
template <class S>
void finish(double *r, double c, int count, S scaling) {
  r[0] = scaling.rescale(c);
  if (std::isinf(r[0]) && std::isfinite(c))
    for (int j = 1; j <= count; j++) r[j] = 0.0;
}

// A listed call is bound by its printing and keeps the baseline
// truncation; it lists the decomposition it carries through, and scales
// each segment from it.
void carry_listed(const listed_tracer &t, const double *w, int count, int top, int mant_length,
                  double *r) {
  const decomposition d = split_and_list(t, w, count, t.narrates_normalization());
  const ldexp_scaling scaling{mant_length, top};
  const auto x_of = [&](int j) { return segment_by_ldexp(d.m[j], d.e[j], top, mant_length); };
  finish(r, carry_steps(t, x_of, count - 1, 0, 0.0, scaling, r, integer_part), count, scaling);
  free_decomposition(d);
}

// A silent call whose powers are not all doubles: a segment at the top of
// the double range, or segments of more than 1023 bits.
void carry_by_ldexp(const double *w, double *r, int count, int top, int mant_length) {
  const auto x_of = [w, top, mant_length](int j) {
    int e;
    const double m = split_double(w[j], &e);
    return segment_by_ldexp(m, e, top, mant_length);
  };
  const ldexp_scaling scaling{mant_length, top};
  finish(r, carry_steps(silent_tracer{}, x_of, count - 1, 0, 0.0, scaling, r, integer_part),
         count, scaling);
}

}  // namespace

// A silent call on the scalar tables scales each segment as the chain
// reaches it: that work does not wait on the chain, so the processor does
// it while the chain's steps are under way. w[j] is read before r[j + 1]
// is written.
double chain_baseline(const double *w, double *r, int count, const chain_scales &s) {
  const auto x_of = [w, &s](int j) { return chain_x(w[j], s); };
  return carry_steps(silent_tracer{}, x_of, count - 1, 0, 0.0, power_scaling{s.down, s.scale},
                     r, integer_part);
}

#if QV_X86_DISPATCH
QV_TARGET("sse4.1") double chain_sse41(const double *w, double *r, int count,
                                       const chain_scales &s) {
  const auto x_of = [w, &s](int j) { return chain_x(w[j], s); };
  return carry_steps(silent_tracer{}, x_of, count - 1, 0, 0.0, power_scaling{s.down, s.scale},
                     r, integer_part_sse41);
}
#endif

namespace {

#if QV_X86_DISPATCH
// t * down + x, rounded once: one instruction, which GCC and clang make of
// fma itself on the values' own registers where the caller is built for
// FMA.
QV_ALWAYS_INLINE double fused_sum(double t, double down, double x) {
#if QV_CPU_MSVC
  return _mm_cvtsd_f64(_mm_fmadd_sd(_mm_set_sd(t), _mm_set_sd(down), _mm_set_sd(x)));
#else
  return std::fma(t, down, x);
#endif
}
#else
QV_ALWAYS_INLINE double fused_sum(double t, double down, double x) { return std::fma(t, down, x); }
#endif

// The fused steps from segment hi down to lo, built into each caller for
// FMA, whose rounding instruction trunc becomes.
QV_ALWAYS_INLINE double fused_steps(const double *w, double *r, int hi, int lo, double t,
                                    const chain_scales &s) {
  for (int j = hi; j >= lo; j--) {
    const double y = fused_sum(t, s.down, chain_x(w[j], s));
    t = std::trunc(y);
    r[j + 1] = (y - t) * s.scale;
  }
  return t;
}

// The whole fused chain, its r[0] included, in one function: a short sum
// makes its steps with nothing around them.
#if QV_X86_DISPATCH
QV_TARGET("fma")
#endif
void carry_fused(const double *w, double *r, int count, int top, int mant_length) {
  const chain_scales s = chain_scales_for(top, mant_length);
  finish(r, fused_steps(w, r, count - 1, 0, 0.0, s) * s.down, count,
         power_scaling{s.down, s.scale});
}

}  // namespace

#if QV_X86_DISPATCH
// FMA comes with SSE4.1's rounding instruction.
QV_TARGET("fma")
#endif
double chain_steps_fma(const double *w, double *r, int hi, int lo, double t,
                       const chain_scales &s) {
  return fused_steps(w, r, hi, lo, t, s);
}

#if QV_X86_DISPATCH
QV_TARGET("fma")
#endif
double chain_fused(const double *w, double *r, int count, const chain_scales &s) {
  return fused_steps(w, r, count - 1, 0, 0.0, s) * s.down;
}

void carry_propagation(const listed_tracer &t, const double *w, int count, int mant_length,
                       double *r) {
  int top;
  split_double(w[0], &top);
  carry_listed(t, w, count, top, mant_length, r);
}

void carry_chain(const kernel_table &k, const double *w, double *r, int count,
                 const chain_scales &s) {
  const double c =
      count < k.fused_below ? chain_fused(w, r, count, s) : k.carry_chain(w, r, count, s);
  finish(r, c, count, power_scaling{s.down, s.scale});
}

void carry_propagation(const silent_tracer &, const double *w, int count, int mant_length,
                       double *r, const kernel_table &k) {
  int top;
  split_double(w[0], &top);
  if (!powers_fit(top, mant_length)) carry_by_ldexp(w, r, count, top, mant_length);
  else if (count < k.fused_below) carry_fused(w, r, count, top, mant_length);
  else carry_chain(k, w, r, count, chain_scales_for(top, mant_length));
}
