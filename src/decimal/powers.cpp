// Powers of five and ten.
#include <utility>

#include "decimal/decimal.h"

// Exact powers for k from 0 up: ten's is five's shifted left k bits, and the table squares its
// last entry.
big_int power_of_five(std::int64_t k) {
  return boost::multiprecision::pow(big_int(5), static_cast<unsigned>(k));
}

big_int power_of_ten(std::int64_t k) {
  return power_of_five(k) << static_cast<std::uint64_t>(k);
}

// Entry i is 10^(base * 2^i) while that exponent is below n: base 304, n 1000 give 10^304, 10^608.
void ten_powers(std::int64_t base, std::int64_t n, big_vector<big_int> *tens) {
  tens->clear();
  for (std::int64_t size = base; size < n; size *= 2) {
    big_int next = tens->empty() ? power_of_ten(base) : big_int(tens->back() * tens->back());
    tens->push_back(std::move(next));
  }
}
