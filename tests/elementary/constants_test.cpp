// The constants against MPFR's, at every length from one bit up to many
// segments: a fault in a series' error shows as a wrong last bit.
#include <gtest/gtest.h>

#include "math_support.h"

namespace {

int mpfr_e(mpfr_ptr out, mpfr_rnd_t rnd) {
  big_float one(2);
  mpfr_set_ui(one.v, 1, MPFR_RNDN);
  return mpfr_exp(out, one.v, rnd);
}

struct constant_case {
  const char *name;
  int (*make)(mpfr_ptr, mpfr_rnd_t);
};

const constant_case constants[] = {
    {"pi", mpfr_const_pi}, {"e", mpfr_e}, {"ln2", mpfr_const_log2}};

TEST(Constants, MatchMpfrAtEveryLength) {
  const int lengths[][2] = {{1, 1}, {1, 7}, {22, 5}, {22, 10}, {53, 1}, {53, 2}, {53, 40},
                            {7, 100}, {53, 309}, {1, 16384}};
  for (const constant_case &k : constants)
    for (const auto &ln : lengths)
      expect_rows({k.name, {}, {}, {}, ln[0], ln[1]}, [&](std::size_t) {
        return nearest_result(ln[0], ln[1], [&](mpfr_ptr out) { return k.make(out, MPFR_RNDN); });
      });
}

}  // namespace
