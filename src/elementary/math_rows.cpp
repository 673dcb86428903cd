// The rows of a call: each argument row read as its exact value, then
// handed to the function's row function with the call's shared context.
#include <cmath>

#include "elementary/approx.h"
#include "gateway/shared/limits.h"
#include "ops/operand_rows.h"

namespace {

// Rows a share of a call takes at least: about a millisecond of work at
// 110 bits. A function worked out by series takes about a microsecond a
// row there; an exact operation (those of the most bits) about 100 ns, as
// an addition.
std::size_t share_rows_of(const math_function &fn) {
  return fn.max_bits > max_series_bits ? share_rows : 1024;
}

// Whether row i of x is all -0: a zero that IEEE addition keeps negative.
bool all_minus_zero(const operand &x, std::size_t i) {
  const std::size_t r = x.rows == 1 ? 0 : i;
  for (std::size_t k = 0; k < x.cols; k++) {
    const double s = x.data[r + k * x.rows];
    if (s != 0 || !std::signbit(s)) return false;
  }
  return x.cols > 0;
}

// Row i of x as an argument, through room.
void read_arg(const operand &x, std::size_t i, row_room *room, math_arg *arg) {
  const row_terms t = read_row(x, i, room);
  arg->kind = t.kind;
  arg->a = 0;
  arg->base = 0;
  if (t.kind == value_finite) row_value(t, &arg->a, &arg->base);
  arg->minus_zero = t.kind == value_finite && arg->a.is_zero() && all_minus_zero(x, i);
}

void one_row(const math_call &call, const result_rows &r, std::size_t i, row_room *rooms,
             math_arg *args, math_context *c) {
  const math_function &fn = *call.fn;
  if (fn.kind == math_constant) return fn.constant(r, i, c);
  read_arg(call.x, i, &rooms[0], &args[0]);
  c->args[0] = &args[0];
  c->args[1] = fn.kind == math_binary ? &args[1] : nullptr;
  switch (fn.kind) {
    case math_unary:
      return fn.unary(args[0], r, i, c);
    case math_binary:
      read_arg(call.y, i, &rooms[1], &args[1]);
      return fn.binary(args[0], args[1], r, i, c);
    case math_integer:
      return fn.integer(args[0], call.k[call.k_count == 1 ? 0 : i], r, i, c);
    case math_split:
      return fn.split(args[0], r, i, call.e + i);
    default:
      return;
  }
}

}  // namespace

conversion math_rows(const math_call &call, const result_rows &r) {
  // Each share has a context of its own: the constants it works out and
  // the rounding's scratch.
  return row_shares(r.rows, share_rows_of(*call.fn), [&](std::size_t first, std::size_t last) {
    math_context c;
    row_room rooms[2];
    math_arg args[2];
    const math_kind kind = call.fn->kind;
    if (kind != math_constant) make_room(call.x, &rooms[0]);
    if (kind == math_binary) make_room(call.y, &rooms[1]);
    for (std::size_t i = first; i < last; i++) one_row(call, r, i, rooms, args, &c);
    return converted;
  });
}
