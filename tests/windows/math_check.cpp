// Prints the results of the C runtime's math functions the plug-in calls
// (frexp, ldexp, pow of 2.0, floor, ceil) on the values where runtimes are
// known to part ways: infinities, NaNs, zeros, subnormal results and
// overflow. Built for Windows and run under Wine, its output must match the
// Linux build's, byte for byte.
//
// Signalling NaNs are left out: MinGW-w64's x86-64 frexp and ldexp return
// them as they are, where glibc's (and the 32-bit ones) quiet them. The
// plug-in's outputs always come out of arithmetic afterwards, which quiets
// them everywhere; the signalling_nan calls of tests/calls/cases.txt check that.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

static unsigned long long bits_of(double x) {
  unsigned long long b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

static double from_bits(unsigned long long b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

int main() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const double specials[] = {
      0.0, -0.0, 1.0, -1.5, 0.1, 1e200, -1e-200, 4.9406564584124654e-324,
      -2.2250738585072009e-308, 2.2250738585072014e-308, 1.7976931348623157e308,
      HUGE_VAL, -HUGE_VAL, from_bits(0x7ff8000000000000), from_bits(0xfff8000000000000),
      from_bits(0x7ff8000000000abc), 2.5, -2.5, 3.5, -0.5,
      4503599627370495.5, -4503599627370497.0, 1e300};

  // The exponent slot starts with a value frexp should not leave behind for
  // a finite argument; what it holds for Inf and NaN is the runtime's call.
  for (double x : specials) {
    int e = 0x5a5a;
    double m = std::frexp(x, &e);
    std::printf("frexp %016llx -> %016llx %d\n", bits_of(x), bits_of(m), e);
  }
  for (double x : specials)
    std::printf("floor %016llx -> %016llx ceil -> %016llx\n", bits_of(x),
                bits_of(std::floor(x)), bits_of(std::ceil(x)));

  // pow(2.0, k) must be exactly 2^k, down into the subnormals and beyond.
  for (int k = -1200; k <= 1200; k++)
    std::printf("pow2 %d -> %016llx\n", k, bits_of(std::pow(2.0, static_cast<double>(k))));

  // ldexp rounds when the result is subnormal: every mantissa against every
  // exponent that lands there, and a few that overflow.
  const double mantissas[] = {0.5, 0.75, 0.625, -0.875, 0.5000000000000001,
                              0.9999999999999999, -0.7500000000000002, 0.1, 0.0, -0.0};
  for (double m : mantissas) {
    for (int e = -1080; e <= -1018; e++)
      std::printf("ldexp %016llx %d -> %016llx\n", bits_of(m), e, bits_of(std::ldexp(m, e)));
    for (int e : {-1, 0, 1, 52, 1023, 1024, 1025, 2000})
      std::printf("ldexp %016llx %d -> %016llx\n", bits_of(m), e, bits_of(std::ldexp(m, e)));
  }
  for (double x : specials)
    std::printf("ldexp %016llx 3 -> %016llx\n", bits_of(x), bits_of(std::ldexp(x, 3)));
  return 0;
}
