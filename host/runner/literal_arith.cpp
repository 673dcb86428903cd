// Arithmetic on literal values: products and quotients by a scalar, and
// ranges, each taken only where MATLAB and Octave give the same bits.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "literal_value.h"

namespace tools {
namespace literal_parts {
namespace {

// Ranges longer than this are refused, not built: 1:1e15 is a slip.
constexpr std::size_t max_range_elements = std::size_t{1} << 24;

[[noreturn]] void range_too_long() {
  fail("a range has at most " + std::to_string(max_range_elements) +
       " elements");
}

const char range_rounded[] =
    "the range's elements would be rounded, which MATLAB and Octave do "
    "differently: write them out, as in [0.1 0.2 0.3]";

// x + y into sum; whether the sum is exact and finite (Knuth's two-sum
// gives the rounding error exactly).
bool exact_sum(double x, double y, double &sum) {
  sum = x + y;
  double y_part = sum - x;
  double error = (x - (sum - y_part)) + (y - y_part);
  return error == 0 && std::isfinite(sum);
}

double range_operand(const value &v) {
  if (!real_double(v) || !is_scalar(v))
    fail("a range takes real double scalars");
  if (!std::isfinite(v.re[0]))
    fail("a range takes finite endpoints and step: write NaN and Inf "
         "elements out");
  return v.re[0];
}

// Whether a point x of the range's lattice lies within the tolerance that
// MATLAB and Octave give an end b that is no element (below 4 eps of the
// range's scale; 2^-44 is 64 times that): they would end the range at b.
bool near_end(double x, double b, double scale) {
  return std::fabs(x - b) <= 0x1p-44 * scale;
}

bool negative_zero(double x) { return x == 0 && std::signbit(x); }

// The elements a, a+s, ... up to b of a nonempty range, each sum exact as
// a + k*s is computed; refuses what would be rounded.
std::vector<double> range_elements(double a, double s, double b) {
  std::vector<double> out;
  double steps = 0, x;  // k*s, a + k*s
  bool steps_exact = true;
  for (;;) {
    bool exact = exact_sum(a, steps, x) && steps_exact;
    if (s > 0 ? x > b : x < b) break;
    if (!exact) fail(range_rounded);
    // Octave keeps a -0 endpoint, MATLAB's sum makes it +0.
    if (x == 0 && (negative_zero(a) || negative_zero(b)))
      fail("a range from or to -0: its zero's sign differs between MATLAB "
           "and Octave; write the elements out");
    if (out.size() == max_range_elements) range_too_long();
    out.push_back(x);
    if (x == b) return out;
    steps_exact = exact_sum(steps, s, steps);
  }
  double scale = std::fabs(a) + std::fabs(b) + std::fabs(s);
  if (near_end(out.back(), b, scale) || near_end(x, b, scale))
    fail(range_rounded);
  return out;
}

}  // namespace

// S*X, X*S and X/S, each element one IEEE double operation as in MATLAB and
// Octave. Of two NaNs the product keeps either one's bits, as the compiled
// code has it, so no such product is made.
value scaled(const value &x, const value &y, char op) {
  if (!real_double(x) || !real_double(y))
    fail(std::string(1, op) + " takes real, full double values");
  if (op == '/' && !is_scalar(y))
    fail("/ takes a scalar divisor: a matrix division is not taken");
  if (!is_scalar(x) && !is_scalar(y))
    fail("* takes a scalar on one side: a matrix product is not taken");
  bool scalar_first = is_scalar(x) && !is_scalar(y);
  double factor = scalar_first ? x.re[0] : y.re[0];
  value v = scalar_first ? y : x;
  for (double &e : v.re) {
    if (std::isnan(e) && std::isnan(factor))
      fail(std::string(1, op) + " of two NaNs: which NaN it keeps is not fixed");
    e = op == '/' ? e / factor : scalar_first ? factor * e : e * factor;
  }
  return v;
}

// a:s:b, taken only where MATLAB's and Octave's ways of computing it agree:
// every k*s and a + k*s exact, the end clear of their tolerance, and a + b
// finite (MATLAB takes a middle element as (a+b)/2). Empty is 1-by-0.
value make_range(const value &first, const value &step, const value &last) {
  double a = range_operand(first), s = range_operand(step),
         b = range_operand(last);
  value v;
  v.dims = {1, 0};
  if (s == 0 || (s > 0 && a > b) || (s < 0 && a < b)) return v;
  // An estimate first, so that 1:1e15 is refused without counting.
  if (std::fabs(b / s - a / s) > max_range_elements) range_too_long();
  v.re = range_elements(a, s, b);
  if (!std::isfinite(a + v.re.back())) fail(range_rounded);
  v.dims[1] = v.re.size();
  return v;
}

}  // namespace literal_parts
}  // namespace tools
