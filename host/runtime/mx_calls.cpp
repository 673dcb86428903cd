// The mx calls, with MATLAB's ownership rules and checks for their misuse.
//
// Calls that can end the call (mxCalloc, mxCreate*) keep no objects with
// destructors in their frames: end_call longjmps out of them.
#include "internal.h"

using namespace host::detail;

namespace {

// The plug-in frees an array's data in place, as it must before replacing
// it with mxSetPr: only for an array of its own, and only its data.
void free_own_data(mx_array *owner, void *ptr) {
  if (!current().created.count(owner))
    misuse("mxFree: %p is the data of an array the running call did not "
           "create", ptr);
  if (ptr == owner->real && !owner->real_freed)
    owner->real_freed = true;
  else if (ptr == owner->imag && !owner->imag_freed)
    owner->imag_freed = true;
  else
    misuse("mxFree: %p is an index array of a sparse array", ptr);
  release_block(ptr);
}

mxArray *create_matrix(const char *who, int m, int n, mxComplexity flag) {
  if (m < 0 || n < 0) fail(who, "the sizes of a matrix must not be negative");
  int complexity = static_cast<int>(flag);
  if (complexity != mxREAL && complexity != mxCOMPLEX)
    misuse("%s: complexity %d is neither mxREAL nor mxCOMPLEX", who, complexity);
  mx_array *a = new_call_array(host::mx_class::double_,
                               static_cast<std::size_t>(m),
                               static_cast<std::size_t>(n),
                               complexity == mxCOMPLEX);
  if (!a) fail(who, host::out_of_memory_message);
  return a;
}

mxArray *create_scalar(const char *who, double value) {
  mx_array *a = new_call_array(host::mx_class::double_, 1, 1, false);
  if (!a) fail(who, host::out_of_memory_message);
  *static_cast<double *>(a->real) = value;
  return a;
}

int dimension_count(const mxArray *array, const char *who) {
  return static_cast<int>(checked_array(array, who)->dims.size());
}

// The array's dims as ints, which live as long as the array does.
const int *dimensions(const mxArray *array, const char *who) {
  mx_array *a = checked_array(array, who);
  if (a->int_dims.empty()) {
    for (std::size_t d : a->dims)
      if (d > 2147483647u) misuse("%s: a dimension of %zu is past an int", who, d);
    try {
      a->int_dims.assign(a->dims.begin(), a->dims.end());
    } catch (...) {
      misuse("%s: no memory for %zu dimensions", who, a->dims.size());
    }
  }
  return a->int_dims.data();
}

}  // namespace

extern "C" {

void *mxCalloc(std::size_t n, std::size_t size) {
  require_call("mxCalloc");
  void *ptr = new_call_block(n, size);
  if (!ptr) end_call(host::out_of_memory_message);
  return ptr;
}

void mxFree(void *ptr) {
  if (!ptr) return;
  block *b = find_block(ptr);
  if (!b)
    misuse("mxFree: %p was not allocated by the host, or was freed already",
           ptr);
  if (b->kind == block_kind::array_data)
    free_own_data(b->owner, ptr);
  else
    release_block(ptr);  // a block of the call, or orphaned array data
}

double *mxGetPr(const mxArray *array) {
  return static_cast<double *>(checked_array(array, "mxGetPr")->real);
}

std::size_t mxGetM(const mxArray *array) {
  return checked_array(array, "mxGetM")->dims[0];
}

std::size_t mxGetN(const mxArray *array) {
  const mx_array *a = checked_array(array, "mxGetN");
  std::size_t n = 1;
  for (std::size_t i = 1; i < a->dims.size(); i++) n *= a->dims[i];
  return n;
}

int mxGetNumberOfDimensions(const mxArray *array) {
  return dimension_count(array, "mxGetNumberOfDimensions");
}

int mxGetNumberOfDimensions_700(const mxArray *array) {
  return dimension_count(array, "mxGetNumberOfDimensions_700");
}

const int *mxGetDimensions(const mxArray *array) {
  return dimensions(array, "mxGetDimensions");
}

const int *mxGetDimensions_700(const mxArray *array) {
  return dimensions(array, "mxGetDimensions_700");
}

bool mxIsDouble(const mxArray *array) {
  return checked_array(array, "mxIsDouble")->cls == host::mx_class::double_;
}

bool mxIsComplex(const mxArray *array) {
  return checked_array(array, "mxIsComplex")->complex;
}

bool mxIsSparse(const mxArray *array) {
  return checked_array(array, "mxIsSparse")->sparse;
}

mxArray *mxCreateDoubleMatrix(int m, int n, mxComplexity flag) {
  return create_matrix("mxCreateDoubleMatrix", m, n, flag);
}

mxArray *mxCreateDoubleMatrix_700(int m, int n, mxComplexity flag) {
  return create_matrix("mxCreateDoubleMatrix_700", m, n, flag);
}

void mxSetPr(mxArray *array, double *data) {
  require_call("mxSetPr");
  mx_array *a = checked_array(array, "mxSetPr");
  if (!current().created.count(a))
    misuse("mxSetPr: %p is not an array the running call created",
           static_cast<void *>(a));
  block *b = data ? find_block(data) : nullptr;
  if (!b || b->kind != block_kind::call_scoped)
    misuse("mxSetPr: %p is not a block from mxCalloc of the running call",
           static_cast<void *>(data));
  if (b->bytes < data_bytes(a))
    misuse("mxSetPr: a block of %zu bytes is too small for %zu bytes of data",
           b->bytes, data_bytes(a));
  // As MATLAB: the old data is not freed. Unless the plug-in freed it, it
  // stays allocated for good.
  if (a->real && !a->real_freed) orphan_block(a->real);
  a->real = data;
  a->real_freed = false;
  attach_block(data, a);
}

mxArray *mxCreateDoubleScalar(double value) {
  return create_scalar("mxCreateDoubleScalar", value);
}

mxArray *mxCreateScalarDouble(double value) {
  return create_scalar("mxCreateScalarDouble", value);
}

}  // extern "C"
