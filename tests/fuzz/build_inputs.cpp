#include <cfloat>
#include <cmath>
#include <cstring>

#include "call_plan.h"

namespace fuzz {
namespace {

using host::mx_class;

// Converting a double beyond float's range is undefined: saturate first.
float to_float(double x) {
  if (x > FLT_MAX) return INFINITY;
  if (x < -FLT_MAX) return -INFINITY;
  return static_cast<float>(x);
}

// One element of the class from a drawn value: floating classes take the
// value, logical its truth, the integer classes and char the low bytes of
// its bit pattern (any pattern is a valid integer).
void store(void *data, std::size_t k, mx_class cls, double value) {
  const std::size_t size = host::element_size(cls);
  unsigned char *at = static_cast<unsigned char *>(data) + k * size;
  if (cls == mx_class::double_) {
    std::memcpy(at, &value, size);
  } else if (cls == mx_class::single) {
    const float f = to_float(value);
    std::memcpy(at, &f, size);
  } else if (cls == mx_class::logical) {
    *at = value != 0.0;
  } else {
    std::memcpy(at, &value, size);  // little-endian: the low bytes
  }
}

mxArray *build_full(const array_plan &p) {
  mxArray *a = host::make_array(p.cls, p.dims, p.complex);
  for (std::size_t k = 0; k < p.re.size(); k++) store(host::real_data(a), k, p.cls, p.re[k]);
  for (std::size_t k = 0; k < p.im.size(); k++) store(host::imag_data(a), k, p.cls, p.im[k]);
  return a;
}

}  // namespace

std::vector<mxArray *> build_inputs(const call_plan &c) {
  std::vector<mxArray *> arrays;
  for (const array_plan &p : c.inputs) {
    if (p.sparse)
      arrays.push_back(host::make_sparse(p.dims[0], p.dims[1], p.rows, p.cols, p.re,
                                         p.complex ? p.im : std::vector<double>{}, p.cls));
    else
      arrays.push_back(build_full(p));
  }
  return arrays;
}

}  // namespace fuzz
