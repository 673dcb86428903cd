// The format is taken apart one conversion at a time; the C library formats
// each piece, and a NaN is formatted as the infinity of its sign: the C
// library pads and signs that as glibc does a NaN, and only the letters
// "inf" then become "nan".
#include "glibc_format.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace host::detail {
namespace {

template <typename... T>
bool append(std::string &text, const char *conversion, T... values) {
  int length = std::snprintf(nullptr, 0, conversion, values...);
  if (length < 0) return false;
  std::size_t at = text.size();
  try {
    text.resize(at + static_cast<std::size_t>(length) + 1);
  } catch (...) {
    return false;
  }
  std::snprintf(&text[at], static_cast<std::size_t>(length) + 1, conversion, values...);
  text.pop_back();  // the terminating null
  return true;
}

// One conversion with its * width and precision, if any.
struct piece {
  std::string conversion;
  int stars = 0;
  int star[2] = {0, 0};

  template <typename T>
  bool put(std::string &text, T value) const {
    if (stars == 0) return append(text, conversion.c_str(), value);
    if (stars == 1) return append(text, conversion.c_str(), star[0], value);
    return append(text, conversion.c_str(), star[0], star[1], value);
  }

  template <typename T>
  bool put_floating(std::string &text, T value) const {
    if (!std::isnan(value)) return put(text, value);
    std::size_t at = text.size();
    if (!put(text, std::copysign(static_cast<T>(HUGE_VAL), value))) return false;
    std::size_t letters = text.find_first_of("iI", at);
    if (letters != std::string::npos)
      text.replace(letters, 3, text[letters] == 'i' ? "nan" : "NAN");
    return true;
  }
};

template <typename Int>
bool put_integer(std::string &text, const piece &p, const std::string &length, va_list &args) {
  using Long = std::conditional_t<std::is_signed_v<Int>, long, unsigned long>;
  using LongLong = std::conditional_t<std::is_signed_v<Int>, long long, unsigned long long>;
  using Max = std::conditional_t<std::is_signed_v<Int>, std::intmax_t, std::uintmax_t>;
  using Size = std::conditional_t<std::is_signed_v<Int>, std::ptrdiff_t, std::size_t>;
  if (length.empty() || length == "h" || length == "hh") return p.put(text, va_arg(args, Int));
  if (length == "l") return p.put(text, va_arg(args, Long));
  if (length == "ll") return p.put(text, va_arg(args, LongLong));
  if (length == "j") return p.put(text, va_arg(args, Max));
  if (length == "z" || length == "t") return p.put(text, va_arg(args, Size));
  return false;
}

bool put_one(std::string &text, const piece &p, const std::string &length, char conversion,
             va_list &args) {
  switch (conversion) {
    case 'd': case 'i':
      return put_integer<int>(text, p, length, args);
    case 'u': case 'o': case 'x': case 'X':
      return put_integer<unsigned>(text, p, length, args);
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
      if (length == "L") return p.put_floating(text, va_arg(args, long double));
      return length.empty() || length == "l" ? p.put_floating(text, va_arg(args, double))
                                             : false;
    case 'c':
      return length.empty() && p.put(text, va_arg(args, int));
    case 's':
      return length.empty() && p.put(text, va_arg(args, const char *));
    case 'p':
      return length.empty() && p.put(text, va_arg(args, void *));
    default:
      return false;
  }
}

// Skips a width or precision, taking a * from the arguments.
void skip_count(const char *&f, piece &p, va_list &args) {
  if (*f == '*') {
    p.star[p.stars++] = va_arg(args, int);
    f++;
  } else {
    f += std::strspn(f, "0123456789");
  }
}

bool format_all(std::string &text, const char *format, va_list &args) {
  try {
    const char *f = format;
    while (*f) {
      const char *percent = std::strchr(f, '%');
      if (!percent) percent = f + std::strlen(f);
      text.append(f, percent);
      f = percent;
      if (!*f) break;
      if (f[1] == '%') {
        text += '%';
        f += 2;
        continue;
      }
      piece p;
      const char *start = f++;
      f += std::strspn(f, "-+ #0");
      skip_count(f, p, args);
      if (*f == '.') {
        f++;
        skip_count(f, p, args);
      }
      const char *length_start = f;
      f += std::strspn(f, "hljztL");
      std::string length(length_start, f);
      char conversion = *f;
      if (!conversion) return false;
      f++;
      p.conversion.assign(start, f);
      if (!put_one(text, p, length, conversion, args)) return false;
    }
    return true;
  } catch (...) {
    return false;  // no memory
  }
}

}  // namespace

bool format_like_glibc(std::string &text, const char *format, va_list args) {
  // A copy the helpers can share by reference: a va_list parameter may be
  // an array turned pointer, which a va_list & does not bind to.
  va_list copy;
  va_copy(copy, args);
  bool ok = format_all(text, format, copy);
  va_end(copy);
  return ok;
}

}  // namespace host::detail
