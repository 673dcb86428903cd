// Private to the literal parser: a literal's value before it becomes an
// array, and the arithmetic on values that literal_arith.cpp holds.
#ifndef QUORVSUM_LITERAL_VALUE_H
#define QUORVSUM_LITERAL_VALUE_H

#include <cstddef>
#include <string>
#include <vector>

#include "host.h"
#include "literal.h"

namespace tools {
namespace literal_parts {

// A literal's value before it becomes an array. Every element is held as the
// double it equals in its class; the top bounds of int64 and uint64, which a
// double cannot hold, are held as the next power of two, which saturates back
// to the same bound when stored.
struct value {
  host::mx_class cls = host::mx_class::double_;
  std::vector<std::size_t> dims{0, 0};
  bool complex = false;
  bool sparse = false;
  std::vector<double> re, im;  // column-major; im only when complex
  std::vector<value> cells;     // a cell's elements, column-major
};

[[noreturn]] inline void fail(const std::string &message) {
  throw literal_error(message);
}

inline bool is_scalar(const value &v) { return v.re.size() == 1; }

inline bool is_cell(const value &v) { return v.cls == host::mx_class::cell; }

inline bool real_double(const value &v) {
  return v.cls == host::mx_class::double_ && !v.complex && !v.sparse;
}

// x op y for op '*' or '/': a real double array by a real double scalar.
value scaled(const value &x, const value &y, char op);

// first:step:last, of real double scalars: a 1-by-N row.
value make_range(const value &first, const value &step, const value &last);

}  // namespace literal_parts
}  // namespace tools

#endif
