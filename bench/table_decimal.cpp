// The part of the table that sets quorv2str and str2quorv against MPFR's
// conversions.
#include <cmath>
#include <string>

#include "results.h"
#include "table_format.h"

namespace bench {

// Writes a row for each direction, precision and text form that has a counterpart, setting our
// whole-call time against MPFR's. Nested loops join the direction's prefix, N and the form's
// argument into two benchmark names, and the ratios and the verdict follow from the two times.
// Nothing is carried from one row to the next.
void results::decimal(std::ostream &out) const {
  out << "### Decimal conversions\n\n"
      << "`quorv2str` and `str2quorv` as whole calls through `host::call` (inputs made "
         "once, the output freed each time), against `mpfr_get_str` and `mpfr_set_str` at "
         "the same precision, N * 22 bits, on a normal-form number. Forms: the exact "
         "value (MPFR asked for as many digits), 17 significant digits, and the full "
         "precision's digits (`mpfr_get_str_ndigits`), and the shortest text that reads back "
         "(against MPFR's full precision); `str2quorv` and `mpfr_set_str` "
         "read the text of that form. Net is ours less the `host::call` floor of the "
         "whole-call table: "
      << num(ns("host_call_floor")) << " ns. The issue's goal is 3× at most.\n\n"
      << "| conversion | N | form | digits | ours ns | ours net ns | MPFR ns | ours / MPFR "
         "| net / MPFR | 3× goal (net) |\n"
      << "|---|---:|---|---:|---:|---:|---:|---:|---:|---|\n";
  const struct {
    const char *label, *ours, *peer;
  } kinds[] = {{"to text", "decimal_quorv2str", "decimal_mpfr_get_str"},
               {"from text", "decimal_str2quorv", "decimal_mpfr_set_str"}};
  // arg ends our benchmark's name and peer_arg MPFR's. They differ for the shortest form alone: at
  // N = 5, decimal_quorv2str/5/-2 is set against decimal_mpfr_get_str/5/-1.
  const struct {
    const char *arg, *label, *peer_arg;
  } forms[] = {{"0", "exact", "0"},
               {"17", "17 digits", "17"},
               {"-1", "full precision", "-1"},
               {"-2", "shortest", "-1"}};
  for (const auto &k : kinds) {
    for (int n : {5, 1000}) {
      for (const auto &f : forms) {
        if (k.peer == kinds[1].peer && f.arg != f.peer_arg) continue;  // no text to read
        const std::string args = "/" + std::to_string(n) + "/" + f.arg;
        const std::string peer_args = "/" + std::to_string(n) + "/" + f.peer_arg;
        const double ours = ns(k.ours + args), peer = ns(k.peer + peer_args);
        const double net = ours - ns("host_call_floor");
        // The digit count comes from the mpfr_get_str run even in the from-text rows, which show
        // n/a here if that run was filtered out.
        const double digits = counter(std::string("decimal_mpfr_get_str") + peer_args, "digits");
        // The NaN tests come first because a NaN has no value as a long, and because NaN <= 3 is
        // false and would print as a miss. The verdict uses the unrounded ratio, so 3.004 prints
        // as 3.00× and still misses.
        out << "| " << k.label << " | " << n << " | " << f.label << " | "
            << (std::isnan(digits) ? not_measured() : std::to_string(static_cast<long>(digits)))
            << " | " << num(ours) << " | " << num(net) << " | " << num(peer) << " | "
            << ratio(ours / peer) << " | " << ratio(net / peer) << " | "
            << (std::isnan(net / peer) ? not_measured() : net / peer <= 3 ? "met" : "**missed**")
            << " |\n";
      }
    }
  }
  out << "\n";
}

}  // namespace bench
