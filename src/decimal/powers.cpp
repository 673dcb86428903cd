// Powers of five and ten.
#include <utility>

#include "decimal/decimal.h"

// 5^k for k <= 27, which a word holds.
static std::uint64_t word_power_of_five(std::int64_t k) {
  std::uint64_t p = 1;
  for (std::int64_t i = 0; i < k; i++) p *= 5;
  return p;
}

big_int power_of_five(std::int64_t k) {
  // A few hundred fives are a few products by a word; pow's squarings of
  // big integers pay only beyond.
  if (k > 27 * 24) return boost::multiprecision::pow(big_int(5), static_cast<unsigned>(k));
  big_int p = word_power_of_five(k < 27 ? k : 27);
  for (std::int64_t left = k - 27; left > 0; left -= 27)
    p *= word_power_of_five(left < 27 ? left : 27);
  return p;
}

big_int power_of_ten(std::int64_t k) {
  return power_of_five(k) << static_cast<std::uint64_t>(k);
}

void five_powers(std::int64_t base, std::int64_t n, big_vector<big_int> *fives) {
  fives->clear();
  for (std::int64_t size = base; size < n; size *= 2) {
    big_int next = fives->empty() ? power_of_five(base) : big_int(fives->back() * fives->back());
    fives->push_back(std::move(next));
  }
}
