// An addition whose result does not depend on the order a compiler gives
// its operands. When both operands are NaN the processor keeps the NaN of
// the first one; a compiler may swap the operands of an addition, so which
// NaN survives would change from build to build. Here the left operand's
// NaN is kept, quieted, as the first operand's always was.
#ifndef QUORVSUM_NAN_ORDER_H
#define QUORVSUM_NAN_ORDER_H

static inline double sum_keeping_left_nan(double x, double y) {
  return x != x ? x + x : x + y;
}

#endif
