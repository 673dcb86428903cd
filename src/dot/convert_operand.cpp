// Operand rows as word numbers: each row's exact value, once, shifted so
// that its scale is a multiple of 64 and cut into words.
#include "dot/word_number.h"
#include "ops/operand_rows.h"

namespace {

// floor(p / 64), for either sign.
std::int32_t word_of(std::int64_t p) {
  return static_cast<std::int32_t>(p >= 0 ? p / 64 : -((-p + 63) / 64));
}

// The finite row t as a word number appended to out's words.
word_number convert_row(const row_terms &t, word_operand *out) {
  word_number w{out->words.size(), 0, 0, static_cast<unsigned char>(t.kind), false};
  if (t.kind != value_finite || t.count == 0) return w;
  big_int a;
  std::int64_t base;
  row_value(t, &a, &base);
  if (a.is_zero()) return w;
  w.negative = a < 0;
  if (w.negative) a = -a;
  w.low = word_of(base);
  a <<= static_cast<unsigned>(base - 64 * static_cast<std::int64_t>(w.low));
  const std::int64_t n = (bit_length(a) + 63) / 64;
  std::int64_t skip = 0;  // low words that are zero
  while (bit_field(a, static_cast<std::uint64_t>(64 * skip), 64) == 0) skip++;
  for (std::int64_t k = skip; k < n; k++)
    out->words.push_back(bit_field(a, static_cast<std::uint64_t>(64 * k), 64));
  w.low += static_cast<std::int32_t>(skip);
  w.count = static_cast<std::int32_t>(n - skip);
  return w;
}

// Every nonzero number made `most` words long, zero words on top, so that
// the products' loops run the same counts throughout a call, which the
// processor then predicts: with counts that vary at random, mispredicted
// branches cost more than the products. Number t of the result is number
// t of x, or, with rows > 0, number (t % cols) * rows + t / cols: x as a
// rows-by-cols matrix made row-major, whose rows a product reads.
void pad_words(word_operand *x, std::size_t rows, std::size_t cols) {
  const std::size_t n = x->numbers.size(), most = static_cast<std::size_t>(x->most);
  big_vector<word_number> numbers(n);
  big_vector<std::uint64_t> padded(n * most, 0);
  std::size_t at = 0;
  for (std::size_t t = 0; t < n; t++) {
    word_number w = x->numbers[rows ? (t % cols) * rows + t / cols : t];
    if (w.count != 0) {
      for (std::size_t k = 0; k < static_cast<std::size_t>(w.count); k++)
        padded[at + k] = x->words[w.offset + k];
      w.offset = at;
      w.count = x->most;
      at += most;
      if (w.low + w.count > x->top) x->top = w.low + w.count;
    }
    numbers[t] = w;
  }
  padded.resize(at);
  x->words.swap(padded);
  x->numbers.swap(numbers);
}

}  // namespace

void convert_operand(const operand &x, std::size_t rows, std::size_t cols, word_operand *out) {
  row_room room;
  make_room(x, &room);
  out->numbers.resize(x.rows);
  out->words.clear();
  out->low = INT32_MAX;
  out->top = INT32_MIN;
  out->most = 0;
  out->any_nonfinite = false;
  for (std::size_t i = 0; i < x.rows; i++) {
    const word_number w = convert_row(read_row(x, i, &room), out);
    out->numbers[i] = w;
    out->any_nonfinite = out->any_nonfinite || w.kind != value_finite;
    if (w.count == 0) continue;
    if (w.low < out->low) out->low = w.low;
    if (w.low + w.count > out->top) out->top = w.low + w.count;
    if (w.count > out->most) out->most = w.count;
  }
  pad_words(out, rows, cols);
}
