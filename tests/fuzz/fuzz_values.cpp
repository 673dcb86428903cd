// The value side: quorv2str of drawn segments against MPFR's exact and
// rounded conversions, and the exact text read back by str2quorv.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "decimal/decimal.h"
#include "decimal_fuzz.h"
#include "mpfr_reference.h"

namespace fuzz {
namespace {

const double bad_mant_lengths[] = {0, 1073741824, 22.5, NAN, -3, INFINITY};
// Good digits; 14 and 15 pick bad ones.
const double digit_counts[] = {1, 2, 3, 5, 10, 16, 17, 18, 20, 30, 50, 100, 300, 1000};

// The most bits of an exact value that MPFR works out for each call.
const long long reference_bits = 1ll << 26;

// str2quorv at 53 bits reads the exact text of x back into as many
// segments as its value spans, and quorv2str writes the same text again.
std::string read_back(const big_float &x, const std::string &text) {
  if (mpfr_zero_p(x.v)) return "";
  const long top = static_cast<long>(mpfr_get_exp(x.v));
  if (top > 1024) return "";  // beyond the double range: [Inf 0 ...]
  // The lowest bit of the value, and of the smallest quantum at 53 bits.
  const long lowest = top - static_cast<long>(mpfr_get_prec(x.v));
  const long from = std::max<long>(top, 53 - 1074);
  const long n = (from - lowest) / 53 + 2;
  if (n > 2000) return "";
  const quorv_call back = str2quorv_of({char_row(text), host::make_scalar(53), host::make_scalar(static_cast<double>(n))});
  if (back.failed) return "str2quorv of the exact text failed: " + back.error;
  const text_call again = quorv2str_of({host::make_row(back.values), host::make_scalar(53)});
  if (again.failed || again.text != text) return "the exact text did not read back: " + again.text;
  return "";
}

// Characters of a whole number's decimal, "0" for zero.
long long digit_count(const mpz_t z) {
  if (mpz_sgn(z) == 0) return 1;
  const std::size_t bound = mpz_sizeinbase(z, 10) + 2;
  std::vector<char> text(bound);
  mpz_get_str(text.data(), 10, z);
  return static_cast<long long>(std::strlen(text.data())) - (text[0] == '-');
}

// The exact text's length: sign, integer digits, and as many fraction
// digits as the lowest set bit lies below 2^0.
long long exact_length(const big_float &x) {
  if (mpfr_zero_p(x.v)) return 1;
  mpz_t z, whole;
  mpz_init(z);
  mpz_init(whole);
  const long long e = static_cast<long long>(mpfr_get_z_2exp(z, x.v));
  const long long low = e + static_cast<long long>(mpz_scan1(z, 0));
  mpz_abs(whole, z);
  if (e >= 0) mpz_mul_2exp(whole, whole, static_cast<mp_bitcnt_t>(e));
  else mpz_fdiv_q_2exp(whole, whole, static_cast<mp_bitcnt_t>(-e));
  const long long length = (mpz_sgn(z) < 0) + digit_count(whole) + (low < 0 ? 1 - low : 0);
  mpz_clear(z);
  mpz_clear(whole);
  return length;
}

// The exponent of x's lowest set bit (x finite, nonzero).
long long lowest_bit(double x) {
  int e;
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(std::fabs(std::frexp(x, &e)), 53));
  long long bit = e - 53;
  for (; !(m & 1); m >>= 1) bit++;
  return bit;
}

// Segments this far apart leave every term clear of the others, and any
// rest below a term too small to move its rounding to digits digits.
bool far_apart(long long L) { return L > 2200; }
long long rounding_apart(int digits) { return 4000 + 4ll * digits; }

// The exact text's length for segments far apart: the lowest bit is the
// last term's, and the rest lowers q[0]'s integer part only when q[0] is
// a whole number and the rest has the other sign.
long long apart_length(const std::vector<double> &q, long long L) {
  std::vector<std::size_t> nonzero;
  for (std::size_t i = 0; i < q.size(); i++)
    if (q[i] != 0) nonzero.push_back(i);
  if (nonzero.empty()) return 1;
  const std::size_t last = nonzero.back();
  const long long low = lowest_bit(q[last]) - L * static_cast<long long>(last);
  double whole = 0;  // the value lies below 1 unless q[0] leads it
  if (nonzero[0] == 0) {
    whole = std::floor(std::fabs(q[0]));
    if (whole == std::fabs(q[0]) && nonzero.size() > 1 && std::signbit(q[nonzero[1]]) != std::signbit(q[0]))
      whole -= 1;
  }
  mpz_t z;
  mpz_init_set_d(z, whole);
  const long long length = std::signbit(q[nonzero[0]]) + digit_count(z) + (low < 0 ? 1 - low : 0);
  mpz_clear(z);
  return length;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// [-]integer[.fraction] without needless zeros.
bool exact_form(const std::string &t) {
  std::size_t i = t.size() && t[0] == '-', start = i;
  while (i < t.size() && digit(t[i])) i++;
  if (i == start || (i - start > 1 && t[start] == '0')) return false;
  if (i == t.size()) return t != "-0";
  if (t[i] != '.') return false;
  start = ++i;
  while (i < t.size() && digit(t[i])) i++;
  return i == t.size() && i > start && t.back() != '0';
}

// [-]d[.ddd]e(+|-)dd[d...], digits digits in all.
bool rounded_form(const std::string &t, int digits) {
  std::size_t i = t.size() && t[0] == '-';
  if (i >= t.size() || !digit(t[i++])) return false;
  if (digits > 1) {
    if (i >= t.size() || t[i++] != '.') return false;
    for (int k = 1; k < digits; k++)
      if (i >= t.size() || !digit(t[i++])) return false;
  }
  if (i + 4 > t.size() || t[i] != 'e' || (t[i + 1] != '+' && t[i + 1] != '-')) return false;
  i += 2;
  const std::size_t exponent = i;
  while (i < t.size() && digit(t[i])) i++;
  return i == t.size() && i - exponent >= 2;
}

std::string clipped(const std::string &s) { return s.size() > 200 ? s.substr(0, 200) + "..." : s; }

// The exact form against MPFR's, or where that is out of reach against
// the length alone (segments far apart) or the form alone.
std::string check_exact(const std::vector<double> &q, long long L, const text_call &r) {
  long long length = -1;
  std::string want;
  big_float x(2);
  if (within_reference(q, L, reference_bits)) {
    exact_value(q, L, x);
    length = exact_length(x);
    if (length <= max_text) want = exact_decimal(x);
  } else if (far_apart(L)) {
    length = apart_length(q, L);
  }
  if (r.failed) {
    const std::string head = "The exact value has at least ";
    const std::string tail = " characters, more than " + std::to_string(static_cast<int>(max_text)) +
                             "; pass digits for a rounded form";
    long long said = 0;
    if (r.error.rfind(head, 0) != 0 || r.error.size() <= head.size() + tail.size() ||
        r.error.compare(r.error.size() - tail.size(), tail.size(), tail) != 0 ||
        std::sscanf(r.error.c_str() + head.size(), "%lld", &said) != 1)
      return "refused: " + r.error;
    if (said <= max_text || (length >= 0 && said > length))
      return "refused with the length " + std::to_string(said) + " of a text of " + std::to_string(length);
    return "";
  }
  if (!r.char_row) return "not a char row";
  if (length > max_text) return "an exact text longer than the limit";
  if (!exact_form(r.text)) return "not an exact decimal: " + clipped(r.text);
  if (!want.empty() && r.text != want) return "not MPFR's " + clipped(want) + " but " + clipped(r.text);
  return want.empty() ? "" : read_back(x, r.text);
}

// The rounded form against MPFR's; for segments far apart, where the
// value is too wide for MPFR, against the same segments at the smallest
// mant_length as far apart, which round alike.
std::string check_rounded(const std::vector<double> &q, long long L, int digits, const text_call &r) {
  if (r.failed) return "refused: " + r.error;
  if (!r.char_row || !rounded_form(r.text, digits)) return "not " + std::to_string(digits) + " digits: " + clipped(r.text);
  long long at = L;
  if (!within_reference(q, L, reference_bits)) {
    at = rounding_apart(digits);
    if (q[0] == 0 || L < at || !within_reference(q, at, reference_bits)) return "";
  }
  const std::string want = expected_rounded(q, at, digits);
  if (r.text == want) return "";
  return "not MPFR's " + clipped(want) + (at != L ? " (at mant_length " + std::to_string(at) + ")" : "") +
         " but " + clipped(r.text);
}

std::string number(double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

}  // namespace

// Header S D N: S (2 bytes) the mant_length, 1 + (S>>4) % (S&8 ? 4000 :
// 60), S%16 = 15 a bad one; D >= 96 with digits, from a table by D%16
// (14 and 15 bad ones: 0 and one above the most the vector allows);
// 1 + N%16 drawn segments, or, where the large regime is allowed, from
// N = 240 up that regime: N%4 picks the mant_length (large_mant_length),
// (N/4)%4 how the long vector is filled (draw_long_vector), and after it
// D/16%4 the digits (large_digits).
finding_text fuzz_quorv2str(byte_reader &in, bool large_allowed) {
  const std::uint16_t ls = static_cast<std::uint16_t>(in.bits(2));
  const std::uint8_t ds = in.u8(), nb = in.u8();
  const bool good_l = ls % 16 != 15, large = large_allowed && nb >= 240;
  const double small_l = good_l ? 1 + (ls >> 4) % ((ls & 8) ? 4000 : 60) : bad_mant_lengths[(ls >> 4) % 6];
  const double L = large && good_l ? large_mant_length(nb % 4, ls, small_l) : small_l;
  std::vector<double> q;
  std::string shown;
  if (large) {
    long_vector v = draw_long_vector(in, nb / 4 % 4, L);
    q.swap(v.q);
    shown = v.shown;
  } else {
    for (int k = 0; k < 1 + nb % 16; k++) q.push_back(draw_value(in));
    shown = hex_row(q);
  }
  const bool good_n = q.size() <= static_cast<std::size_t>(max_segments);
  const bool with_digits = ds >= 96, good_d = !with_digits || ds % 16 < 14;
  const int most = most_digits(q.size());
  double digits = ds % 16 == 14 ? 0 : ds % 16 == 15 ? most + 1.0 : digit_counts[ds % 16];
  if (large && with_digits && good_d) digits = large_digits(in, ds / 16 % 4, most);
  finding_text f{"", "quorv2str(" + shown + ", " + number(L) + (with_digits ? ", " + number(digits) : "") + ")"};
  std::vector<mxArray *> inputs{host::make_row(q), host::make_scalar(L)};
  if (with_digits) inputs.push_back(host::make_scalar(digits));
  const text_call r = quorv2str_of(inputs);
  if (r.failed && r.error == host::out_of_memory_message) return f;
  const std::string mant_error = "mant_length must be a whole number from 1 to 1073741823";
  if (!good_n || !good_l || !good_d) {
    // Which bad input is named first is the call's choice.
    const bool named = (!good_n && r.error == length_error()) || (!good_l && r.error == mant_error) ||
                       (!good_d && r.error == digits_error(q.size()));
    if (!r.failed || !named) f.what = "not a settings error: " + (r.failed ? r.error : r.text);
    return f;
  }
  const long long l = static_cast<long long>(L);
  const std::string special = non_finite_text(q);
  if (!special.empty()) {
    if (r.failed || r.text != special) f.what = "not " + special + " but " + (r.failed ? r.error : r.text);
  } else {
    f.what = with_digits ? check_rounded(q, l, static_cast<int>(digits), r) : check_exact(q, l, r);
  }
  return f;
}

}  // namespace fuzz
