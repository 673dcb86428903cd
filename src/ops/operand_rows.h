// Reading the operands' rows as terms, with the scratch room for it.
#ifndef QUORVSUM_OPERAND_ROWS_H
#define QUORVSUM_OPERAND_ROWS_H

#include <new>

#include "ops/ops.h"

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
// scratch for all: out_of_memory where it or a big integer cannot be had.
template <typename row_fn>
conversion each_row(const operand &x, const result_rows &r, row_fn fn) {
  try {
    row_room room;
    make_room(x, &room);
    for (std::size_t i = 0; i < r.rows; i++) fn(read_row(x, i, &room), r, i);
    return converted;
  } catch (const std::bad_alloc &) {
    return out_of_memory;
  }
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

// A sum held as signed 64-bit slots of 32 bits each, slot k weighing
// 2^(32 k): a term adds less than 2^33 into each of three slots, with no
// carry between them, so up to 2^30 terms cannot overflow one and the
// carries run once, at the end. add_to_slots adds mag (below 2^53) times
// 2^shift, or subtracts it; the shift must leave it two slots below the
// top.
static inline void add_to_slots(std::int64_t *slot, std::uint64_t mag, std::uint64_t shift,
                                bool subtract) {
  const std::uint64_t at = shift / 32;
  const unsigned off = static_cast<unsigned>(shift % 32);
  const std::uint64_t mask = 0xffffffffu;
  const std::uint64_t low = (mag & mask) << off, high = (mag >> 32) << off;  // below 2^63
  const std::int64_t sign = subtract ? -1 : 1;
  slot[at] += sign * static_cast<std::int64_t>(low & mask);
  slot[at + 1] += sign * static_cast<std::int64_t>((low >> 32) + (high & mask));
  slot[at + 2] += sign * static_cast<std::int64_t>(high >> 32);
}

// A term's magnitude.
static inline std::uint64_t term_magnitude(const term &t) {
  return t.m < 0 ? 0 - static_cast<std::uint64_t>(t.m) : static_cast<std::uint64_t>(t.m);
}

// Terms to sum, each list highest first; negate subtracts the list.
struct term_list {
  const term *terms;
  std::size_t count;
  bool negate;
};

// The exact sum of the lists (n of them, at least one term in all) as
// a * 2^base in a fixed integer, where the terms span at most
// fixed_reach(bits) bits; false where they do not. Made for both sizes.
static inline std::int64_t fixed_reach(unsigned bits) { return bits - 72; }
template <unsigned bits>
bool fixed_value(const term_list *lists, int n, fixed_int<bits> *a, std::int64_t *base);

#endif
