// The part of the table that sets quorvdot's matrix product against MPFR's.
#include <string>

#include "results.h"
#include "table_format.h"

namespace bench {

// Prints one row per listed case, looking up our time and MPFR's under the same arguments and
// deriving milliseconds, their ratio and a cost per product. A case that did not run keeps its
// row, with n/a for its times.
void results::dot(std::ostream &out) const {
  out << "### Matrix products\n\n"
         "`quorvdot` multiplying two n-by-n matrices of numbers in normal form, one whole "
         "call through `host::call`, against MPFR making the same correctly rounded "
         "entries: operands set once, each entry's n products exact and summed with one "
         "rounding (`mpfr_sum`). Goal: the 200-by-200 product at 110 bits in well under "
         "0.5 s on one thread.\n\n"
      << "| bits | n | ours ms | MPFR ms | ours / MPFR | ours ns/product |\n"
      << "|---:|---:|---:|---:|---:|---:|\n";
  // Each case is mant_length, elem_count and n; the first two multiply to the bits shown.
  const int cases[][3] = {{22, 5, 10}, {22, 5, 50}, {22, 5, 200}, {22, 10, 50}, {32, 64, 50}};
  for (const auto &c : cases) {
    const std::string args =
        "/" + std::to_string(c[0]) + "/" + std::to_string(c[1]) + "/" + std::to_string(c[2]);
    const double ours = ns("dot_ours" + args), peer = ns("dot_mpfr" + args);
    // n * n entries of n products each: n = 200 makes 8,000,000, so a call of 0.4 s costs 50 ns a
    // product.
    const double products = static_cast<double>(c[2]) * c[2] * c[2];
    out << "| " << c[0] * c[1] << " | " << c[2] << " | " << num(ours / 1e6) << " | "
        << num(peer / 1e6) << " | " << ratio(ours / peer) << " | " << num(ours / products)
        << " |\n";
  }
  out << "\n";
}

}  // namespace bench
