#include <cmath>
#include <cstdlib>

#include "arith/nan_order.h"
#include "arith/pow2.h"
#include "arith/sum.h"
#include "arith/split_double.h"
#include "arith/tracer.h"
#include "arith/vector_path.h"

namespace {

// Counts the nonzero segments of a and b (NaN counts, -0.0 does not),
// reporting them interleaved in segment order. Only whether each count is
// zero matters to the sum, so a silent call stops once both are not.
template <class T>
void count_nonzero(const T &t, const double *a, const double *b, int n, int *na, int *nb) {
  for (int i = 0; i < n; i++) {
    if (!T::lists && *na > 0 && *nb > 0) return;
    if (a[i] != 0.0) {
      ++*na;
      if (t.narrates_raw_addition()) t.print("van aban nem nulla:%d\n", *na);
    }
    if (b[i] != 0.0) {
      ++*nb;
      if (t.narrates_raw_addition()) t.print("van bben nem nulla:%d\n", *nb);
    }
  }
}

// The exponents of segment 0 of a and b. When the trace lists every
// exponent of both, they are all taken (and their lists stay to the host).
template <class T>
void leading_exponents(const T &t, const double *a, const double *b, int n, int *lead_a,
                       int *lead_b) {
  if (t.lists_operand_exponents()) {
    const int *ea = split_exponents(a, n);
    list_exponents(t, ea, n);
    const int *eb = split_exponents(b, n);
    list_exponents(t, eb, n);
    *lead_a = ea[0];
    *lead_b = eb[0];
    return;
  }
  split_double(a[0], lead_a);
  split_double(b[0], lead_b);
}

// How the operands lie: whether one is all zero (then the sum is the
// other), and otherwise which one leads and by how many whole segments.
struct placement {
  bool a_zero, b_zero, b_larger;
  int d, q;  // the leading exponents' distance, in bits and in segments
};

template <class T>
placement place(const T &t, const double *a, const double *b, int n, int mant_length) {
  placement p{};
  int na = 0, nb = 0;
  count_nonzero(t, a, b, n, &na, &nb);
  p.a_zero = na == 0;
  p.b_zero = nb == 0;
  if (p.a_zero || p.b_zero) return p;
  if (t.narrates_raw_addition()) t.print("egyik se tiszta nulla\n");
  int lead_a, lead_b;
  leading_exponents(t, a, b, n, &lead_a, &lead_b);
  p.b_larger = lead_a < lead_b;
  // The stray quote is kept: the trace is byte-exact.
  if (t.narrates_raw_addition()) t.print(p.b_larger ? "b nagyobb\n" : "a nagyobb egyenlo\"\n");
  // Exponents of finite doubles lie within a few thousand, so d cannot overflow.
  p.d = std::abs(lead_a - lead_b);
  p.q = p.d / mant_length;
  if (t.narrates_raw_addition()) {
    t.print("exponensek különbsége:%d\n", p.d);
    t.print("exponensek különbségének moduloja numberrel:%d (mant_length:%d)\n",
            p.d % mant_length, mant_length);
    t.print("exponensek különbségének egészrésze:%d (mant_length:%d)\n", p.q, mant_length);
  }
  return p;
}

int length_of(const placement &p, int n) {
  if (p.a_zero || p.b_zero) return n;
  return p.q < n ? 2 * n - 1 : n + p.q;
}

template <class T>
void list_segment(const T &t, const char *format, int k, double value) {
  if (t.narrates_raw_addition()) t.print(format, k, value);
}

// The overlap case (q < n), 2n - 1 segments: the larger operand (0 past
// its end) plus the smaller scaled by 2^e and placed from segment q on (0
// outside it), stretch by stretch: larger alone, both, smaller alone,
// neither. A missing term is still added as +0.0, which turns a -0.0 into
// +0.0. The trace lists the two addends, then the sums.
template <class T>
void add_overlapping(const T &t, double *buf, const double *larger, const double *smaller, int n,
                     int q, int e, const kernel_table &kernels) {
  const int end = 2 * n - 1, smaller_end = q + n < end ? q + n : end;
  if (t.narrates_raw_addition()) {
    for (int k = 0; k < end; k++)
      list_segment(t, "nagyobb %d. része:\t%.20f\n", k, k < n ? larger[k] : 0.0);
    for (int k = 0; k < end; k++)
      list_segment(t, "kisebb %d. része:\t%.20f\n", k,
                   k >= q && k < q + n ? scale_double(smaller[k - q], e) : 0.0);
  }
  if (end < min_vector_count && pow2_is_double(e)) {  // short: by the power, asked for once
    const double p = pow2(e);
    sum_segments_by(buf, larger, nullptr, p, q);
    sum_segments_by(buf + q, larger + q, smaller, p, n - q);
    sum_segments_by(buf + n, nullptr, smaller + (n - q), p, smaller_end - n);
    sum_segments_by(buf + smaller_end, nullptr, nullptr, p, end - smaller_end);
  } else {
    sum_segments(kernels, buf, larger, nullptr, e, q);
    sum_segments(kernels, buf + q, larger + q, smaller, e, n - q);
    sum_segments(kernels, buf + n, nullptr, smaller + (n - q), e, smaller_end - n);
    sum_segments(kernels, buf + smaller_end, nullptr, nullptr, e, end - smaller_end);
  }
  for (int k = 0; k < end; k++) list_segment(t, "eredmény %d. része:\t%.20f\n", k, buf[k]);
}

// No overlap (q >= n): the larger operand, then the smaller one scaled by
// 2^e from segment q on, zeros between.
template <class T>
void place_apart(const T &t, double *buf, const double *larger, const double *smaller, int n,
                 int q, int e) {
  for (int j = 0; j < n; j++) {
    buf[j] = larger[j];
    list_segment(t, "nagyobb %d. része:\t%.20f\n", j, buf[j]);
  }
  if (t.narrates_raw_addition()) t.print("2.számú kivétel: nincs összeadandó\n");
  for (int k = q; k < n + q; k++) {
    buf[k] = scale_double(smaller[k - q], e);
    // "nagyobb" for the smaller operand is kept: the trace is byte-exact.
    list_segment(t, "nagyobb %d. része:\t%.20f\n", k, buf[k]);
  }
}

}  // namespace

