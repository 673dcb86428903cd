// Prints printf conversions of a table of values, one per line, formatted
// by the host's format_like_glibc or, with --reference, by the C library's
// vsnprintf. Built for Windows and run under Wine, its output must be that
// of the --reference run on Linux, byte for byte: glibc's.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "glibc_format.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

// Each table entry goes through show, which sends the same format and arguments down one of two
// formatting paths and prints the format beside its result. This flag picks the path, so main sets
// it from the first argument before any call to show.
static bool reference = false;

static void show(const char *format, ...) {
  std::string text;
  va_list args;
  va_start(args, format);
  if (reference) {
    // The longest results fit easily: 1e200 under %.20f takes 201 digits, a point and 20 decimals,
    // 222 characters.
    static char buffer[4096];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    text = buffer;
  } else if (!host::detail::format_like_glibc(text, format, args)) {
    text = "(refused)";
  }
  va_end(args);
  // The brackets make padding visible, such as the trailing spaces of %-5d.
  std::printf("%-10s [%s]\n", format, text.c_str());
}

// Copying the bytes sets a NaN's sign and payload exactly, which a decimal literal cannot do.
static double bits(unsigned long long pattern) {
  double x;
  std::memcpy(&x, &pattern, sizeof x);
  return x;
}

int main(int argc, char **argv) {
#ifdef _WIN32
  // Text mode would write each \n as \r\n and break the byte comparison, so this precedes all
  // output.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  reference = argc > 1 && std::strcmp(argv[1], "--reference") == 0;
  const double doubles[] = {
      0.0, -0.0, 1.5, -2.25, 0.1, 1.0 / 3, 1e200, -1e-200, 1e22, 1e23,
      123456789.123456789, 4.9406564584124654e-324, 2.5e-310, HUGE_VAL, -HUGE_VAL,
      bits(0x7ff8000000000000), bits(0xfff8000000000000), bits(0x7ff0000000000001),
      bits(0xfff4000000000000)};
  const char *double_formats[] = {"%.20f", "%f", "%.10f", "%e", "%.3e", "%g", "%.17g", "%E",
                                  "%G", "%F", "%10.3f", "%-12.4e|", "%+f", "% f", "%010.2f",
                                  "%#.0f", "%+08.3g"};
  for (const char *format : double_formats)
    for (double x : doubles) show(format, x);
  show("%Lf", static_cast<long double>(-bits(0x7ff8000000000000)));

  // The minimum is written as a subtraction because 2147483648 does not fit an int.
  const int ints[] = {0, 7, -5, 2147483647, -2147483647 - 1};
  const char *int_formats[] = {"%d", "%i", "%.10d", "%5d", "%-5d|", "%+d", "% d", "%05d",
                               "%x", "%#X", "%#o", "%u", "%hhd", "%hd"};
  for (const char *format : int_formats)
    for (int n : ints) show(format, n);
  show("%ld %lu", -3L, 3UL);
  show("%lld %llu %llx", -9000000000LL, 18446744073709551615ULL, 0x123456789abULL);
  show("%zu %zd %td", sizeof(double), static_cast<std::ptrdiff_t>(-4),
       static_cast<std::ptrdiff_t>(9));
  show("%jd", static_cast<std::intmax_t>(-1));
  // Each * takes an int argument ahead of its value, giving "    42|42    |".
  show("%*d|%-*d|", 6, 42, 6, 42);
  show("%.*f %*.*f", 3, 2.0 / 3, 12, 4, bits(0xfff8000000000000));
  show("%s|%10s|%-10s|%.3s", "abc", "abc", "abc", "abcdef");
  show("%c%c%c", 'x', '\t', 0xe1);
  show("100%% of %d", 3);
  show("man(%d):  %.20f\nexp(%d):  %d\n", 1, bits(0xfff8000000000000), 1, 0);
  show("no conversions");
  show("");
  return 0;
}
