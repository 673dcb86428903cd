// Big integer to decimal digits, 19 digits a division by one limb.
#include <cstring>

#include "decimal/decimal.h"

static const std::uint64_t chunk = 10000000000000000000ull;  // 10^19

char *decimal_digits(const big_int &x, std::size_t *length) {
  // Room for every digit, rounded up to whole chunks.
  const std::size_t bound = static_cast<std::size_t>(static_cast<double>(bit_length(x)) * 0.30103) + 2;
  const std::size_t room = (bound / 19 + 1) * 19;
  char *text = static_cast<char *>(mxCalloc(room + 1, 1));
  std::size_t pos = room;
  big_int q = x, next, r;
  const big_int divisor(chunk);
  while (!q.is_zero()) {
    boost::multiprecision::divide_qr(q, divisor, next, r);
    q.swap(next);
    std::uint64_t c = r.convert_to<std::uint64_t>();
    for (int i = 0; i < 19; i++, c /= 10) text[--pos] = static_cast<char>('0' + c % 10);
  }
  while (pos < room && text[pos] == '0') pos++;
  if (pos == room) text[--pos] = '0';
  *length = room - pos;
  std::memmove(text, text + pos, *length);
  text[*length] = '\0';
  return text;
}
