// Reading bits of a big integer straight from its limbs, without a shifted copy.
#include <algorithm>

#include "exact/exact.h"

// Gathers the bits from x's limbs, by one read of two neighbouring limbs where limbs have 64 bits
// and width is below 64, else limb by limb; positions past the top limb read as zero.
template <typename integer>
std::uint64_t bit_field(const integer &x, std::uint64_t pos, int width) {
  const unsigned limb_bits = sizeof(boost::multiprecision::limb_type) * 8;
  const boost::multiprecision::limb_type *limbs = x.backend().limbs();
  const std::size_t size = x.backend().size();
  if (limb_bits == 64 && width < 64) {  // within two limbs: read them at once
    const std::size_t at = static_cast<std::size_t>(pos / 64);
    const unsigned offset = static_cast<unsigned>(pos % 64);
    if (at >= size) return 0;
    std::uint64_t v = static_cast<std::uint64_t>(limbs[at]) >> offset;
    // With offset 60 and width 10, the first limb gives 4 bits and the next the other 6; at offset
    // 0 the shift would be by 64, which is undefined.
    if (offset && at + 1 < size) v |= static_cast<std::uint64_t>(limbs[at + 1]) << (64 - offset);
    return v & ((static_cast<std::uint64_t>(1) << width) - 1);
  }
  std::uint64_t out = 0;
  for (int got = 0; got < width;) {
    const std::uint64_t at = pos + static_cast<std::uint64_t>(got);
    if (at / limb_bits >= size) break;
    const unsigned offset = static_cast<unsigned>(at % limb_bits);
    const int take = std::min<int>(static_cast<int>(limb_bits - offset), width - got);
    std::uint64_t v = static_cast<std::uint64_t>(limbs[at / limb_bits] >> offset);
    // A take of 64 is a whole limb and needs no mask, whose shift by 64 would be undefined.
    if (take < 64) v &= (static_cast<std::uint64_t>(1) << take) - 1;
    out |= v << got;
    got += take;
  }
  return out;
}

// The template's body is in this source file, so another integer type needs its own line here to
// link.
template std::uint64_t bit_field(const big_int &, std::uint64_t, int);
template std::uint64_t bit_field(const fixed_int<narrow_bits> &, std::uint64_t, int);
template std::uint64_t bit_field(const fixed_int<wide_bits> &, std::uint64_t, int);
