#include "mpfr_reference.h"

#include <gmp.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Values of 2^(-L i) with L up to 2^30 lie far outside MPFR's default range.
void open_exponent_range() {
  static const bool opened = [] {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    return true;
  }();
  (void)opened;
}

struct big_integer {
  mpz_t v;
  big_integer() { mpz_init(v); }
  ~big_integer() { mpz_clear(v); }
  big_integer(const big_integer &) = delete;
  big_integer &operator=(const big_integer &) = delete;
};

}  // namespace

big_float::big_float(mpfr_prec_t bits) {
  open_exponent_range();
  mpfr_init2(v, bits);
  mpfr_set_zero(v, 1);
}

big_float::~big_float() { mpfr_clear(v); }

bool within_reference(const vec &q, long long mant_length, long long max_bits) {
  if (exact_bits(q, mant_length) > max_bits) return false;
  const long long floor = static_cast<long long>(mpfr_get_emin_min()) + 64;
  for (std::size_t i = 0; i < q.size(); i++)
    if (q[i] != 0 && -1074 - mant_length * static_cast<long long>(i) < floor) return false;
  return true;
}

bool same_bits(const vec &a, const vec &b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); k++) {
    if (std::isnan(a[k]) && std::isnan(b[k])) continue;
    if (std::memcmp(&a[k], &b[k], sizeof(double)) != 0) return false;
  }
  return true;
}

std::string hex_row(const vec &q) {
  std::string s = "[";
  char buf[40];
  for (double x : q) {
    std::snprintf(buf, sizeof buf, " %a", x);
    s += buf;
  }
  return s + " ]";
}

std::string non_finite_text(const vec &q) {
  bool nan = false, plus = false, minus = false;
  for (double x : q) {
    nan = nan || std::isnan(x);
    plus = plus || x == INFINITY;
    minus = minus || x == -INFINITY;
  }
  if (nan || (plus && minus)) return "NaN";
  if (plus) return "Inf";
  if (minus) return "-Inf";
  return "";
}

namespace {

// Bits that hold sum q[lo, hi) * 2^(-L i) exactly.
long long range_bits(const vec &q, long long mant_length, std::size_t lo, std::size_t hi) {
  long long top = LLONG_MIN, bottom = LLONG_MAX;
  for (std::size_t i = lo; i < hi; i++) {
    if (q[i] == 0) continue;
    int e;
    std::frexp(q[i], &e);  // |q[i]| < 2^e, its lowest bit at or above 2^(e-53) and 2^-1074
    const long long shift = -mant_length * static_cast<long long>(i);
    top = std::max(top, e + shift);
    bottom = std::min(bottom, std::max(e - 53, -1074) + shift);
  }
  // A carry may add a bit at the top for each term.
  return top == LLONG_MIN ? 2 : top - bottom + 64 + static_cast<long long>(hi - lo);
}

// The exact sum of q[lo, hi) into out: a few segments one by one, more by
// halving the range, so that each addition is no wider than its part of
// the value and the work follows the value's width (times the depth), not
// the segment count times it.
void exact_range(const vec &q, long long mant_length, std::size_t lo, std::size_t hi,
                 big_float &out) {
  if (hi - lo <= 16) {
    mpfr_set_prec(out.v, static_cast<mpfr_prec_t>(range_bits(q, mant_length, lo, hi)));
    mpfr_set_zero(out.v, 1);
    big_float term(64);
    for (std::size_t i = lo; i < hi; i++) {
      mpfr_set_d(term.v, q[i], MPFR_RNDN);
      mpfr_mul_2si(term.v, term.v, -static_cast<long>(mant_length * static_cast<long long>(i)), MPFR_RNDN);
      if (mpfr_add(out.v, out.v, term.v, MPFR_RNDN) != 0) std::abort();  // never inexact
    }
    return;
  }
  const std::size_t mid = lo + (hi - lo) / 2;
  big_float a(2), b(2);
  exact_range(q, mant_length, lo, mid, a);
  exact_range(q, mant_length, mid, hi, b);
  if (mpfr_zero_p(a.v) || mpfr_zero_p(b.v)) {
    const big_float &nonzero = mpfr_zero_p(a.v) ? b : a;
    mpfr_set_prec(out.v, mpfr_get_prec(nonzero.v));
    mpfr_set(out.v, nonzero.v, MPFR_RNDN);
    return;
  }
  // Below 2^top, a multiple of 2^bottom: that many bits hold the sum.
  const long long top = std::max<long long>(mpfr_get_exp(a.v), mpfr_get_exp(b.v)) + 1;
  const long long bottom = std::min<long long>(mpfr_get_exp(a.v) - mpfr_get_prec(a.v),
                                               mpfr_get_exp(b.v) - mpfr_get_prec(b.v));
  mpfr_set_prec(out.v, static_cast<mpfr_prec_t>(top - bottom));
  if (mpfr_add(out.v, a.v, b.v, MPFR_RNDN) != 0) std::abort();  // never inexact
}

}  // namespace

long long exact_bits(const vec &q, long long mant_length) {
  return range_bits(q, mant_length, 0, q.size());
}

void exact_value(const vec &q, long long mant_length, big_float &out) {
  big_float sum(2);
  exact_range(q, mant_length, 0, q.size(), sum);
  mpfr_set_prec(out.v, static_cast<mpfr_prec_t>(exact_bits(q, mant_length)));
  if (mpfr_set(out.v, sum.v, MPFR_RNDN) != 0) std::abort();
}

