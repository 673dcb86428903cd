// The Quorvin number nearest to a decimal value: the value as a quotient
// close enough to round, then its nearest form (nearest_form.cpp).
#include <cmath>
#include <limits>

#include "decimal/decimal.h"

namespace {

// The significant digits of the text, as one run over its integer and
// fraction digits.
struct digit_run {
  const decimal_text *text;
  std::size_t first, count;  // leading and trailing zeros left out
};

// Digit j of the integer digits followed by the fraction digits.
char raw_digit(const decimal_text &t, std::size_t j) {
  return j < t.int_count ? t.int_digits[j] : t.frac_digits[j - t.int_count];
}

char digit_at(const digit_run &run, std::size_t j) { return raw_digit(*run.text, run.first + j); }

// Runs of up to this many digits are read one 19-digit chunk at a time,
// with no split: below it, halving does not pay.
const std::size_t direct_read_digits = 19 * 16;

// The integer the digits run[from, from + n) spell, n at most
// direct_read_digits * 2^(level + 1): the halves, split at 10^k where
// fives holds 5^k, join by one multiplication and a shift, so long runs
// cost far less than digit by digit.
void digits_value(const digit_run &run, std::size_t from, std::size_t n, const big_int *fives,
                  int level, big_int *out) {
  while (level >= 0 && n <= direct_read_digits << level) level--;
  if (level >= 0) {
    const std::size_t low = direct_read_digits << level;
    big_int high;
    digits_value(run, from, n - low, fives, level - 1, &high);
    digits_value(run, from + n - low, low, fives, level - 1, out);
    *out += (high * fives[level]) << low;
    return;
  }
  *out = 0;
  for (std::size_t j = 0; j < n;) {
    std::uint64_t chunk = 0, scale = 1;
    for (int k = 0; k < 19 && j < n; k++, j++) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(digit_at(run, from + j) - '0');
      scale *= 10;
    }
    *out *= scale;
    *out += chunk;
  }
}

// The integer the first n digits of the run spell.
void run_value(const digit_run &run, std::size_t n, big_int *out) {
  big_vector<big_int> fives;
  five_powers(direct_read_digits, static_cast<std::int64_t>(n), &fives);
  digits_value(run, 0, n, fives.data(), static_cast<int>(fives.size()) - 1, out);
}

void fill(double *out, int n, double first) { fill_form(first, n, out, 1); }

// D * 10^k as scaled, with at least ln + 2 bits in x when k < 0.
void scale_value(const big_int &d, std::int64_t k, std::int64_t ln, scaled *v) {
  if (k >= 0) {
    v->x = d * power_of_five(k);
    v->z = k;
    v->sticky = false;
    return;
  }
  scaled_quotient(d, power_of_five(-k), ln, v);
  v->z += k;
}

// The nearest Quorvin number to the text, into out.
void round_text(const decimal_text &text, int mant_length, int elem_count, double *out) {
  const double inf = std::numeric_limits<double>::infinity();
  const double sign = text.negative ? -1.0 : 1.0;
  if (text.kind == decimal_nan) return fill(out, elem_count, std::numeric_limits<double>::quiet_NaN());
  if (text.kind == decimal_inf) return fill(out, elem_count, sign * inf);

  digit_run run{&text, 0, 0};
  const std::size_t total = text.int_count + text.frac_count;
  std::size_t last = total;
  while (run.first < total && raw_digit(text, run.first) == '0') run.first++;
  while (last > run.first && raw_digit(text, last - 1) == '0') last--;
  if (run.first == total) return fill(out, elem_count, 0.0);
  run.count = last - run.first;
  // v = D * 10^k, 10^(k + count - 1) <= v < 10^(k + count).
  std::int64_t k = text.exponent - static_cast<std::int64_t>(text.frac_count) +
                   static_cast<std::int64_t>(total - last);

  const int L = mant_length;
  const std::int64_t ln = static_cast<std::int64_t>(L) * elem_count;
  const std::int64_t count = static_cast<std::int64_t>(run.count);
  if (k + count - 1 >= 309) return fill(out, elem_count, sign * inf);  // >= 2^1026
  // Below half the finest grid, 2^(L - 1074 - ln), everything rounds to 0.
  if (static_cast<double>(k + count) < static_cast<double>(L - 1075 - ln) * log10_2 - 2)
    return fill(out, elem_count, 0.0);

  // No rounding boundary has more significant digits than this, so the
  // digits beyond it only tell that the value is above the ones kept.
  const std::int64_t keep = ln + ln / 500 + 1100;
  big_int d;
  if (count > keep) {
    run_value(run, static_cast<std::size_t>(keep), &d);
    d = d * 10 + 1;
    k += count - keep - 1;
  } else {
    run_value(run, run.count, &d);
  }

  scaled v;
  scale_value(d, k, ln, &v);
  nearest_form(v, text.negative, L, elem_count, out, 1);
}

}  // namespace

conversion nearest_quorvin(const decimal_text &text, int mant_length, int elem_count,
                           double *out) {
  return guarded([&] {
    round_text(text, mant_length, elem_count, out);
    return converted;
  });
}
