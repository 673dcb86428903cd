/*
 * Works out with MPFR the row, or for a comparison the single number, that a function should
 * return. operand_value turns each row of segments into one MPFR number, expected_result passes
 * the chosen operation to nearest_result as a callback, and expected_compare reduces the pair to a
 * sign. exact_segments goes the other way and gives tests a row for a value built in MPFR. The
 * switches over ref_op here have to stay in step with the enum.
 */
#include "ops_reference.h"

#include <cmath>
#include <cstdlib>

#include "gateway/ops/ops_gateway.h"

const char *op_name(ref_op op) {
  switch (op) {
    case ref_op::round: return "quorvround";
    case ref_op::add: return "quorvadd";
    case ref_op::sub: return "quorvsub";
    case ref_op::mul: return "quorvmul";
    case ref_op::div: return "quorvdiv";
    case ref_op::sqrt: return "quorvsqrt";
    case ref_op::cmp: return "quorvcmp";
  }
  return "?";
}

host::entry_fn entry_of(ref_op op) {
  switch (op) {
    case ref_op::round: return quorvround_function;
    case ref_op::add: return quorvadd_function;
    case ref_op::sub: return quorvsub_function;
    case ref_op::mul: return quorvmul_function;
    case ref_op::div: return quorvdiv_function;
    case ref_op::sqrt: return quorvsqrt_function;
    case ref_op::cmp: return quorvcmp_function;
  }
  return nullptr;
}

bool binary(ref_op op) { return op != ref_op::round && op != ref_op::sqrt; }

void operand_value(const vec &q, long long mant_length, big_float &out) {
  const std::string special = non_finite_text(q);
  if (special == "NaN") return mpfr_set_nan(out.v);
  if (!special.empty()) return mpfr_set_inf(out.v, special == "Inf" ? 1 : -1);
  exact_value(q, mant_length, out);
  // MPFR keeps a sign on zero and its root of -0 is -0, so the sign is cleared here for every
  // operation at once.
  if (mpfr_zero_p(out.v)) mpfr_set_zero(out.v, 1);
}

vec expected_result(ref_op op, const vec &a, const vec &b, long long mant_length_in, int mant_length,
                    int elem_count) {
  big_float x(2), y(2);
  operand_value(a, op == ref_op::round ? mant_length_in : mant_length, x);
  if (binary(op)) operand_value(b, mant_length, y);
  // MPFR's special values are IEEE's; a zero divisor is +0, so that x / 0
  // takes x's sign.
  return nearest_result(mant_length, elem_count, [&](mpfr_ptr r) {
    // Each branch returns MPFR's ternary value, whose sign tells on which side of the exact result
    // r was rounded. A comparison has no row of segments, so cmp leaves the switch and aborts.
    switch (op) {
      case ref_op::round: return mpfr_set(r, x.v, MPFR_RNDN);
      case ref_op::add: return mpfr_add(r, x.v, y.v, MPFR_RNDN);
      case ref_op::sub: return mpfr_sub(r, x.v, y.v, MPFR_RNDN);
      case ref_op::mul: return mpfr_mul(r, x.v, y.v, MPFR_RNDN);
      case ref_op::div: return mpfr_div(r, x.v, y.v, MPFR_RNDN);
      case ref_op::sqrt: return mpfr_sqrt(r, x.v, MPFR_RNDN);
      case ref_op::cmp: break;
    }
    std::abort();
  });
}

double expected_compare(const vec &a, const vec &b, long long mant_length) {
  big_float x(2), y(2);
  operand_value(a, mant_length, x);
  operand_value(b, mant_length, y);
  // mpfr_cmp returns 0 when an operand is NaN, so without this test first a NaN would count as
  // equal to anything.
  if (mpfr_nan_p(x.v) || mpfr_nan_p(y.v)) return NAN;
  const int c = mpfr_cmp(x.v, y.v);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

vec exact_segments(const big_float &x, int mant_length) {
  const long long bits = static_cast<long long>(mpfr_get_prec(x.v));
  // One segment more for the remainder of the division and one to spare: 54 bits at mant_length 53
  // ask for 1 + 2 = 3 segments.
  vec q = segments_of(x, mant_length, static_cast<int>(bits / mant_length + 2));
  big_float back(2);
  exact_value(q, mant_length, back);
  if (mpfr_cmp(back.v, x.v) != 0) std::abort();  // not a value the tests meant to make
  return q;
}
