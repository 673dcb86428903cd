// The table of a lane type's kernels (kernel_table.h): the bodies of
// segment_kernels.h, carry_lookahead.h and sign_pass_lanes.h as the entries
// of lane_table<L>. Include it, after those bodies, between the target
// pragmas of L, in the one file that makes L's table.
#ifndef QUORVSUM_KERNEL_ENTRIES_H
#define QUORVSUM_KERNEL_ENTRIES_H

#include "arith/carry_chain.h"
#include "arith/kernel_table.h"

template <class L>
struct lane_kernels {
  static void sum_segments(double *buf, const double *x, const double *y, double p, int count) {
    sum_segments_lanes<L>(buf, x, y, p, count);
  }
  static int next_unsettled(const double *v, int f, int sign) {
    return next_unsettled_lanes<L>(v, f, sign);
  }
  static bool any_nonfinite(const double *v, int n) { return any_nonfinite_lanes<L>(v, n); }
  static int move_segments(double *v, int count, int passes, double p) {
    return move_segments_lanes<L>(v, count, passes, p);
  }
  static int sign_pass(double *v, int from, int sign, int mant_length, double *m, int *e) {
    return sign_pass_lanes<L>(v, from, sign, mant_length, m, e);
  }
  // The lookahead at any length; carry_chain() takes the fused chain below
  // lookahead_count instead.
  static double carry_chain(const double *w, double *r, int count, const chain_scales &s) {
    return lookahead_chain<L>(w, r, count, s) * s.down;
  }
};

// L's table, named name, for the processors runs_on accepts.
template <class L>
constexpr kernel_table lane_table(const char *name, bool (*runs_on)(const cpu_report &)) {
  using k = lane_kernels<L>;
  return {name, runs_on, k::sum_segments, k::next_unsettled, k::any_nonfinite, k::move_segments,
          k::sign_pass, k::carry_chain, lookahead_count};
}

#endif
