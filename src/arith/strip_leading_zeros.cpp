// Leading-zero removal: while segment 0 is zero, every segment moves one
// place to the front, scaled by 2^-L so that the value stays. Done pass
// by pass this costs n operations a pass; here the number of passes is found
// first and each segment is moved once, through the same roundings.
#include <cmath>
#include <limits>

#include "arith/normalize_steps.h"
#include "arith/pow2.h"
#include "arith/split_double.h"
#include "arith/vector_path.h"

// x scaled passes times by 2^-L, each step rounded as ldexp rounds it.
// Steps whose products stay normal are exact, so those are taken together;
// only steps into or below the subnormal range, a few at most, are taken
// one by one.
static double moved(double x, long long passes, int mant_length) {
  while (passes > 0) {
    if (x == 0.0) return x;                               // zero stays zero, sign and all
    if (!std::isfinite(x)) return scale_double(x, -mant_length);  // Inf and NaN stay
    int e;
    split_double(x, &e);
    const int room = e - 1 + 1022;  // halvings left above the smallest normal
    long long steps = room >= mant_length ? room / mant_length : 0;
    if (steps == 0) {
      x = scale_double(x, -mant_length);
      passes--;
      continue;
    }
    if (steps > passes) steps = passes;
    x = scale_double(x, -static_cast<int>(steps * mant_length));
    passes -= steps;
  }
  return x;
}

// Passes after which x has become zero, or cap if it has not by then.
static long long passes_to_zero(double x, int mant_length, long long cap) {
  long long lo = 0, hi = cap;  // moved(x, hi) is zero when hi < cap
  if (moved(x, cap, mant_length) != 0.0) return cap;
  while (lo < hi) {  // zero is absorbing, so the passes are monotone
    const long long mid = lo + (hi - lo) / 2;
    if (moved(x, mid, mant_length) == 0.0) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

// The pass that leaves segment 0 nonzero, or 0 when none does.
static int first_nonzero_pass(const double *v, int n, int mant_length) {
  for (int p = 1; p < n; p++)
    if (moved(v[p], p, mant_length) != 0.0) return p;
  return 0;
}

// The first pass after which no segment is left nonzero: every segment j
// still present (j >= p) has then become zero.
static int all_zero_pass(const double *v, int n, int mant_length) {
  int found = n;
  long long latest = 0;  // the most passes any segment from p on needs
  for (int p = n - 1; p >= 1; p--) {
    const long long z = passes_to_zero(v[p], mant_length, n);
    if (z > latest) latest = z;
    if (latest <= p) found = p;
  }
  return found;
}

// moved(x, passes, mant_length) for p = 2^(-passes * mant_length): by the one
// product where that is a normal double (or a zero, or an infinity), as
// every step of the passes is then exact; else step by step.
static double moved_by(double x, double p, long long passes, int mant_length) {
  const double y = x * p;
  if (std::fabs(y) >= std::numeric_limits<double>::min() || x == 0.0) return y;
  return moved(x, passes, mant_length);
}

template <class T>
bool strip_leading_zeros(const T &t, double *v, int n, int mant_length, bool second,
                         const kernel_table &k) {
  if (n <= 0 || v[0] != 0.0) return true;
  int passes = first_nonzero_pass(v, n, mant_length);
  const bool kept = passes != 0;
  if (!kept) passes = all_zero_pass(v, n, mant_length);
  if (t.narrates_normalization()) {
    for (int p = 0; p < passes; p++) {
      if (second) t.print("(2)egy nulla a elejerol torolve és az exponensek javitva\n");
      else t.print("egy nulla a elejerol torolve és az exponensek javitva\n");
    }
  }
  const long long shift = static_cast<long long>(passes) * mant_length;
  const double p = shift <= 1074 ? pow2(-static_cast<int>(shift)) : 0.0;
  int i = 0;
  if (k.move_segments && p != 0 && n - passes >= min_vector_count)
    i = k.move_segments(v, n - passes, passes, p);
  for (; i < n - passes; i++)
    v[i] = p != 0 ? moved_by(v[i + passes], p, passes, mant_length)
                  : moved(v[i + passes], passes, mant_length);
  for (; i < n; i++) v[i] = 0;
  return kept;
}

template bool strip_leading_zeros(const silent_tracer &, double *, int, int, bool,
                                  const kernel_table &);
template bool strip_leading_zeros(const listed_tracer &, double *, int, int, bool,
                                  const kernel_table &);
