// The runner's two ways of showing an output: as Octave 7 displays
// `name = value` at its default format short, and as a line of bit patterns.
#ifndef QUORVSUM_DISPLAY_H
#define QUORVSUM_DISPLAY_H

#include <string>

#include "host.h"

namespace tools {

// The text Octave prints for `name = value` when its output is not a
// terminal (80 columns). Exact for real full double arrays of two dimensions;
// see display.cpp for what is approximated otherwise.
std::string display(const std::string &name, const mxArray *value);

// The elements' bit patterns in lowercase hex, as many digits as the class
// has bytes times two (16 for double), one blank apart, real parts then
// imaginary parts, no line end. A cell gives "{MxN}" and its elements'
// lines, the first after a blank, the others after "; ":
// "{2x1} 0031; 002d 0033". Throws std::invalid_argument for a sparse
// array.
std::string hex_line(const mxArray *value);

}  // namespace tools

#endif
