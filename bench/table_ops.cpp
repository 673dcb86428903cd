// The part of the table that sets the arithmetic functions against MPFR.
#include <string>

#include "results.h"
#include "table_format.h"

namespace bench {

// Prints fourteen rows, seven functions at two sizes, then one line on how the cost per number of
// `quorvadd` changes with the row count.
void results::ops(std::ostream &out) const {
  out << "### Arithmetic functions\n\n"
         "Each function as one whole call through `host::call` on 10^4 numbers in normal "
         "form (mant_length 22; quorvround rounds 2N segments to N), per number, against "
         "MPFR at N * 22 bits, round to nearest, setting each operand from its doubles "
         "and then making the operation. Goals: 3× for add, sub, mul and cmp; 4× for "
         "div, sqrt and round.\n\n"
      << "| function | N | ours ns/number | MPFR ns/number | ours / MPFR | goal |\n"
      << "|---|---:|---:|---:|---:|---|\n";
  // The position in this list is part of the benchmark name and also picks the entry of `goals`.
  // Moving a name without the other two would print one function's times under another's name.
  const char *names[] = {"quorvadd",  "quorvsub",   "quorvmul", "quorvdiv",
                         "quorvsqrt", "quorvround", "quorvcmp"};
  const double goals[] = {3, 3, 3, 4, 4, 4, 3};
  for (int o = 0; o < 7; o++) {
    for (int n : {5, 100}) {
      // For `quorvdiv` at N = 100 this is "/3/100/10000". The last part is how many numbers one
      // call handles, hence the division by 1e4 below.
      const std::string args = "/" + std::to_string(o) + "/" + std::to_string(n) + "/10000";
      const double ours = ns("ops_ours" + args) / 1e4, peer = ns("ops_mpfr" + args) / 1e4;
      const double r = ours / peer;
      out << "| " << names[o] << " | " << n << " | " << num(ours) << " | " << num(peer) << " | "
          << ratio(r) << " | "
          << (std::isnan(r) ? not_measured() : r <= goals[o] ? "met" : "**missed**") << " |\n";
    }
  }
  out << "\n`quorvadd` per number as the rows grow (N = 5): ";
  // The 0 in the name is `quorvadd`'s index above. Each time is divided by its own row count, so a
  // flat series means the cost grows in step with the rows.
  for (int rows : {1000, 10000, 100000, 1000000}) {
    const std::string name = "ops_ours/0/5/" + std::to_string(rows);
    out << (rows == 1000 ? "" : ", ") << rows << " rows " << num(ns(name) / rows) << " ns";
  }
  out << ".\n\n";
}

}  // namespace bench
