// Number formatting shared by the parts of the table. A number that was not
// measured (filtered out, failed, no Octave) is a NaN and prints as "n/a",
// and so does everything computed from it.
#ifndef QUORVSUM_BENCH_TABLE_FORMAT_H
#define QUORVSUM_BENCH_TABLE_FORMAT_H

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace bench {

inline double missing() { return std::numeric_limits<double>::quiet_NaN(); }
inline const char *not_measured() { return "n/a"; }

// Three significant digits or so: the noise of a shared machine is larger.
inline std::string num(double x) {
  if (std::isnan(x)) return not_measured();
  char text[32];
  const double size = std::fabs(x);
  if (size < 10) std::snprintf(text, sizeof text, "%.2f", x);
  else if (size < 100) std::snprintf(text, sizeof text, "%.1f", x);
  else std::snprintf(text, sizeof text, "%.0f", x);
  return text;
}

inline std::string ratio(double x) { return std::isnan(x) ? not_measured() : num(x) + "×"; }

}  // namespace bench

#endif
