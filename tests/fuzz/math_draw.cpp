// quorvmath's calls from the harness's bytes (layout in make_corpus.sh):
// a header of the function, the sizes and the row counts, then each
// operand's rows, each a kind byte and its payload, then K.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "decimal/mpfr_reference.h"
#include "math_fuzz.h"

namespace fuzz {
namespace {

const std::size_t row_counts[] = {1, 1, 1, 2, 3, 5, 8, 0};

// Up to 24 result segments, or with a high byte and the large regime up
// to the function's limit. Both read the same bytes, so that the rest of
// the input means the same call either way.
int draw_count(byte_reader &in, const math_function &fn, int L, bool large) {
  const std::uint8_t v = in.u8();
  if (v < 224) return 1 + v % 24;
  const std::uint64_t most = static_cast<std::uint64_t>(fn.max_bits / L);
  const int many = 1 + static_cast<int>(in.bits(2) % most);
  return large ? many : 1 + v % 24;
}

// Up to 8 segments, or with a high byte and the large regime up to 1021,
// no more than the function reads.
std::size_t draw_cols(byte_reader &in, const math_function &fn, int L, bool large) {
  const std::uint8_t v = in.u8();
  const std::size_t most = static_cast<std::size_t>(fn.max_bits / L);
  if (v < 192) return std::min<std::size_t>(1 + v % 8, most);
  const std::size_t wide = 1 + static_cast<std::size_t>(in.u8()) * 4;
  return std::min(large ? wide : 1 + v % 8, most);
}

// Every segment of the row scaled by 2^shift (exact at these scales).
void scale_row(double *row, std::size_t n, int shift) {
  for (std::size_t k = 0; k < n; k++) row[k] = std::ldexp(row[k], shift);
}

// A canonical row (ops_draw's) moved to the scale 2^top.
void row_at(byte_reader &in, int L, bool negative, int top, double *row, std::size_t n) {
  canonical_row(in, L, negative, row, n);
  int e = 0;
  if (row[0] == 0) return;  // in the gradual-underflow zone: left there
  std::frexp(row[0], &e);
  scale_row(row, n, top - e);
}

// The nearest n segments below m pi / 4, m = 1 to 128.
void near_quarter_pi(int L, bool negative, std::uint8_t m, double *row, std::size_t n) {
  big_float x(static_cast<mpfr_prec_t>(L) * static_cast<mpfr_prec_t>(n) + 8);
  mpfr_const_pi(x.v, MPFR_RNDN);
  mpfr_mul_si(x.v, x.v, (negative ? -1 : 1) * (1 + m % 128), MPFR_RNDN);
  mpfr_div_2ui(x.v, x.v, 2, MPFR_RNDN);
  const vec q = segments_of(x, L, static_cast<int>(n));
  std::copy(q.begin(), q.end(), row);
}

// Where the exponentials and the hyperbolic functions overflow or
// underflow (exp, exp2, exp10, sinh and cosh).
const double thresholds[] = {709.782712893384,  -745.1332191019411, 1024, -1075,
                             308.2547155599167, -323.3062153431158, 710.4758600739439,
                             -708.3964185322641};

// Row i of an operand: the kind byte (bit 7 the sign, bit 6 a variant)
// and its payload.
void draw_row(byte_reader &in, int L, double *row, std::size_t n) {
  const std::uint8_t kind = in.u8();
  const bool negative = kind & 0x80, variant = kind & 0x40;
  std::fill(row, row + n, 0.0);
  switch (kind % 8) {
    case 0: return canonical_row(in, L, negative, row, n);  // any scale
    case 1:
      for (std::size_t k = 0; k < n; k++) row[k] = draw_value(in);
      return;
    case 2:  // zeros: every one -0, or a mix
      for (std::size_t k = 0; k < n; k++) row[k] = negative && (!variant || k % 2) ? -0.0 : 0.0;
      return;
    case 3: return row_at(in, L, negative, in.u8() % 25 - 12, row, n);  // ordinary
    case 4: {  // next to +-1 by 2^-s, s = 1 to 64, above or below
      const int s = 1 + in.u8() % 64;
      if (n > 1) row_at(in, L, negative != variant, L - s, row + 1, n - 1);
      row[0] = negative ? -1.0 : 1.0;
      return;
    }
    case 5: return near_quarter_pi(L, negative, in.u8(), row, n);
    case 6: {  // a whole number or one and a half, and a last bit to either side
      const double whole = static_cast<double>(static_cast<int>(in.u8()) - 128) + (variant ? 0.5 : 0.0);
      row[0] = negative ? -whole : whole;
      if (n > 1 && (kind & 0x20)) row[n - 1] = negative ? -1.0 : 1.0;
      return;
    }
    default: {  // a threshold, and L-bit chunks below 2^-L (bit 6: subtracted)
      row[0] = thresholds[in.u8() % 8];
      const std::uint64_t mask = (std::uint64_t{1} << L) - 1;
      for (std::size_t k = 1; k < n; k++)
        row[k] = std::ldexp(static_cast<double>(in.bits(7) & mask), -L) * (variant ? -1 : 1);
      return;
    }
  }
}

void draw_operand(byte_reader &in, int L, ops_operand *x) {
  x->data.assign(x->rows * x->cols, 0.0);
  std::vector<double> row(x->cols);
  for (std::size_t i = 0; i < x->rows; i++) {
    draw_row(in, L, row.data(), x->cols);
    for (std::size_t k = 0; k < x->cols; k++) x->data[i + k * x->rows] = row[k];
  }
}

// Whole numbers: small ones of either sign and zero, or from the table
// with a high byte. nthroot's stay within a 32-bit long's range, MPFR's
// for its roots.
const double large_k[] = {2147483647.0, -2147483647.0, 9007199254740991.0, -9007199254740991.0,
                          1e10,         -1100,         1100,               65536,
                          -65536,       1e15,          4611686018427387904.0, 1024,
                          -1024,        -1,            2,                  3};
double draw_k(byte_reader &in, const math_function &fn) {
  const std::uint8_t v = in.u8();
  const double k = v < 0xf0 ? static_cast<double>(v % 64) - 32 : large_k[v % 16];
  return std::strcmp(fn.name, "nthroot") == 0 ? std::max(std::min(k, 2147483647.0), -2147483647.0) : k;
}

}  // namespace

math_fuzz_call draw_math_call(byte_reader &in, bool large) {
  std::size_t count = 0;
  const math_function *table = math_functions(&count);
  math_fuzz_call c;
  c.fn = table + in.u8() % count;
  c.mant_length = 1 + in.u8() % 53;
  c.elem_count = draw_count(in, *c.fn, c.mant_length, large);
  const std::uint8_t shape = in.u8();
  const std::size_t x_cols = draw_cols(in, *c.fn, c.mant_length, large);
  const std::size_t y_cols = draw_cols(in, *c.fn, c.mant_length, large);
  if (c.fn->kind == math_constant) return c;
  c.x.rows = row_counts[shape & 7];
  c.x.cols = x_cols;
  draw_operand(in, c.mant_length, &c.x);
  // Y or K: one for every row (bit 3), or one a row.
  const std::size_t others = shape & 8 ? 1 : c.x.rows;
  if (c.fn->kind == math_binary) {
    c.y.rows = others;
    c.y.cols = y_cols;
    draw_operand(in, c.mant_length, &c.y);
  }
  if (c.fn->kind == math_integer)
    for (std::size_t i = 0; i < std::max<std::size_t>(others, 1); i++) c.k.push_back(draw_k(in, *c.fn));
  return c;
}

}  // namespace fuzz
