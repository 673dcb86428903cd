// The value side: quorv2str of drawn segments against MPFR's exact and
// rounded conversions, and the exact text read back by str2quorv.
#include <cmath>

#include "decimal_fuzz.h"
#include "mpfr_reference.h"

namespace fuzz {
namespace {

const double bad_mant_lengths[] = {0, 1073741824, 22.5, NAN, -3, INFINITY};
const double digit_counts[] = {1, 2, 3, 5, 10, 16, 17, 18, 20, 30, 50, 100, 300, 1000, 0, 1000001};

std::string describe_q(const std::vector<double> &q, double L, double digits) {
  std::string s = "quorv2str([";
  char buf[40];
  for (double x : q) {
    std::snprintf(buf, sizeof buf, " %a", x);
    s += buf;
  }
  std::snprintf(buf, sizeof buf, " ], %.17g, %.17g)", L, digits);
  return s + buf;
}

// str2quorv at 53 bits reads the exact text back into as many segments as
// its value spans, and quorv2str writes the same text again.
std::string read_back(const std::vector<double> &q, long long L, const std::string &text) {
  big_float x(2);
  exact_value(q, L, x);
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

}  // namespace

finding_text fuzz_quorv2str(byte_reader &in) {
  const std::uint16_t ls = static_cast<std::uint16_t>(in.bits(2));
  const std::uint8_t ds = in.u8();
  const int n = 1 + in.u8() % 16;
  const bool good_l = ls % 16 != 15;
  const double L = good_l ? 1 + (ls >> 4) % ((ls & 8) ? 4000 : 60) : bad_mant_lengths[(ls >> 4) % 6];
  const bool with_digits = ds >= 96;
  const double digits = digit_counts[ds % 16];
  const bool good_d = !with_digits || ds % 16 < 14;
  std::vector<double> q;
  for (int k = 0; k < n; k++) q.push_back(draw_value(in));
  finding_text f{"", describe_q(q, L, with_digits ? digits : -1)};
  std::vector<mxArray *> inputs{host::make_row(q), host::make_scalar(L)};
  if (with_digits) inputs.push_back(host::make_scalar(digits));
  const text_call r = quorv2str_of(inputs);
  if (r.failed && r.error == host::out_of_memory_message) return f;
  const std::string mant_error = "mant_length must be a whole number from 1 to 1073741823";
  const std::string digits_error = "digits must be a whole number from 1 to 1000000";
  if (!good_l || !good_d) {
    if (!r.failed || !((!good_l && r.error == mant_error) || (!good_d && r.error == digits_error)))
      f.what = "not a settings error: " + r.error;
    return f;
  }
  if (r.failed) {
    f.what = "refused: " + r.error;  // every exact text here is far below 10^6 characters
    return f;
  }
  if (!r.char_row) {
    f.what = "not a char row";
    return f;
  }
  const long long l = static_cast<long long>(L);
  const std::string want = with_digits ? expected_rounded(q, l, static_cast<int>(digits)) : expected_exact(q, l);
  if (r.text != want) f.what = "not MPFR's " + want + " but " + r.text;
  else if (!with_digits && non_finite_text(q).empty()) f.what = read_back(q, l, r.text);
  return f;
}

}  // namespace fuzz
