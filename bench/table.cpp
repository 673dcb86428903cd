// The markdown table of one run: the plug-in's own measurements and its
// peers.
#include <cstdint>
#include <string>

#include "arith/carry_chain.h"
#include "operands.h"
#include "results.h"
#include "table_format.h"

namespace bench {
namespace {

// Turns the times held in a results object into markdown sections, written one after another to
// the same stream. Each section builds its benchmarks' names from a prefix and slash-separated
// arguments, looks the times up, takes a measured floor off where one applies, and divides by
// segments or by a peer's time. The names must match the registered ones exactly, since a name
// that is not found gives a NaN. That NaN passes through the sums and prints as n/a, so a filtered
// run still yields complete tables.
std::string size_arg(std::int64_t n) { return "/" + std::to_string(n); }

}  // namespace

// The order matters to the text: vector_paths, whole_call and peers refer back to the arithmetic
// section, and decimal to the whole-call floor, so each has to stay after the section it cites.
void results::write_table(std::ostream &out) const {
  arithmetic(out);
  vector_paths(out);
  whole_call(out);
  peers(out);
  decimal(out);
  ops(out);
  math(out);
  dot(out);
  octave_loop(out);
  tracing(out);
  goals(out);
}

// name is the full benchmark name with its size, as in arith_overlap/5. The host::run floor comes
// off even when the replayed calls are those of a whole call.
double results::allocator(const std::string &name) const {
  return ns("alloc_" + name) - ns("host_run_floor");
}

// The host's allocator is still in this time; a caller that wants the plug-in's own share
// subtracts allocator() as well.
double results::arithmetic_net(const std::string &kind, std::int64_t n) const {
  return ns("arith_" + kind + size_arg(n)) - ns("host_run_floor");
}

void results::arithmetic(std::ostream &out) const {
  out << "### Arithmetic of one call\n\n"
      << "`raw_add` then `normalize` at display 0, mant_length 22, inside `host::run` "
         "with `sink::discard`. Net is gross less the `host::run` floor (an empty body): "
      << num(ns("host_run_floor")) << " ns. \"Allocator\" is the time of the same "
         "mxCalloc calls replayed alone (less the floor); own is net less that.\n\n"
      << "| operands | elem_count | gross ns/call | net ns/call | net ns/segment "
         "| mxCalloc calls | allocator ns | own ns | own ns/segment |\n"
      << "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  // Each C string becomes a std::string here, so that + and == below work on text and not on
  // pointers.
  for (const std::string kind : {"overlap", "cancel"}) {
    for (std::int64_t n : sizes()) {
      const std::string name = "arith_" + kind + size_arg(n);
      // Gross 500 ns, a floor of 20 and a replay of 120 give net 480, alloc 100 and own 380: the
      // floor is in both and cancels out of own.
      const double net = arithmetic_net(kind, n), alloc = allocator(name);
      const double segments = static_cast<double>(n);
      out << "| " << (kind == "overlap" ? "overlapping" : "cancelling") << " | " << n
          << " | " << num(ns(name)) << " | " << num(net) << " | " << num(net / segments)
          << " | " << num(counter("alloc_" + name, "allocs")) << " | " << num(alloc) << " | "
          << num(net - alloc) << " | " << num((net - alloc) / segments) << " |\n";
    }
  }
  out << "\n";
}

void results::vector_paths(std::ostream &out) const {
  // The scalar column is the scalar table an x86 processor takes, with
  // SSE4.1's rounding.
  const char *paths[] = {"sse41", "fma", "avx2", "avx512"};
  out << "### Vector paths\n\n"
      << "The overlapping sums above on each path, net of the `host::run` floor: one "
         "segment at a time (scalar, with SSE4.1's rounding), the carry's sums fused (fma), "
         "and four (AVX2) or "
         "eight (AVX-512) segments at a time with the carry by lookahead from "
      << lookahead_count << " raw segments on; a call takes the furthest its processor "
         "has. A path this processor lacks reads n/a.\n\n"
      << "| elem_count | scalar net ns | fma net ns | AVX2 net ns | AVX-512 net ns | AVX2 / "
         "scalar | AVX-512 / scalar |\n"
      << "|---:|---:|---:|---:|---:|---:|---:|\n";
  for (std::int64_t n : sizes()) {
    // Indexed like paths, which fixes the column order. Both ratios divide by the scalar time, so
    // 40 ns against 100 prints as 0.40×, and a missing scalar time turns both into n/a.
    double net[4];
    for (int i = 0; i < 4; i++)
      net[i] = ns(std::string("arith_path_") + paths[i] + size_arg(n)) - ns("host_run_floor");
    out << "| " << n << " | " << num(net[0]) << " | " << num(net[1]) << " | " << num(net[2])
        << " | " << num(net[3]) << " | " << ratio(net[2] / net[0]) << " | "
        << ratio(net[3] / net[0]) << " |\n";
  }
  out << "\n";
  // Passing the same array on keeps the columns of both tables in one order.
  carry_paths(out, paths);
}

// paths must point to at least four names in the order of the header's columns, as the pointer
// carries no length.
void results::carry_paths(std::ostream &out, const char *const *paths) const {
  out << "### Carry chain\n\n"
      << "The carry chain alone on each path, out of place, on a work vector of that many "
         "segments below 2^22 (`carry_chain`, in ns per chain). Below "
      << lookahead_count << " segments the vector paths take the fused chain.\n\n"
      << "| segments | scalar ns | fma ns | AVX2 ns | AVX-512 ns | AVX-512 ns/segment |\n"
      << "|---:|---:|---:|---:|---:|---:|\n";
  for (std::int64_t n : carry_lengths()) {
    // No floor is taken off these times, unlike the net columns of the table before.
    double t[4];
    for (int i = 0; i < 4; i++) t[i] = ns(std::string("carry_path_") + paths[i] + size_arg(n));
    out << "| " << n << " | " << num(t[0]) << " | " << num(t[1]) << " | " << num(t[2]) << " | "
        << num(t[3]) << " | " << num(t[3] / static_cast<double>(n)) << " |\n";
  }
  out << "\n";
}

void results::whole_call(std::ostream &out) const {
  const double floor = ns("host_call_floor");
  out << "### Whole call\n\n"
      << "`mexFunction(a, b, 22, N, 0)` through `host::call`, overlapping operands, "
         "inputs made once, the output freed after each call. Net is less the "
         "`host::call` floor (an entry that returns a 1-by-10 zero matrix): "
      << num(floor) << " ns; allocator and own as above.\n\n"
      << "| elem_count | gross ns/call | net ns/call | net ns/segment | mxCalloc calls "
         "| allocator ns | own ns |\n"
      << "|---:|---:|---:|---:|---:|---:|---:|\n";
  for (std::int64_t n : sizes()) {
    const std::string name = "whole_call" + size_arg(n);
    // Two floors are at work: net loses the host::call floor, while allocator() takes the
    // host::run floor off the replay.
    const double net = ns(name) - floor, alloc = allocator(name);
    out << "| " << n << " | " << num(ns(name)) << " | " << num(net) << " | "
        << num(net / static_cast<double>(n)) << " | "
        << num(counter("alloc_" + name, "allocs")) << " | " << num(alloc) << " | "
        << num(net - alloc) << " |\n";
  }
  out << "\n";
}

void results::peers(std::ostream &out) const {
  out << "### Peers\n\n"
      << "One addition, operands set up once. \"Ours\" is the net arithmetic of one "
         "call above (overlapping operands) at the same precision, and own that less "
         "the host's allocator; QD's quad-double holds about 212 bits and is set "
         "against our elem_count 5 (110 bits).\n\n"
      << "| addition | bits | ns/add | ours net / peer | ours own / peer |\n"
      << "|---|---:|---:|---:|---:|\n";
  // peer is the time of one addition, and n picks the overlapping sum to set against it. Net 300
  // ns and own 200 ns against a peer of 100 print as 3.00× and 2.00×.
  auto row = [&](const std::string &label, const std::string &bits, double peer,
                 std::int64_t n) {
    const double net = arithmetic_net("overlap", n);
    const double own = net - allocator("arith_overlap" + size_arg(n));
    out << "| " << label << " | " << bits << " | " << num(peer) << " | "
        << ratio(net / peer) << " | " << ratio(own / peer) << " |\n";
  };
  // The name's argument is the segment count, although its prefix says bits; the bits column shows
  // the product, 110 for n = 5.
  for (std::int64_t n : sizes())
    row("`mpfr_add` (MPFR_RNDN)", std::to_string(n * mant_length),
        ns("mpfr_add_bits" + size_arg(n)), n);
  // The ratios of both QD rows need arith_overlap/5 to have run as well, or they read n/a.
  row("`qd_real` `+` (sloppy)", "212", ns("qd_plus"), 5);
  row("`qd_real::ieee_add`", "212", ns("qd_ieee_add"), 5);
  out << "\n";
}

}  // namespace bench
