// Decimal text: blanks, an optional sign, digits with an optional point
// (at least one digit), an optional exponent, blanks; or Inf or NaN in any
// case.
#include "decimal/decimal.h"

static bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether text[*i, end) starts with word, in any case; moves past it.
static bool take_word(const char *text, std::size_t *i, std::size_t end, const char *word) {
  std::size_t j = *i;
  for (; *word; word++, j++)
    if (j == end || (text[j] | 0x20) != *word) return false;
  *i = j;
  return true;
}

// How many digits text[*i, end) starts with; moves past them.
static std::size_t take_digits(const char *text, std::size_t *i, std::size_t end) {
  const std::size_t from = *i;
  while (*i < end && is_digit(text[*i])) (*i)++;
  return *i - from;
}

// An exponent's digits, saturating far beyond any value that matters.
static std::int64_t exponent_value(const char *digits, std::size_t n, bool negative) {
  const std::int64_t cap = 4000000000000000000ll;
  std::int64_t e = 0;
  for (std::size_t k = 0; k < n && e < cap; k++)
    e = e > cap / 10 ? cap : e * 10 + (digits[k] - '0');
  if (e > cap) e = cap;
  return negative ? -e : e;
}

// The number after the sign: digits, point, exponent.
static bool take_number(const char *text, std::size_t *i, std::size_t end, decimal_text *out) {
  out->int_digits = text + *i;
  out->int_count = take_digits(text, i, end);
  out->frac_digits = text + *i;
  out->frac_count = 0;
  if (*i < end && text[*i] == '.') {
    (*i)++;
    out->frac_digits = text + *i;
    out->frac_count = take_digits(text, i, end);
  }
  if (out->int_count + out->frac_count == 0) return false;
  if (*i < end && (text[*i] == 'e' || text[*i] == 'E')) {
    (*i)++;
    bool negative = false;
    if (*i < end && (text[*i] == '+' || text[*i] == '-')) negative = text[(*i)++] == '-';
    const char *digits = text + *i;
    const std::size_t n = take_digits(text, i, end);
    if (n == 0) return false;
    out->exponent = exponent_value(digits, n, negative);
  }
  return true;
}

bool parse_decimal(const char *text, std::size_t length, decimal_text *out) {
  *out = decimal_text{decimal_finite, false, text, 0, text, 0, 0};
  std::size_t i = 0, end = length;
  while (i < end && is_blank(text[i])) i++;
  while (end > i && is_blank(text[end - 1])) end--;
  if (i < end && (text[i] == '+' || text[i] == '-')) out->negative = text[i++] == '-';
  if (take_word(text, &i, end, "inf")) out->kind = decimal_inf;
  else if (take_word(text, &i, end, "nan")) out->kind = decimal_nan;
  else if (!take_number(text, &i, end, out)) return false;
  return i == end;
}
