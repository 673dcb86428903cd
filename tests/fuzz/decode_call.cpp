#include <algorithm>
#include <cstdint>

#include "call_plan.h"

namespace fuzz {
namespace {

using host::mx_class;

// Double is drawn most often: only double operands and settings get far.
const mx_class class_table[] = {
    mx_class::double_, mx_class::double_, mx_class::double_, mx_class::double_,
    mx_class::double_, mx_class::single,  mx_class::int8,    mx_class::uint8,
    mx_class::int16,   mx_class::uint16,  mx_class::int32,   mx_class::uint32,
    mx_class::int64,   mx_class::uint64,  mx_class::logical, mx_class::char_,
};

const std::size_t max_elements = 64;

// Product of the nonzero dimensions, saturating at SIZE_MAX.
std::size_t nonzero_product(const std::vector<std::size_t> &dims) {
  std::size_t p = 1;
  for (std::size_t d : dims)
    if (d != 0) p = p > SIZE_MAX / d ? SIZE_MAX : p * d;
  return p;
}

bool has_zero(const std::vector<std::size_t> &dims) {
  for (std::size_t d : dims)
    if (d == 0) return true;
  return false;
}

// How wide an empty array may be: 2^40 elements counted without its zero
// dimension, or half what a 32-bit size_t holds.
const std::size_t wide_limit =
    static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{1} << 40, SIZE_MAX / 2));

// A dimension of 0 to 64, or with wide set a power of two up to 2^39 (it
// survives only beside a zero dimension, in an empty array).
std::size_t draw_dim(byte_reader &in, bool wide) {
  const std::uint8_t v = in.u8();
  if (wide && (v & 0x80))
    return static_cast<std::size_t>(std::min<std::uint64_t>(std::uint64_t{1} << (v % 40), wide_limit));
  return v % 65;
}

// Shrinks trailing dimensions to 1 until at most 64 elements remain; an
// empty array may be wide, as long as the host can count its elements.
void bound_dims(std::vector<std::size_t> &dims) {
  const std::size_t limit = has_zero(dims) ? wide_limit : max_elements;
  for (std::size_t k = dims.size(); k-- > 0 && nonzero_product(dims) > limit;)
    if (dims[k] != 0) dims[k] = k == 0 ? std::min(dims[k], limit) : 1;
}

// Up to 64 stored elements in column-major order, as make_sparse takes
// them: each a few rows below the one before, or a whole column on.
void decode_sparse_entries(byte_reader &in, array_plan &a) {
  const std::size_t m = a.dims[0], n = a.dims[1];
  if (m == 0 || n == 0) return;
  const std::size_t cells = m > SIZE_MAX / n ? SIZE_MAX : m * n;
  const std::size_t wanted = in.u8() % (max_elements + 1);
  std::size_t index = in.u8() % 16;
  for (std::size_t k = 0; k < wanted && index < cells; k++) {
    a.rows.push_back(index % m);
    a.cols.push_back(index / m);
    a.re.push_back(draw_value(in));
    if (a.complex) a.im.push_back(draw_value(in));
    const std::uint8_t step = in.u8();
    index += step & 0x80 ? m : 1 + step % 16;
  }
}

array_plan decode_array(byte_reader &in) {
  array_plan a;
  a.cls = class_table[in.u8() % 16];
  const std::uint8_t layout = in.u8();
  const bool numeric = a.cls != mx_class::logical && a.cls != mx_class::char_;
  a.sparse = (layout & 2) && (a.cls == mx_class::double_ || a.cls == mx_class::logical);
  a.complex = (layout & 1) && numeric;
  const bool wide = layout & 0x40;
  const std::size_t ndims = a.sparse ? 2 : 1 + (layout >> 2) % 5;
  a.dims.clear();
  for (std::size_t k = 0; k < ndims; k++) a.dims.push_back(draw_dim(in, wide));
  if (a.sparse) {
    if (a.dims[1] > max_elements) a.dims[1] = max_elements;  // its column starts are stored
    // Its cells must be countable, which a wide one is not in 32 bits.
    if (a.dims[1] != 0 && a.dims[0] > (SIZE_MAX / 2) / a.dims[1])
      a.dims[0] = (SIZE_MAX / 2) / a.dims[1];
    decode_sparse_entries(in, a);
    return a;
  }
  bound_dims(a.dims);
  const std::size_t count = element_count(a);
  for (std::size_t k = 0; k < count; k++) {
    a.re.push_back(draw_value(in));
    if (a.complex) a.im.push_back(draw_value(in));
  }
  return a;
}

}  // namespace

std::size_t element_count(const array_plan &a) {
  std::size_t count = 1;
  for (std::size_t d : a.dims) count *= d;  // bounded by decode_array
  return count;
}

call_plan decode_call(byte_reader &in, bool long_trace) {
  call_plan c;
  c.nlhs = in.u8() % 5;
  const int nrhs = in.u8() % 8;
  const std::uint8_t fixups = in.u8();
  for (int k = 0; k < nrhs; k++) c.inputs.push_back(decode_array(in));
  shape_call(c, fixups, long_trace);
  return c;
}

}  // namespace fuzz
