// The part of the table that sets quorvmath's functions against MPFR's.
#include <cstring>
#include <string>

#include "elementary/elementary.h"
#include "operands.h"
#include "results.h"
#include "table_format.h"

namespace bench {
namespace {

// The goal for ours / MPFR's: 2x for the five most used functions up to
// 220 bits, 3x for the rest and at 2048 bits.
double math_goal(const char *name, int bits) {
  const char *first[] = {"exp", "log", "sin", "cos", "atan"};
  // The list is searched in the low range alone: exp at 110 bits matches and returns 2, while exp
  // at 2048 bits skips the loop and returns 3.
  if (bits <= 220)
    for (const char *f : first)
      if (std::strcmp(f, name) == 0) return 2;
  return 3;
}

}  // namespace

void results::math(std::ostream &out) const {
  out << "### Elementary functions\n\n"
         "`quorvmath(F, X [, Y | K], L, N)` as one whole call through `host::call` on 1000 "
         "random rows of ordinary size in F's domain, per number, against MPFR's same "
         "function at L * N bits, round to nearest, on the same rows set as `mpfr_t` "
         "before the clock starts (a constant is one number a call; MPFR's cache of "
         "constants is freed before each). Goals: 2× for exp, log, sin, cos and atan up to "
         "220 bits, 3× for the rest and at 2048 bits.\n\n"
      << "| function | bits (L, N) | ours ns/number | MPFR ns/number | ours / MPFR | goal |\n"
      << "|---|---:|---:|---:|---:|---|\n";
  std::size_t count = 0;
  // The call has to come before the loop, because it sets the count that bounds it.
  const math_function *fns = math_functions(&count);
  for (std::size_t f = 0; f < count; f++) {
    for (const auto &size : math_sizes()) {
      const int bits = size.first * size.second;
      // The function's index in fns, not its name, goes into the benchmark's name, so the
      // benchmarks must number the functions in this same order.
      const std::string args =
          "/" + std::to_string(f) + "/" + std::to_string(size.first) + "/" + std::to_string(size.second);
      // Both times are per call and share the count from our run: 250,000 ns over 1000 numbers is
      // 250 ns each. Without our run MPFR's column is n/a too.
      const double numbers = counter("math_ours" + args, "numbers");
      const double ours = ns("math_ours" + args) / numbers, peer = ns("math_mpfr" + args) / numbers;
      // The count cancels out of r, which is judged unrounded against the goal.
      const double r = ours / peer, goal = math_goal(fns[f].name, bits);
      out << "| " << fns[f].name << " | " << bits << " (" << size.first << ", " << size.second
          << ") | " << num(ours) << " | " << num(peer) << " | " << ratio(r) << " | "
          << (std::isnan(r) ? not_measured() : r <= goal ? "met" : "**missed**") << " " << goal
          << "× |\n";
    }
  }
  out << "\n";
}

}  // namespace bench
