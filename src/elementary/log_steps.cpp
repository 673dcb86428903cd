// The logarithms' table: -log(1 - 2^-j) at the working precision, worked
// out once a call and kept in its context, so that every row's argument
// is taken toward 1 by exact shift-and-subtract steps before its series.
#include "elementary/exp_log_parts.h"
#include "elementary/fixed.h"

namespace {

// -log(1 - 2^-j) = sum 2^-nj / n with w fraction bits, j >= 2, within 2
// units: at g = w + 32 bits each of the g / j terms floor(2^(g-nj) / n)
// is within a unit and those below a unit add less than 2, far below
// 2^31 units all told, so within 2 units once cut to w bits.
big_int step_log(std::int64_t j, std::int64_t w) {
  const std::int64_t g = w + 32;
  big_int p = two_to(g), sum = 0;
  for (std::uint32_t n = 1;; n++) {
    p >>= static_cast<std::uint64_t>(j);
    if (p.is_zero()) break;
    sum += p / n;
  }
  return sum >> 32;
}

}  // namespace

std::int64_t log_steps(math_context *c, std::int64_t w, std::int64_t s) {
  big_vector<big_int> &t = c->log_steps;
  const std::size_t size = static_cast<std::size_t>(s) + 2;
  if (c->log_steps_w >= w && t.size() >= size) return c->log_steps_w;
  // Whole limbs, so that rows asking a few bits apart share one table.
  const std::int64_t kw = std::max(c->log_steps_w, (w + 63) / 64 * 64);
  t.assign(std::max(size, t.size()), big_int(0));
  t[1] = ln2_fixed(c, kw);  // -log(1 - 1/2), within 2 units
  for (std::size_t j = 2; j < t.size(); j++) t[j] = step_log(static_cast<std::int64_t>(j), kw);
  c->log_steps_w = kw;
  return kw;
}
