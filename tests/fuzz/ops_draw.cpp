// The arithmetic harness's calls from its bytes (layout in make_corpus.sh):
// a header of the function and the sizes, then each operand's rows, each
// a kind byte and its payload.
#include <algorithm>
#include <cmath>

#include "gateway/shared/limits.h"
#include "ops/ops.h"
#include "ops_fuzz.h"

namespace fuzz {

std::vector<double> ops_operand::row(std::size_t i) const {
  std::vector<double> r(cols);
  const std::size_t at = rows == 1 ? 0 : i;
  for (std::size_t k = 0; k < cols; k++) r[k] = data[at + k * rows];
  return r;
}

namespace {

const std::size_t row_counts[] = {0, 1, 1, 2, 3, 5, 8, 64};
// quorvround's mant_length_in; 0 is the three-input form.
const long long lengths_in[] = {0, 0, 0, 0, 1, 2, 7, 22, 52, 53, 54, 64, 100, 1000, 65536, 1073741823};

// Up to 23 segments, or with a high byte and the large regime up to 1021
// (a long operand). The size's bytes are read either way, so that the
// rest of the input means the same call in both.
std::size_t draw_cols(byte_reader &in, bool large) {
  const std::uint8_t v = in.u8();
  if (v < 192) return 1 + v % 23;
  const std::size_t wide = 1 + static_cast<std::size_t>(in.u8()) * 4;
  return large ? wide : 1 + v % 23;
}

// Up to 24 segments, or with a high byte and the large regime up to 4096
// and the limit.
int draw_count(byte_reader &in, int mant_length, bool large) {
  const std::uint8_t v = in.u8();
  if (v < 224) return 1 + v % 24;
  const int most = std::min(4096, static_cast<int>(max_number_bits) / mant_length);
  const int many = 1 + static_cast<int>(in.bits(2) % static_cast<std::uint64_t>(most));
  return large ? many : 1 + v % 24;
}

// A chunk of mant_length bits: zero, all ones, one, or random bits.
std::uint64_t draw_chunk(byte_reader &in, int mant_length) {
  const std::uint64_t all = (std::uint64_t{1} << mant_length) - 1;
  switch (in.u8() % 4) {
    case 0: return 0;
    case 1: return all;
    case 2: return 1;
    default: return in.bits(7) & all;
  }
}

double chunk_value(std::uint64_t c, int scale, bool negative) {
  const double v = std::ldexp(static_cast<double>(c), scale);
  return negative ? -v : v;
}

}  // namespace

// The scale of a row: its segments' top exponent, from -1100 to 1099.
int draw_top(byte_reader &in) { return static_cast<int>(in.bits(2) % 2200) - 1100; }

// A canonical number of up to n segments, cut as str2quorv cuts it.
void canonical_row(byte_reader &in, int L, bool negative, double *row, std::size_t n) {
  const int top = std::max(draw_top(in), L - 1074);
  for (std::size_t k = 0; k < n; k++) {
    std::uint64_t c = draw_chunk(in, L);
    if (k == 0 && top > L - 1074) c |= std::uint64_t{1} << (L - 1);
    row[k] = c ? chunk_value(c, top - L, negative) : 0.0;
  }
}

namespace {

// The exponent of a row's first nonzero finite segment, less k L for its
// place k: the value's scale (0 for none).
int row_scale(const double *row, std::size_t n, int L) {
  for (std::size_t k = 0; k < n; k++)
    if (row[k] != 0 && std::isfinite(row[k])) {
      int e;
      std::frexp(row[k], &e);
      return e - L * static_cast<int>(k);
    }
  return 0;
}

// Row i of operand x (kind byte first), against a's row where it has one.
void draw_row(byte_reader &in, const ops_call &c, bool is_b, std::size_t i, double *row, std::size_t n) {
  const std::uint8_t kind = in.u8();
  const bool negative = kind & 0x80;
  const int L = c.mant_length;
  const std::vector<double> a_row = is_b && c.a.rows ? c.a.row(i % c.a.rows) : std::vector<double>{};
  for (std::size_t k = 0; k < n; k++) row[k] = 0;
  switch (kind % 6) {
    case 0: return canonical_row(in, L, negative, row, n);
    case 1:
      for (std::size_t k = 0; k < n; k++) row[k] = draw_value(in);
      return;
    case 2:  // a's row again, negated and with a drawn last segment if asked
      for (std::size_t k = 0; k < n && k < a_row.size(); k++) row[k] = negative ? -a_row[k] : a_row[k];
      if (kind & 0x40) row[n - 1] = draw_value(in);
      return;
    case 3:
      for (std::size_t k = 0; k < n; k++) row[k] = negative ? -0.0 : 0.0;
      return;
    case 4: {  // overlapping chunks of mixed signs and nearby scales
      const int top = draw_top(in);
      for (std::size_t k = 0; k < n; k++) {
        const std::uint8_t s = in.u8();
        const int width = std::min(53, L + 2);
        row[k] = chunk_value(in.bits(7) & ((std::uint64_t{1} << width) - 1), top - L + s % 5 - 2, s & 0x80);
      }
      return;
    }
    default: {
      // A tie: for b, half a unit of a's last kept bit (with a tail to
      // either side by a byte); for a, a canonical number whose chunk
      // after the kept ones is half a unit.
      const std::uint8_t tail = in.u8();
      const long long p = static_cast<long long>(L) * c.elem_count;
      if (is_b) {
        const int e = row_scale(a_row.data(), a_row.size(), L);
        row[0] = chunk_value(1, static_cast<int>(std::max<long long>(e - p - 1, -1074)), negative);
        if (n > 1 && tail % 3) row[1] = chunk_value(1, std::max(e - static_cast<int>(p) - 2, -1074), tail % 3 == 2);
        return;
      }
      canonical_row(in, L, negative, row, n);
      const std::size_t at = static_cast<std::size_t>(c.elem_count);
      const int e = row_scale(row, n, L);
      if (at < n) row[at] = chunk_value(1, e - 1, negative);
      if (at + 1 < n && tail % 3) row[at + 1] = chunk_value(1, e - L, (tail % 3 == 2) != negative);
      return;
    }
  }
}

void draw_operand(byte_reader &in, const ops_call &c, bool is_b, ops_operand *x) {
  x->data.assign(x->rows * x->cols, 0.0);
  std::vector<double> row(x->cols);
  for (std::size_t i = 0; i < x->rows; i++) {
    draw_row(in, c, is_b, i, row.data(), x->cols);
    for (std::size_t k = 0; k < x->cols; k++) x->data[i + k * x->rows] = row[k];
  }
}

}  // namespace

ops_call draw_ops_call(byte_reader &in, ref_op op, bool large) {
  ops_call c;
  c.op = op;
  c.mant_length = 1 + in.u8() % 53;
  c.elem_count = draw_count(in, c.mant_length, large);
  const std::uint8_t shape = in.u8();
  c.a.rows = row_counts[shape & 7];
  c.b.rows = row_counts[(shape >> 3) & 7];
  // Rows that differ are refused, unless bit 6 asks for one such call.
  if (!(shape & 0x40) && c.a.rows > 1 && c.b.rows > 1) c.b.rows = c.a.rows;
  c.column_option = shape & 0x80;
  c.a.cols = draw_cols(in, large);
  c.b.cols = draw_cols(in, large);
  const long long l_in = lengths_in[in.u8() % 16];
  if (c.op == ref_op::round) c.mant_length_in = l_in;
  // Rows are drawn at the mant_length they are read at.
  ops_call at_input = c;
  if (c.mant_length_in > 0) at_input.mant_length = static_cast<int>(std::min<long long>(c.mant_length_in, 53));
  draw_operand(in, at_input, false, &c.a);
  at_input.a = c.a;
  if (binary(c.op)) draw_operand(in, at_input, true, &c.b);
  return c;
}

}  // namespace fuzz