std::string exact_decimal(const big_float &x) {
  if (mpfr_zero_p(x.v)) return "0";
  // x = z * 2^e exactly; its decimal has at most this many significant digits.
  big_integer z;
  const long e = static_cast<long>(mpfr_get_z_2exp(z.v, x.v));
  const double bits = static_cast<double>(mpz_sizeinbase(z.v, 2));
  const double wanted = e >= 0 ? (bits + static_cast<double>(e)) * 0.30103 : bits * 0.30103 + static_cast<double>(-e);
  const std::size_t n = static_cast<std::size_t>(wanted) + 3;
  mpfr_exp_t point;
  char *raw = mpfr_get_str(nullptr, &point, 10, n, x.v, MPFR_RNDN);
  std::string digits(raw);
  mpfr_free_str(raw);
  std::string sign;
  if (digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  // value = 0.digits * 10^point
  std::string int_part, frac_part;
  if (point <= 0) {
    int_part = "0";
    frac_part = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    int_part = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    int_part = digits.substr(0, static_cast<std::size_t>(point));
    frac_part = digits.substr(static_cast<std::size_t>(point));
  }
  return sign + int_part + (frac_part.empty() ? "" : "." + frac_part);
}

std::string rounded_decimal(const big_float &x, int digits) {
  if (mpfr_zero_p(x.v)) return digits == 1 ? "0e+00" : "0." + std::string(digits - 1, '0') + "e+00";
  char *text = nullptr;
  if (mpfr_asprintf(&text, "%.*RNe", digits - 1, x.v) < 0) std::abort();
  std::string out(text);
  mpfr_free_str(text);
  return out;
}

std::string expected_exact(const vec &q, long long mant_length) {
  const std::string special = non_finite_text(q);
  if (!special.empty()) return special;
  big_float x(2);
  exact_value(q, mant_length, x);
  return exact_decimal(x);
}

std::string expected_rounded(const vec &q, long long mant_length, int digits) {
  const std::string special = non_finite_text(q);
  if (!special.empty()) return special;
  big_float x(2);
  exact_value(q, mant_length, x);
  return rounded_decimal(x, digits);
}

vec segments_of(const big_float &x, int mant_length, int elem_count) {
  vec out(static_cast<std::size_t>(elem_count), 0.0);
  if (mpfr_zero_p(x.v)) return out;
  if (mpfr_nan_p(x.v)) {
    out[0] = NAN;
    return out;
  }
  if (mpfr_inf_p(x.v)) {
    out[0] = mpfr_signbit(x.v) ? -INFINITY : INFINITY;
    return out;
  }
  const bool negative = mpfr_signbit(x.v) != 0;
  const long top = static_cast<long>(mpfr_get_exp(x.v));  // 2^(top-1) <= |x| < 2^top
  if (top > 1024) {
    out[0] = negative ? -INFINITY : INFINITY;
    return out;
  }
  // Below the normal range the chunks are cut from the fixed scale at
  // which segment 0's lowest bit is 2^-1074.
  const long long scale = std::max<long long>(top, mant_length - 1074);
  // |x| = z * 2^e; chunk i is its bits from 2^(scale - L (i + 1)) up.
  big_integer z;
  const long long e = static_cast<long long>(mpfr_get_z_2exp(z.v, x.v));
  mpz_abs(z.v, z.v);
  for (int i = 0; i < elem_count; i++) {
    const long long low = scale - static_cast<long long>(mant_length) * (i + 1) - e;
    double chunk = 0;
    for (long long bit = low + mant_length - 1; bit >= low; bit--)
      chunk = 2 * chunk + (bit >= 0 && mpz_tstbit(z.v, static_cast<mp_bitcnt_t>(bit)));
    const double c = std::ldexp(chunk, static_cast<int>(scale - mant_length));
    out[static_cast<std::size_t>(i)] = negative && c != 0 ? -c : c;  // zero chunks are +0
  }
  return out;
}

vec nearest_result(int mant_length, int elem_count, const std::function<int(mpfr_ptr)> &op) {
  const long bits = static_cast<long>(mant_length) * elem_count;
  big_float x(static_cast<mpfr_prec_t>(bits));
  // Worked out in the wide range, then brought into the narrow one: the
  // smallest quantum is 2^(L - 1074 - L N), MPFR's emin is one above its
  // exponent, and mpfr_check_range and mpfr_subnormalize round to it as
  // IEEE rounds subnormals, the first rounding's ternary value keeping
  // the second exact.
  int inexact = op(x.v);
  const mpfr_exp_t emin = mpfr_get_emin();
  mpfr_set_emin(mant_length - 1073 - bits);
  inexact = mpfr_check_range(x.v, inexact, MPFR_RNDN);
  mpfr_subnormalize(x.v, inexact, MPFR_RNDN);
  mpfr_set_emin(emin);
  if (mpfr_zero_p(x.v)) mpfr_set_zero(x.v, 1);
  return segments_of(x, mant_length, elem_count);
}

vec expected_nearest(const std::string &s, int mant_length, int elem_count) {
  return nearest_result(mant_length, elem_count, [&s](mpfr_ptr x) {
    char *end = nullptr;
    const int inexact = mpfr_strtofr(x, s.c_str(), &end, 10, MPFR_RNDN);
    if (*end != '\0') std::abort();  // not a decimal the tests meant to make
    return inexact;
  });
}
