// Reading the operands' rows as terms, with the scratch room for it.
#ifndef QUORVSUM_OPERAND_ROWS_H
#define QUORVSUM_OPERAND_ROWS_H

#include "ops/ops.h"
#include "ops/row_shares.h"

// What one row of an operand is: its kind, and its nonzero segments as
// terms sorted highest first (count of them; none unless finite).
struct row_terms {
  value_kind kind;
  std::size_t count;
  term *terms;
};

// Scratch for reading rows of one operand: a row's doubles and terms.
struct row_room {
  big_vector<double> row;
  big_vector<term> terms;
};
void make_room(const operand &x, row_room *room);

// Row i of x (row 0 where x has one), into room.
row_terms read_row(const operand &x, std::size_t i, row_room *room);

// Each row of x made into row i of r by row_fn(terms, r, i), with one
// scratch a share (row_shares.h): out_of_memory where it or a big integer
// cannot be had.
template <typename row_fn>
conversion each_row(const operand &x, const result_rows &r, row_fn fn) {
  return row_shares(r.rows, share_rows, [&](std::size_t first, std::size_t last) {
    row_room room;
    make_room(x, &room);
    for (std::size_t i = first; i < last; i++) fn(read_row(x, i, &room), r, i);
    return converted;
  });
}

// The kind of -x.
value_kind negated(value_kind kind);
// The sign of a finite row (-1, 0, 1).
int row_sign(const row_terms &t);
// Terms of a and of b (negated in place where negate_b) merged into out
// (room for a.count + b.count), highest first; their number.
std::size_t merge_terms(const row_terms &a, const row_terms &b, bool negate_b, term *out);
// The exact value of a finite row as a * 2^base.
void row_value(const row_terms &t, big_int *a, std::int64_t *base);

// Terms to sum, each list highest first; negate subtracts the list.
struct term_list {
  const term *terms;
  std::size_t count;
  bool negate;
};

// The exact sum of the lists (n of them, at least one term in all) as
// a * 2^base in a fixed integer, by a slot sum (slot_sum.h), where the
// terms span at most fixed_reach(bits) bits; false where they do not.
// Made for both sizes.
static inline std::int64_t fixed_reach(unsigned bits) { return bits - 72; }
template <unsigned bits>
bool fixed_value(const term_list *lists, int n, fixed_int<bits> *a, std::int64_t *base);

#endif
