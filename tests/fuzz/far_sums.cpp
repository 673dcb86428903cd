// The far-segment kind of quorvsum's harness: operands whose segments mix
// zeros, subnormals, tiny and huge values, which put a raw sum's segments
// far from normal form. A call must give what the stages give, or, where
// they lose a finite raw sum to an infinity or a NaN, the raw sum's exact
// value rounded once, as MPFR rounds it.
#include "far_sums.h"

#include <cmath>

#include "arith/sum.h"
#include "gateway/shared/mex_api.h"
#include "mpfr_reference.h"

namespace fuzz {
namespace {

// A segment of one of the far kinds, of either sign.
double far_segment(byte_reader &in) {
  const std::uint8_t kind = in.u8();
  const double sign = kind & 0x80 ? -1.0 : 1.0;
  const double fraction = 1.0 + std::ldexp(static_cast<double>(in.bits(6)), -48);
  switch ((kind & 0x7f) % 6) {
    case 0: return sign * 0.0;
    case 1: return sign * std::ldexp(static_cast<double>(in.bits(7) & 0xfffffffffffffu) + 1, -1074);
    case 2: return sign * std::ldexp(fraction, -1022 + in.u8() % 123);
    case 3: return sign * std::ldexp(fraction, 900 + in.u8() % 124);
    case 4: return sign * std::ldexp(fraction, static_cast<int>(in.u8() % 121) - 60);
    default: return sign * std::ldexp(fraction, static_cast<int>(in.bits(2) % 2046) - 1022);
  }
}

double *vector_storage(void *v, int len) {
  std::vector<double> *sum = static_cast<std::vector<double> *>(v);
  sum->assign(static_cast<std::size_t>(len) + 1, 0.0);
  return sum->data();
}

// What the call must return: the stages' result, or the raw sum rounded
// once where they lose it (segment 0 not finite, and the rest not the
// zeros an overflow leaves).
vec expected_sum(const vec &a, const vec &b, int mant_length) {
  vec raw;
  const int count = raw_add(silent_tracer{}, a.data(), b.data(), static_cast<int>(a.size()),
                            mant_length, {vector_storage, &raw});
  vec stages = raw;
  normalize(silent_tracer{}, stages.data(), count, mant_length);
  raw.resize(static_cast<std::size_t>(count));
  bool lost = non_finite_text(raw).empty() && !std::isfinite(stages[0]);
  if (lost) {
    lost = false;
    for (std::size_t i = 1; i < stages.size(); i++) lost = lost || stages[i] != 0.0;
  }
  if (!lost) return stages;
  big_float x(2);
  exact_value(raw, mant_length, x);
  return nearest_result(mant_length, count + 1, [&x](mpfr_ptr r) { return mpfr_set(r, x.v, MPFR_RNDN); });
}

}  // namespace

bool far_kind(const std::uint8_t *data, std::size_t size) { return size > 0 && data[0] >= 0xf0; }

std::string check_far_sum(byte_reader &in) {
  const int mant_length = 1 + in.u8() % 53, n = 1 + in.u8() % 6;
  const std::uint8_t trace = in.u8();
  const int display = trace % 8 == 0 ? 1 + trace / 8 % 3 : 0;
  vec a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n));
  for (double &x : a) x = far_segment(in);
  for (double &x : b) x = far_segment(in);
  std::vector<mxArray *> inputs{host::make_row(a), host::make_row(b), host::make_scalar(mant_length),
                                host::make_scalar(n), host::make_scalar(display)};
  const std::size_t blocks = host::live_blocks();
  const host::call_record r = host::call(mexFunction, 1, {inputs.begin(), inputs.end()},
                                         host::sink::discard);
  std::string wrong;
  if (r.failed) wrong = "the call failed: " + r.error;
  else if (!same_bits(host::doubles_of(r.outputs[0]), expected_sum(a, b, mant_length)))
    wrong = "not the stages' result, nor the lost sum rounded once: " +
            hex_row(host::doubles_of(r.outputs[0]));
  for (mxArray *o : r.outputs) host::destroy_array(o);
  if (wrong.empty() && host::live_blocks() != blocks) wrong = "the call left a block behind";
  for (mxArray *i : inputs) host::destroy_array(i);
  if (!wrong.empty())
    wrong += "\n  a " + hex_row(a) + "\n  b " + hex_row(b) + "\n  mant_length " +
             std::to_string(mant_length) + ", display " + std::to_string(display) + "\n";
  return wrong;
}

}  // namespace fuzz
