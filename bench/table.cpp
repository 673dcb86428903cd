// The markdown table of one run: the plug-in's own measurements and its
// peers.
#include <cstdint>
#include <string>

#include "operands.h"
#include "results.h"
#include "table_format.h"

namespace bench {
namespace {

std::string size_arg(std::int64_t n) { return "/" + std::to_string(n); }

}  // namespace

void results::write_table(std::ostream &out) const {
  arithmetic(out);
  vector_paths(out);
  whole_call(out);
  peers(out);
  decimal(out);
  ops(out);
  octave_loop(out);
  tracing(out);
  goals(out);
}

double results::allocator(const std::string &name) const {
  return ns("alloc_" + name) - ns("host_run_floor");
}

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
  for (const std::string kind : {"overlap", "cancel"}) {
    for (std::int64_t n : sizes()) {
      const std::string name = "arith_" + kind + size_arg(n);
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
  out << "### Vector paths\n\n"
      << "The overlapping sums above on each path of the work done segment by segment, "
         "net of the `host::run` floor: the scalar path forced, and AVX2 (four segments "
         "at a time), which a call takes where the processor has it.\n\n"
      << "| elem_count | scalar net ns | AVX2 net ns | AVX2 / scalar |\n"
      << "|---:|---:|---:|---:|\n";
  for (std::int64_t n : sizes()) {
    const double scalar = ns("arith_path_scalar" + size_arg(n)) - ns("host_run_floor");
    const double avx2 = ns("arith_path_avx2" + size_arg(n)) - ns("host_run_floor");
    out << "| " << n << " | " << num(scalar) << " | " << num(avx2) << " | "
        << ratio(avx2 / scalar) << " |\n";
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
  auto row = [&](const std::string &label, const std::string &bits, double peer,
                 std::int64_t n) {
    const double net = arithmetic_net("overlap", n);
    const double own = net - allocator("arith_overlap" + size_arg(n));
    out << "| " << label << " | " << bits << " | " << num(peer) << " | "
        << ratio(net / peer) << " | " << ratio(own / peer) << " |\n";
  };
  for (std::int64_t n : sizes())
    row("`mpfr_add` (MPFR_RNDN)", std::to_string(n * mant_length),
        ns("mpfr_add_bits" + size_arg(n)), n);
  row("`qd_real` `+` (sloppy)", "212", ns("qd_plus"), 5);
  row("`qd_real::ieee_add`", "212", ns("qd_ieee_add"), 5);
  out << "\n";
}

}  // namespace bench
