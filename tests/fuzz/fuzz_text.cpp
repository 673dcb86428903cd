// The text side: parse_decimal against the grammar, and str2quorv against
// MPFR's nearest number, strtod, and its own round trip.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "decimal/decimal.h"
#include "decimal_fuzz.h"
#include "mpfr_reference.h"

namespace fuzz {
namespace {

bool is_blank(char c) { return std::strchr(" \t\n\r\v\f", c) && c != '\0'; }

std::string trimmed(const std::string &t) {
  std::size_t b = 0, e = t.size();
  while (b < e && is_blank(t[b])) b++;
  while (e > b && is_blank(t[e - 1])) e--;
  return t.substr(b, e - b);
}

// The exponent the text states, saturated as parse_decimal saturates it.
std::int64_t stated_exponent(const std::string &number) {
  const std::size_t e = number.find_first_of("eE");
  if (e == std::string::npos) return 0;
  std::size_t i = e + 1;
  const bool negative = number[i] == '-';
  if (number[i] == '+' || number[i] == '-') i++;
  const std::int64_t cap = 4000000000000000000ll;
  std::int64_t v = 0;
  for (; i < number.size(); i++) v = v > cap / 10 ? cap : std::min(cap, v * 10 + (number[i] - '0'));
  return negative ? -v : v;
}

bool all_digits(const char *p, std::size_t n) {
  for (std::size_t k = 0; k < n; k++)
    if (p[k] < '0' || p[k] > '9') return false;
  return true;
}

// Bit for bit, but a zero segment of a negative number may be either zero.
bool same_quorvin(const std::vector<double> &got, const std::vector<double> &want) {
  if (got.size() != want.size()) return false;
  bool negative = false;
  for (double x : want) negative = negative || (x != 0 && std::signbit(x));
  for (std::size_t k = 0; k < got.size(); k++) {
    if (std::isnan(got[k]) && std::isnan(want[k])) continue;
    if (negative && got[k] == 0 && want[k] == 0) continue;
    if (std::memcmp(&got[k], &want[k], sizeof(double)) != 0) return false;
  }
  return true;
}

const double bad_mant_lengths[] = {0, 54, 22.5, NAN, -1, INFINITY};

// A refused elem_count, most + 1 the smallest too large.
double bad_count(std::uint8_t b, int most) {
  const double bad[] = {0, most + 1.0, 2.5, NAN};
  return bad[b % 4];
}

std::string finite_checks(const std::string &text, int L, int N, const std::vector<double> &q) {
  const std::string number = trimmed(text);
  const std::vector<double> want = expected_nearest(number, L, N);
  if (!same_quorvin(q, want)) return "not the nearest Quorvin number";
  if (L == 53 && N == 1) {
    const double d = std::strtod(number.c_str(), nullptr);
    if (!same_quorvin(q, {d == 0 ? 0.0 : d})) return "not strtod's double";
  }
  if (!std::isfinite(q[0])) return "";
  // Its exact text, where not too long for quorv2str, reads back to the
  // same number.
  const text_call exact = quorv2str_of({host::make_row(q), host::make_scalar(L)});
  if (exact.failed && exact.error.rfind("The exact value has at least ", 0) == 0) return "";
  if (exact.failed) return "quorv2str of the result failed: " + exact.error;
  const quorv_call back = str2quorv_of({char_row(exact.text), host::make_scalar(L), host::make_scalar(N)});
  if (back.failed || !same_quorvin(back.values, q)) return "the round trip through " + exact.text.substr(0, 200) + " changed it";
  return "";
}

}  // namespace

finding_text fuzz_parser(byte_reader &in) {
  const std::string text = rest_of(in);
  // A block of exactly the text's size, so that a read past it is caught.
  char *copy = static_cast<char *>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.data(), text.size());
  decimal_text d;
  const bool parsed = parse_decimal(copy, text.size(), &d);
  finding_text f{"", "parse_decimal('" + escaped(text) + "')"};
  const std::string number = trimmed(text);
  if (parsed != grammar_accepts(text)) {
    f.what = parsed ? "parsed a text outside the grammar" : "refused a text of the grammar";
  } else if (parsed && d.negative != (number[0] == '-')) {
    f.what = "wrong sign";
  } else if (parsed && d.kind == decimal_finite) {
    const char *end = copy + text.size();
    const bool int_inside = d.int_count == 0 || (d.int_digits >= copy && d.int_digits + d.int_count <= end);
    const bool frac_inside = d.frac_count == 0 || (d.frac_digits >= copy && d.frac_digits + d.frac_count <= end);
    if (!int_inside || !frac_inside || !all_digits(d.int_digits, d.int_count) ||
        !all_digits(d.frac_digits, d.frac_count))
      f.what = "digits outside the text";
    else if (d.exponent != stated_exponent(number))
      f.what = "wrong exponent " + std::to_string(d.exponent);
  } else if (parsed && (d.kind == decimal_inf) != (number.find_first_of("iI") != std::string::npos)) {
    f.what = "Inf and NaN mixed up";
  }
  std::free(copy);
  return f;
}

