// An exact sum of terms held as signed 64-bit slots of 32 bits each, slot
// k weighing 2^(32 k): each term adds into three slots in constant time and
// in any order, and the carries run only now and then and at the end.
#ifndef QUORVSUM_SLOT_SUM_H
#define QUORVSUM_SLOT_SUM_H

#include <cstddef>
#include <cstdint>

#include "exact/exact.h"

// A term adds less than 2^33 into each of three slots, with no carry
// between them, so up to 2^30 terms cannot overflow one before the carries
// run. add_to_slots adds mag (below 2^53) times 2^shift, or subtracts it;
// the shift must leave it two slots below the top.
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

// Term t (negated where negate) into the slots, whose slot 0 weighs
// 2^bottom, bottom at most t.p.
static inline void add_term_to_slots(std::int64_t *slot, const term &t, std::int64_t bottom,
                                     bool negate) {
  const std::uint64_t mag =
      t.m < 0 ? 0 - static_cast<std::uint64_t>(t.m) : static_cast<std::uint64_t>(t.m);
  add_to_slots(slot, mag, static_cast<std::uint64_t>(t.p - bottom), (t.m < 0) != negate);
}

// Runs the carries of slot[0, n) into the last slot, which stays signed;
// every other slot holds 32 bits then.
static inline void run_carries(std::int64_t *slot, std::size_t n) {
  std::int64_t carry = 0;
  for (std::size_t k = 0; k + 1 < n; k++) {
    const std::int64_t v = slot[k] + carry;
    slot[k] = v & 0xffffffff;
    carry = v >> 32;  // arithmetic: a borrow is -1
  }
  slot[n - 1] += carry;
}

// *x = the value of slot[0, n) (in units of slot 0), the carries run
// here, with digit (room for n) as scratch. The last slot, carries run,
// must lie within 32 signed bits, as the slots above the terms' reach
// keep it. Made for big_int and fixed integers wide enough.
template <typename integer>
void slots_value(std::int64_t *slot, std::size_t n, std::uint32_t *digit, integer *x) {
  run_carries(slot, n);
  const bool negative = slot[n - 1] < 0;
  std::uint32_t c = 1;  // two's complement to magnitude
  for (std::size_t k = 0; k < n; k++) {
    const std::uint32_t d = static_cast<std::uint32_t>(slot[k]);
    digit[k] = negative ? ~d + c : d;
    if (negative) c = c && digit[k] == 0;
  }
  typedef boost::multiprecision::limb_type limb;
  const std::size_t per_limb = sizeof(limb) / sizeof(std::uint32_t);
  const std::size_t limbs = (n + per_limb - 1) / per_limb;
  x->backend().resize(static_cast<unsigned>(limbs), static_cast<unsigned>(limbs));
  limb *l = x->backend().limbs();
  for (std::size_t k = 0; k < limbs; k++) {
    limb v = 0;
    for (std::size_t j = 0; j < per_limb && k * per_limb + j < n; j++)
      v |= static_cast<limb>(digit[k * per_limb + j]) << (32 * j);
    l[k] = v;
  }
  x->backend().normalize();
  if (negative) x->backend().negate();
}

#endif
