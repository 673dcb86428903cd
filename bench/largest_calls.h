// What the rows of quorvsum-largest share (largest_calls.cpp): a row is a
// call of a function of a build, its inputs made before the clock starts.
#ifndef QUORVSUM_BENCH_LARGEST_CALLS_H
#define QUORVSUM_BENCH_LARGEST_CALLS_H

#include <functional>
#include <string>
#include <vector>

#include "host.h"
#include "plugin.h"

namespace largest {

using inputs = std::vector<mxArray *>;

// The build whose plug-ins the rows call: bin/ of its tree, and a variant.
struct build {
  std::string dir, variant;
};

struct row {
  std::string name;
  const char *function;
  std::function<inputs(const build &)> make;
};

// A row per vector, then a scalar per setting.
inputs matrix_call(const std::vector<std::vector<double>> &rows, std::vector<double> settings);

// quorvmath's rows (largest_math.cpp): each function at its largest
// L*N, on an argument of full width, and the hardest kinds of argument.
void math_rows(std::vector<row> *rows);

}  // namespace largest

#endif
