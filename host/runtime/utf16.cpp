// Char data between MATLAB's 16-bit code units and the UTF-8 bytes of C
// strings. Each direction is a length pass and a writing pass over raw
// arrays, so that the mx calls can size one block and fill it without
// objects that a call's end would skip.
#include <string>
#include <vector>

#include "internal.h"

namespace host::detail {
namespace {

constexpr std::uint32_t replacement = 0xFFFD;

bool is_high(std::uint32_t u) { return u >= 0xD800 && u < 0xDC00; }
bool is_low(std::uint32_t u) { return u >= 0xDC00 && u < 0xE000; }

// The character at units[k] (of count), and how many units it takes.
std::uint32_t unit_char(const std::uint16_t *units, std::size_t count,
                        std::size_t k, std::size_t &taken) {
  const std::uint32_t u = units[k];
  taken = 1;
  if (is_high(u) && k + 1 < count && is_low(units[k + 1])) {
    taken = 2;
    return 0x10000 + ((u - 0xD800) << 10) + (units[k + 1] - 0xDC00);
  }
  return is_high(u) || is_low(u) ? replacement : u;
}

std::size_t utf8_bytes(std::uint32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Writes c as UTF-8 at out; returns the byte after it.
char *put_utf8(std::uint32_t c, char *out) {
  const std::size_t n = utf8_bytes(c);
  static const unsigned char lead[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  for (std::size_t k = n; k-- > 1;) {
    out[k] = static_cast<char>(0x80 | (c & 0x3F));
    c >>= 6;
  }
  out[0] = static_cast<char>(lead[n] | c);
  return out + n;
}

// The character the well-formed UTF-8 sequence at text[k] (of length)
// encodes, and its byte count; U+FFFD and one byte when the sequence is not
// well formed.
std::uint32_t utf8_char(const unsigned char *text, std::size_t length,
                        std::size_t k, std::size_t &taken) {
  const std::uint32_t b = text[k];
  taken = 1;
  if (b < 0x80) return b;
  const std::size_t n = b >= 0xC2 && b < 0xE0   ? 2
                        : b >= 0xE0 && b < 0xF0 ? 3
                        : b >= 0xF0 && b < 0xF5 ? 4
                                                : 0;  // continuation, C0, C1, F5..
  if (n == 0 || length - k < n) return replacement;
  std::uint32_t c = b & (0x7F >> n);
  for (std::size_t i = 1; i < n; i++) {
    if ((text[k + i] & 0xC0) != 0x80) return replacement;
    c = c << 6 | (text[k + i] & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (utf8_bytes(c) != n || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
    return replacement;
  taken = n;
  return c;
}

}  // namespace

std::size_t utf8_length(const std::uint16_t *units, std::size_t count) noexcept {
  std::size_t bytes = 0;
  for (std::size_t k = 0, taken = 0; k < count; k += taken)
    bytes += utf8_bytes(unit_char(units, count, k, taken));
  return bytes;
}

void write_utf8(const std::uint16_t *units, std::size_t count,
                char *out) noexcept {
  for (std::size_t k = 0, taken = 0; k < count; k += taken)
    out = put_utf8(unit_char(units, count, k, taken), out);
}

std::size_t utf16_length(const char *text, std::size_t length) noexcept {
  const auto *bytes = reinterpret_cast<const unsigned char *>(text);
  std::size_t units = 0;
  for (std::size_t k = 0, taken = 0; k < length; k += taken)
    units += utf8_char(bytes, length, k, taken) < 0x10000 ? 1 : 2;
  return units;
}

void write_utf16(const char *text, std::size_t length,
                 std::uint16_t *out) noexcept {
  const auto *bytes = reinterpret_cast<const unsigned char *>(text);
  for (std::size_t k = 0, taken = 0; k < length; k += taken) {
    std::uint32_t c = utf8_char(bytes, length, k, taken);
    if (c < 0x10000) {
      *out++ = static_cast<std::uint16_t>(c);
    } else {
      c -= 0x10000;
      *out++ = static_cast<std::uint16_t>(0xD800 + (c >> 10));
      *out++ = static_cast<std::uint16_t>(0xDC00 + (c & 0x3FF));
    }
  }
}

}  // namespace host::detail

namespace host {

std::string utf8_from_chars(const std::vector<std::uint16_t> &units) {
  std::string out(detail::utf8_length(units.data(), units.size()), '\0');
  if (!out.empty()) detail::write_utf8(units.data(), units.size(), &out[0]);
  return out;
}

std::vector<std::uint16_t> chars_from_utf8(const std::string &text) {
  std::vector<std::uint16_t> out(detail::utf16_length(text.data(), text.size()));
  if (!out.empty()) detail::write_utf16(text.data(), text.size(), out.data());
  return out;
}

}  // namespace host
