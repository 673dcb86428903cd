// Logical arrays through the mx calls: an N-D array made by the plug-in,
// and its data, one byte an element, 0 or 1.
//
// mxCreateLogicalArray can end the call (out of memory or a negative
// size): its frame keeps no objects with destructors when it does.
#include "internal.h"

using namespace host::detail;

namespace {

// The array, or null when out of memory; the dims' vector is gone by the
// time the caller may end the call.
mx_array *logical_array(int ndim, const int *dims) noexcept {
  std::vector<std::size_t> sizes;
  try {
    sizes.assign(dims, dims + ndim);
  } catch (...) {
    return nullptr;
  }
  return new_call_array(host::mx_class::logical, std::move(sizes), false);
}

mxArray *create_logical(const char *who, int ndim, const int *dims) {
  if (ndim < 0 || (ndim > 0 && !dims)) misuse("%s: %d dimensions at %p", who, ndim,
                                              static_cast<const void *>(dims));
  for (int k = 0; k < ndim; k++)
    if (dims[k] < 0) fail(who, "the sizes of an array must not be negative");
  mx_array *a = logical_array(ndim, dims);
  if (!a) fail(who, host::out_of_memory_message);
  return a;
}

}  // namespace

extern "C" {

mxArray *mxCreateLogicalArray(int ndim, const int *dims) {
  return create_logical("mxCreateLogicalArray", ndim, dims);
}

mxArray *mxCreateLogicalArray_700(int ndim, const int *dims) {
  return create_logical("mxCreateLogicalArray_700", ndim, dims);
}

bool *mxGetLogicals(const mxArray *array) {
  const mx_array *a = checked_array(array, "mxGetLogicals");
  if (a->cls != host::mx_class::logical) misuse("mxGetLogicals: %p is not logical",
                                                static_cast<const void *>(array));
  return static_cast<bool *>(a->real);
}

}  // extern "C"
