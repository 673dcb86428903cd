#include "decimal/decimal.h"

big_int power_of_five(std::int64_t k) {
  return boost::multiprecision::pow(big_int(5), static_cast<unsigned>(k));
}

big_int power_of_ten(std::int64_t k) {
  return power_of_five(k) << static_cast<std::uint64_t>(k);
}
