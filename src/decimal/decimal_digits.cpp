// Big integer to decimal digits. Long numbers are split by a power of ten
// into halves written separately, which leaves most of the work to
// divisions by many-limb numbers, far cheaper a digit than dividing the
// whole number by one limb again and again.
#include <cstring>

#include "decimal/decimal.h"

static const std::uint64_t chunk = 10000000000000000000ull;  // 10^19

void write_chunk(std::uint64_t c, char *out, int count) {
  for (int i = count; i-- > 0; c /= 10) out[i] = static_cast<char>('0' + c % 10);
}

// The width digits of x < 10^width, zero-padded, written to out.
static void write_digits(const big_int &x, char *out, std::size_t width) {
  big_int q, r;
  if (width > 19 * 64) {
    const std::size_t low = width / 2;
    boost::multiprecision::divide_qr(x, power_of_ten(static_cast<std::int64_t>(low)), q, r);
    write_digits(q, out, width - low);
    write_digits(r, out + (width - low), low);
    return;
  }
  std::memset(out, '0', width);
  big_int next;
  const big_int divisor(chunk);
  q = x;
  for (std::size_t pos = width; !q.is_zero();) {
    boost::multiprecision::divide_qr(q, divisor, next, r);
    q.swap(next);
    const int count = pos < 19 ? static_cast<int>(pos) : 19;
    pos -= static_cast<std::size_t>(count);
    write_chunk(r.convert_to<std::uint64_t>(), out + pos, count);
  }
}

char *decimal_digits(const big_int &x, std::size_t *length) {
  // At least as many digits as x has.
  const std::size_t width = static_cast<std::size_t>(static_cast<double>(bit_length(x)) * 0.30103) + 2;
  char *text = static_cast<char *>(mxCalloc(width + 1, 1));
  write_digits(x, text, width);
  std::size_t lead = 0;
  while (lead + 1 < width && text[lead] == '0') lead++;
  *length = width - lead;
  std::memmove(text, text + lead, *length);
  text[*length] = '\0';
  return text;
}