template <class T>
int raw_add(const T &t, const double *a, const double *b, int n, int mant_length,
            sum_storage storage, const kernel_table &asked) {
  const kernel_table &kernels = t.kernels_for(asked);
  if (t.narrates_raw_addition()) t.print("------összeadás-------\n\n");
  const placement p = place(t, a, b, n, mant_length);
  const int len = length_of(p, n);
  if (p.a_zero || p.b_zero) {
    if (t.narrates_raw_addition()) t.print("valamelyik is tiszta nulla\n");
    if (t.narrates_raw_addition()) t.print(p.a_zero ? "a nulla\n" : "b nulla\n");
    double *sum = storage.make(storage.context, len);
    const double *other = p.a_zero ? b : a;  // b when both are zero
    for (int i = 0; i < n; i++) sum[i] = other[i];
    return len;
  }
  double *sum = storage.make(storage.context, len);
  const double *larger = p.b_larger ? b : a;
  const double *smaller = p.b_larger ? a : b;
  // The smaller operand's segment i lands in segment i + q: scaled by
  // 2^(mant_length * q), at most its leading exponents' distance.
  const int e = mant_length * p.q;
  if (p.q < n) add_overlapping(t, sum, larger, smaller, n, p.q, e, kernels);
  else place_apart(t, sum, larger, smaller, n, p.q, e);
  return len;
}

template int raw_add(const silent_tracer &, const double *, const double *, int, int, sum_storage,
                     const kernel_table &);
template int raw_add(const listed_tracer &, const double *, const double *, int, int, sum_storage,
                     const kernel_table &);
