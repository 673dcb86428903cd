// The parts of the table that set the plug-in against its host: Octave's
// loop, the cost of the trace's printing, and the team's goals.
#include <string>

#include "results.h"
#include "table_format.h"

namespace bench {
namespace {

// Compares the unrounded value, so 1.504 against a goal of 1.5 is missed although num() prints it
// as 1.50. A value equal to the goal is met unless `strict` is set. NaN goes first because a
// comparison with it is false and would read as missed.
std::string verdict(double measured, double goal, bool strict) {
  if (std::isnan(measured)) return not_measured();
  return (strict ? measured < goal : measured <= goal) ? "met" : "**missed**";
}

}  // namespace

// Gives the stored text as it stands, for the facts about the run that go into the prose. A key
// that was not recorded yields "n/a" and adds no entry to the map.
std::string results::octave_text(const std::string &key) const {
  auto it = octave_.find(key);
  return it == octave_.end() ? not_measured() : it->second;
}

void results::octave_loop(std::ostream &out) const {
  // The divisor of the last column in each row. When it is NaN that whole column prints "n/a",
  // while the times themselves still show.
  const double empty = octave("empty_mex");
  out << "### Octave\n\n"
      << "One `octave-cli` process (" << octave_text("version") << "), "
      << octave_text("iterations")
      << " iterations of each statement in a `for` loop timed with tic/toc, the fastest "
         "of "
      << octave_text("rounds")
      << " interleaved rounds. `a` and `b` are 1-by-5 overlapping operands; "
         "`empty_mex` is a MEX file of the same signature that returns a 1-by-10 "
         "zero matrix; `checks_mex` makes quorvsum's argument checks (the gateway's own "
         "code) and then returns the same; `A` and `B` are `a` and `b` repeated in 10^5 rows, "
         "and `x`, `y`, `X`, `Y` the same numbers as quorvin values (the scalar `x + y` runs a "
         "tenth of the iterations).\n\n"
      << "| statement | µs/iteration | / empty MEX |\n|---|---:|---:|\n";
  // `key` names the recorded time and `label` is the statement as printed. The loop's own cost has
  // its own row and is not taken off the others.
  const struct {
    const char *key, *label;
  } rows[] = {{"loop", "(the loop alone)"},
              {"plus", "`c = a + b;`"},
              {"empty_mex", "`r = empty_mex(a, b);`"},
              {"checks_mex", "`r = checks_mex(a, b);`"},
              {"quorvsum", "`r = quorvsum(a, b);`"},
              {"quorvadd_row", "`R = quorvadd(A, B, 22, 5);` per row of 10^5"},
              {"quorvin_plus", "`z = x + y;` on quorvin scalars of `a` and `b`"},
              {"quorvin_plus_row", "`Z = X + Y;` on quorvin columns of `A` and `B`, per element"}};
  for (const auto &row : rows) {
    // Scaled by 1e6 for the µs column: 2.5e-6 prints as 2.50, and against an empty MEX of 2e-6 the
    // ratio is 1.25×.
    const double s = octave(row.key);
    out << "| " << row.label << " | " << num(s * 1e6) << " | " << ratio(s / empty) << " |\n";
  }
  // One row of a large call against one whole small call. With 0.04 µs per row and 1 µs per call
  // this is 0.04, within the goal of 0.05.
  const double per_row = octave("quorvadd_row") / octave("quorvsum");
  out << "\nquorvadd per row / one quorvsum call: " << num(per_row) << " (goal 1/20 = 0.05: "
      << (std::isnan(per_row) ? not_measured() : per_row <= 0.05 ? "met" : "**missed**")
      << ").\n";
  // Each quotient sets the class operator against the plain function doing the same work, so it
  // shows what the quorvin wrapper adds: per element for columns, per call for scalars.
  const double columns = octave("quorvin_plus_row") / octave("quorvadd_row");
  const double scalars = octave("quorvin_plus") / octave("quorvsum");
  out << "quorvin `X + Y` / `quorvadd` on the same rows: " << num(columns) << " (goal 1.5: "
      << verdict(columns, 1.5, false) << ").\n"
      << "quorvin scalar `x + y` / one quorvsum call: " << num(scalars) << " (goal 3: "
      << verdict(scalars, 3, false) << ").\n\n";
}

// Of a traced call: the time inside mexPrintf (its calls replayed alone,
// less the host::run floor), and the plug-in's own time: the call with
// mexPrintf returning at once, less its mxCalloc calls and the host::call
// floor. Both are measured directly rather than left as the difference of
// two large times, which noise would swamp.
double results::inside_printf(int display) const {
  // Takes off the `host::run` floor, not the `host::call` one, because the replay goes through
  // `host::run`. The tracing table and the display 4 goal both use this value.
  return ns("print_replay/" + std::to_string(display)) - ns("host_run_floor");
}

double results::traced_own(int display) const {
  const std::string level = "/" + std::to_string(display);
  // The time is from the silent call but the allocator's share is filed under the ordinary traced
  // call, so the difference holds only while both make the same allocations.
  return ns("traced_call_silent" + level) - ns("host_call_floor") -
         allocator("traced_call" + level);
}

void results::tracing(std::ostream &out) const {
  out << "### Tracing\n\n"
      << "`mexFunction(a, b, 22, 5, display)` through `host::call` with `sink::discard`; "
         "bytes and calls counted once with `sink::buffer`. \"Inside mexPrintf\" replays "
         "the call's mexPrintf calls (same formats and arguments) through `host::run`, "
         "less its floor; \"as text\" prints the same bytes through `\"%s\"`. Own is the "
         "same call with mexPrintf returning at once, less the allocator and the "
         "`host::call` floor.\n\n"
      << "| display | bytes | mexPrintf calls | ns/call | ns/byte | inside mexPrintf ns "
         "| as text ns | allocator ns | own ns | own / inside mexPrintf |\n"
      << "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  // One row for each of two display levels. The level is the suffix of each benchmark name, as in
  // "traced_call/4", so a level added here needs benchmarks of that suffix or its cells print
  // "n/a".
  for (int display : {1, 4}) {
    const std::string level = "/" + std::to_string(display);
    const double call = ns("traced_call" + level);
    const double bytes = counter("traced_call" + level, "bytes");
    // Counts go through num() as well, so 8 calls print as 8.00 and 1234 bytes as 1234. Time per
    // byte divides the whole call, not just the printing: 50,000 ns over 10,000 bytes is 5.00.
    out << "| " << display << " | " << num(bytes) << " | "
        << num(counter("traced_call" + level, "prints")) << " | " << num(call) << " | "
        << num(call / bytes) << " | " << num(inside_printf(display)) << " | "
        << num(ns("print_text_replay" + level) - ns("host_run_floor")) << " | "
        << num(allocator("traced_call" + level)) << " | " << num(traced_own(display))
        << " | " << num(traced_own(display) / inside_printf(display)) << " |\n";
  }
  out << "\n";
}

// Works out each ratio while building the table of rows, then prints them in one loop, so adding a
// goal means adding a row. A benchmark that was not run turns the ratios that use it into NaN and
// leaves the other rows intact.
void results::goals(std::ostream &out) const {
  // The net time without the allocator's share, which feeds the last column of the arithmetic
  // rows. For n = 5 the share is looked up as "arith_overlap/5".
  auto own = [&](std::int64_t n) {
    return arithmetic_net("overlap", n) - allocator("arith_overlap/" + std::to_string(n));
  };
  // The per-segment row divides each time by its own N: 50,000 ns at 5000 is 10, 400 ns at 50 is
  // 8, and the ratio 1.25 is within 1.5. The Octave row swaps the cost of the argument checks for
  // that of an empty call: with 1.3, 1.2 and 1.0 µs for `quorvsum`, `checks_mex` and `empty_mex`,
  // the last column is (1.3 - 1.2 + 1.0) / 1.0 = 1.1.
  const struct {
    const char *what;
    double measured, without_allocator, goal;
    bool strict;
  } rows[] = {
      {"arithmetic, N = 5 (net) / `mpfr_add` at 110 bits",
       arithmetic_net("overlap", 5) / ns("mpfr_add_bits/5"), own(5) / ns("mpfr_add_bits/5"), 6,
       false},
      {"arithmetic, N = 5 (net) / `qd_real::ieee_add`",
       arithmetic_net("overlap", 5) / ns("qd_ieee_add"), own(5) / ns("qd_ieee_add"), 1.2, false},
      {"arithmetic, N = 50 (net) / `mpfr_add` at 1,100 bits",
       arithmetic_net("overlap", 50) / ns("mpfr_add_bits/50"), own(50) / ns("mpfr_add_bits/50"),
       10, false},
      {"arithmetic, N = 500 (net) / `mpfr_add` at 11,000 bits",
       arithmetic_net("overlap", 500) / ns("mpfr_add_bits/500"),
       own(500) / ns("mpfr_add_bits/500"), 8, false},
      {"arithmetic, N = 5000 (net) / `mpfr_add` at 110,000 bits",
       arithmetic_net("overlap", 5000) / ns("mpfr_add_bits/5000"),
       own(5000) / ns("mpfr_add_bits/5000"), 8, false},
      {"net time per segment, N = 5000 / N = 50",
       arithmetic_net("overlap", 5000) / 5000 / (arithmetic_net("overlap", 50) / 50),
       own(5000) / 5000 / (own(50) / 50), 1.5, false},
      {"Octave: `quorvsum` / empty MEX", octave("quorvsum") / octave("empty_mex"),
       (octave("quorvsum") - octave("checks_mex") + octave("empty_mex")) / octave("empty_mex"),
       1.15, false},
      {"display 4: the plug-in's own time / time inside mexPrintf",
       traced_own(4) / inside_printf(4), missing(), 0.1, true},
  };
  out << "### Goals\n\n"
      << "The last column leaves out what the host takes: its allocator, and in Octave "
         "also the answers to the argument checks (`checks_mex` less the empty MEX).\n\n"
      << "| ratio | measured | goal | | without the host's share |\n"
      << "|---|---:|---:|---|---:|\n";
  // A NaN in the last column prints as an empty cell, not "n/a", because the display 4 row sets
  // missing() there on purpose. An unmeasured value in that column looks the same.
  for (const auto &row : rows)
    out << "| " << row.what << " | " << num(row.measured) << " | "
        << (row.strict ? "< " : "≤ ") << num(row.goal) << " | "
        << verdict(row.measured, row.goal, row.strict) << " | "
        << (std::isnan(row.without_allocator) ? "" : num(row.without_allocator)) << " |\n";
}

}  // namespace bench