// Header L N: mant_length 1 + L%53 (L >= 240 a bad one); elem_count
// 1 + N%24, N >= 240 a bad one, and where the large regime is allowed
// 224 <= N < 240 takes it: N%4 picks the count (large_count), N/4%4 the
// run put in the text (with_run).
finding_text fuzz_str2quorv(byte_reader &in, bool large_allowed) {
  const std::uint8_t lb = in.u8(), nb = in.u8();
  const bool good_l = lb < 240, good_n = nb < 240, large = large_allowed && good_n && nb >= 224;
  const double L = good_l ? 1 + lb % 53 : bad_mant_lengths[lb % 6];
  const int l_or_1 = good_l ? static_cast<int>(L) : 1, most = most_count(l_or_1);
  const double N = !good_n ? bad_count(nb, most) : large ? large_count(in, nb % 4, most) : 1 + nb % 24;
  long_text t;
  if (large) {
    t = with_run(in, nb / 4 % 4);
  } else {
    t.text = rest_of(in);
    t.shown = "'" + escaped(t.text) + "'";
  }
  const std::string &text = t.text;
  finding_text f{"", "str2quorv(" + t.shown + ", " + std::to_string(L) + ", " + std::to_string(N) + ")"};
  const quorv_call r = str2quorv_of({char_row(text), host::make_scalar(L), host::make_scalar(N)});
  const std::string mant_error = "mant_length must be a whole number from 1 to 53";
  const bool grammar = grammar_accepts(text);
  if (r.failed && r.error == host::out_of_memory_message) return f;
  if (!good_l || !good_n) {
    // Which bad input is named first is the call's choice.
    const bool named = (!good_l && r.error == mant_error) || (!good_n && r.error == count_error(l_or_1)) ||
                       (!grammar && r.error == refusal_of(text));
    if (!r.failed || !named) f.what = "not a settings error: " + r.error;
    return f;
  }
  if (!grammar) {
    if (!r.failed) f.what = "a text outside the grammar was read";
    else if (r.error != refusal_of(text)) f.what = "wrong refusal: " + r.error;
    return f;
  }
  const int l = static_cast<int>(L), n = static_cast<int>(N);
  if (r.failed) {
    f.what = "a number was refused: " + r.error;
  } else if (!r.row_of_doubles || r.values.size() != static_cast<std::size_t>(n)) {
    f.what = "not a 1-by-elem_count double row";
  } else {
    std::string word = trimmed(text);
    if (word[0] == '+' || word[0] == '-') word = word.substr(1);
    for (char &c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word == "inf" || word == "nan") {
      const bool nan = word == "nan";
      std::vector<double> want(static_cast<std::size_t>(n), 0.0);
      want[0] = nan ? NAN : trimmed(text)[0] == '-' ? -INFINITY : INFINITY;
      if (!same_quorvin(r.values, want)) f.what = "wrong Inf or NaN";
    } else {
      f.what = finite_checks(text, l, n, r.values);
    }
  }
  return f;
}

}  // namespace fuzz
