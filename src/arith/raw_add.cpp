#include <cmath>
#include <cstdlib>

#include "arith/nan_order.h"
#include "arith/pow2.h"
#include "arith/quorvin.h"
#include "arith/split_double.h"
#include "gateway/block_size.h"

// Raw addition narrates itself only from level 3 on.
static bool talks(int display) { return display > 2; }

// Counts the nonzero segments of a and b (NaN counts, -0.0 does not),
// reporting them interleaved in segment order.
static void count_nonzero(const double *a, const double *b, int n, int display,
                          int *na, int *nb) {
  for (int i = 0; i < n; i++) {
    if (a[i] != 0.0) {
      ++*na;
      if (talks(display)) mexPrintf("van aban nem nulla:%d\n", *na);
    }
    if (b[i] != 0.0) {
      ++*nb;
      if (talks(display)) mexPrintf("van bben nem nulla:%d\n", *nb);
    }
  }
}

// The sum when an operand is all zero: the other one (b when both are),
// copied into a buffer of 2n segments (n + 1 at least, the room that
// normalization works in).
static double *copy_of_other(const double *a, const double *b, int n, bool a_zero,
                             int display) {
  if (talks(display)) mexPrintf("valamelyik is tiszta nulla\n");
  if (talks(display)) mexPrintf(a_zero ? "a nulla\n" : "b nulla\n");
  const double *other = a_zero ? b : a;
  const size_t room = n > 0 ? 2 * static_cast<size_t>(n) : 1;
  double *sum = static_cast<double *>(zeroed_block(room, sizeof(double)));
  for (int i = 0; i < n; i++) sum[i] = other[i];
  return sum;
}

// The exponents of segment 0 of a and b. From level 2 on the trace lists
// every exponent of both, so then they are all taken.
static void leading_exponents(const double *a, const double *b, int n, int display,
                              int *lead_a, int *lead_b) {
  const int level = lower_level(display);
  if (level > 0) {
    *lead_a = split_exponents(a, n, level)[0];
    *lead_b = split_exponents(b, n, level)[0];
    return;
  }
  split_double(a[0], lead_a);
  split_double(b[0], lead_b);
}

// The overlap case without the listed passes, for a call that lists
// nothing: each segment of the sum is the larger operand's (0 past its end)
// plus the shifted smaller's (0 outside it), stretch by stretch (larger
// alone, both, smaller alone, neither). A missing term is still added as
// +0.0, which turns a -0.0 into +0.0 as the listed passes do.
static void add_overlapping(double *buf, const double *larger, const double *smaller, int n,
                            int q, double p) {
  const int end = 2 * n - 1, smaller_end = q + n < end ? q + n : end;
  for (int k = 0; k < q; k++) buf[k] = sum_keeping_left_nan(larger[k], 0.0);
  for (int k = q; k < n; k++) buf[k] = sum_keeping_left_nan(larger[k], smaller[k - q] * p);
  for (int k = n; k < smaller_end; k++) buf[k] = sum_keeping_left_nan(0.0, smaller[k - q] * p);
  for (int k = smaller_end; k < end; k++) buf[k] = 0.0;
}

static void list_segment(const char *format, int k, double value, int display) {
  if (talks(display)) mexPrintf(format, k, value);
}

// Smaller operand scaled by p and placed from segment q on (q < n): the
// addend of the overlap case, 2n - 1 segments.
static double *shifted_addend(const double *smaller, int n, int q, double p,
                              int display) {
  int end = 2 * n - 1;
  double *sb = static_cast<double *>(zeroed_block(end, sizeof(double)));
  for (int k = 0; k < end; k++) {
    if (k >= q && k < q + n) sb[k] = smaller[k - q] * p;
    list_segment("kisebb %d. része:\t%.20f\n", k, sb[k], display);
  }
  return sb;
}

double *raw_add(const double *a, const double *b, int *result_len,
                int mant_length, int display) {
  const int n = *result_len;
  if (talks(display)) mexPrintf("------összeadás-------\n\n");
  int na = 0, nb = 0;
  count_nonzero(a, b, n, display, &na, &nb);
  if (na == 0 || nb == 0) return copy_of_other(a, b, n, na == 0, display);

  if (talks(display)) mexPrintf("egyik se tiszta nulla\n");
  int lead_a, lead_b;
  leading_exponents(a, b, n, display, &lead_a, &lead_b);
  const bool b_larger = lead_a < lead_b;
  if (talks(display)) mexPrintf(b_larger ? "b nagyobb\n" : "a nagyobb egyenlo\"\n");
  const double *larger = b_larger ? b : a;
  const double *smaller = b_larger ? a : b;

  // Exponents of finite doubles lie within a few thousand, so d cannot overflow.
  const int d = std::abs(lead_a - lead_b);
  const int q = d / mant_length;
  if (talks(display)) {
    mexPrintf("exponensek különbsége:%d\n", d);
    mexPrintf("exponensek különbségének moduloja numberrel:%d (mant_length:%d)\n",
              d % mant_length, mant_length);
    mexPrintf("exponensek különbségének egészrésze:%d (mant_length:%d)\n", q, mant_length);
  }
  const int end = q < n ? 2 * n - 1 : n + q;
  const double p = pow2(mant_length * q);

  // One segment past the raw sum, zero: the room normalization works in.
  double *buf = static_cast<double *>(zeroed_block(static_cast<size_t>(end) + 1, sizeof(double)));
  *result_len = end;
  if (q < n && !talks(display)) {
    add_overlapping(buf, larger, smaller, n, q, p);
    return buf;
  }
  for (int j = 0; j < n; j++) {
    buf[j] = larger[j];
    list_segment("nagyobb %d. része:\t%.20f\n", j, buf[j], display);
  }
  if (q >= n) {
    if (talks(display)) mexPrintf("2.számú kivétel: nincs összeadandó\n");
    for (int k = q; k < end; k++) {
      buf[k] = smaller[k - q] * p;
      list_segment("nagyobb %d. része:\t%.20f\n", k, buf[k], display);
    }
    return buf;
  }
  for (int k = n; k < end; k++) {
    buf[k] = 0;
    list_segment("nagyobb %d. része:\t%.20f\n", k, buf[k], display);
  }
  const double *sb = shifted_addend(smaller, n, q, p, display);
  for (int k = 0; k < end; k++) {
    buf[k] = sum_keeping_left_nan(buf[k], sb[k]);
    list_segment("eredmény %d. része:\t%.20f\n", k, buf[k], display);
  }
  return buf;
}
