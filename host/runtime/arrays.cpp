// Arrays: their making, inspection and destruction, for the host side and
// for the mx calls.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>

#include "block_table.h"
#include "internal.h"

namespace host::detail {
namespace {

// The live arrays. Never destroyed, as the block registry.
pointer_table<bool> &arrays() {
  // The bool carries no information: an array is live when its address is in the table, whatever
  // the value.
  static auto *live = new pointer_table<bool>;
  return *live;
}

// Pads to two dimensions and drops trailing singletons beyond the second.
std::vector<std::size_t> normalised(std::vector<std::size_t> dims) {
  while (dims.size() < 2) dims.push_back(1);
  while (dims.size() > 2 && dims.back() == 1) dims.pop_back();
  // So {} becomes {1, 1}, {5} becomes {5, 1} and {3, 1, 1} becomes {3, 1}, while {2, 1, 3} stays,
  // its inner 1 not being trailing.
  return dims;
}

// Multiplies the dimensions into count, false on overflow. The order matters: {0, SIZE_MAX, 2}
// gives 0, but {SIZE_MAX, 2, 0} fails at the 2, before the zero is reached.
bool count_of(const std::vector<std::size_t> &dims, std::size_t &count) {
  count = 1;
  for (std::size_t d : dims)
    if (!checked_mul(count, d, count)) return false;
  return true;
}

// Gives the blocks back but leaves the pointers and flags as they were, so the array must be
// deleted next. A part marked freed has already left the block registry, and release_block would
// abort on it.
void release_data(mx_array *a) {
  if (a->real && !a->real_freed) release_block(a->real);
  if (a->imag && !a->imag_freed) release_block(a->imag);
  if (a->ir) release_block(a->ir);
  if (a->jc) release_block(a->jc);
}

// Registers a made array, or frees it when even that fails.
mx_array *registered(mx_array *a) noexcept {
  // Growing the table can throw, and this function is noexcept. Either way the caller gives up its
  // claim: after a null result the array is gone and must not be deleted again.
  try {
    arrays().insert(a, true);
    return a;
  } catch (...) {
    release_data(a);
    delete a;
    return nullptr;
  }
}

// Allocates data for a fresh array of count elements; false when out of
// memory (what was allocated is released).
bool allocate_data(mx_array *a, std::size_t count) noexcept {
  std::size_t bytes = 0;
  // This check is what lets data_bytes multiply without one later.
  if (!checked_mul(count, element_size(a->cls), bytes)) return false;
  if (bytes == 0) return true;  // empty: null data, as MATLAB
  // new_block hands out zeroed memory, so numbers start as 0 and the slots of a cell as null.
  a->real = new_block(bytes, block_kind::array_data, a);
  if (a->real && a->complex)
    a->imag = new_block(bytes, block_kind::array_data, a);
  if (a->real && (!a->complex || a->imag)) return true;
  // Takes back a real part whose imaginary partner failed. The mx_array itself stays for the
  // caller to delete.
  release_data(a);
  return false;
}

}  // namespace

// Callers need no test of the result, as misuse() aborts. The lookup compares only the address, so
// a stale pointer is rejected without being read, unless a newer live array has taken that
// address.
mx_array *checked_array(const mxArray *array, const char *who) {
  if (!array) misuse("%s: null array", who);
  if (!is_live_array(array))
    misuse("%s: %p is not a live array", who, static_cast<const void *>(array));
  return const_cast<mx_array *>(array);
}

bool is_live_array(const mx_array *array) { return arrays().find(array) != nullptr; }

// Makes a zeroed, registered array that no call owns. Null means out of memory or a size that does
// not fit std::size_t.
mx_array *new_full_array(host::mx_class cls, std::vector<std::size_t> dims,
                         bool complex) noexcept {
  mx_array *a = nullptr;
  try {
    a = new mx_array;
    a->dims = normalised(std::move(dims));
  } catch (...) {
    delete a;
    return nullptr;
  }
  a->cls = cls;
  a->complex = complex;
  std::size_t count = 0;
  // A plain delete is enough here: the array is not registered yet, and allocate_data has released
  // its own blocks.
  if (!count_of(a->dims, count) || !allocate_data(a, count)) {
    delete a;
    return nullptr;
  }
  return registered(a);
}

// Lets an mx call pass two sizes without a vector in its own frame, where a longjmp out of that
// call would skip the destructor.
mx_array *new_call_array(host::mx_class cls, std::size_t m, std::size_t n,
                         bool complex) noexcept {
  std::vector<std::size_t> dims;
  try {
    dims = {m, n};
  } catch (...) {
    return nullptr;
  }
  return new_call_array(cls, std::move(dims), complex);
}

// During a call the array joins the call's created set, and finish() frees it unless it was handed
// out as an output or moved into a cell. Outside a call it belongs to the caller.
mx_array *new_call_array(host::mx_class cls, std::vector<std::size_t> dims,
                         bool complex) noexcept {
  mx_array *a = new_full_array(cls, std::move(dims), complex);
  if (!a || !current().active) return a;
  try {
    current().created.insert(a);
  } catch (...) {
    // The array is registered by now, so it needs free_array; a bare delete would leave its entry
    // in the table.
    free_array(a);
    return nullptr;
  }
  return a;
}

// Frees a cell's elements before the cell, to any depth of nesting. It does not touch the call's
// created set or a holder's slot, so the caller sees to it that neither is used to reach the array
// afterwards.
void free_array(mx_array *array) {
  if (array->cls == host::mx_class::cell && array->real && !array->real_freed) {
    mx_array **slots = static_cast<mx_array **>(array->real);
    // element_count checks that the array is live, so the table entry must outlast this loop.
    for (std::size_t k = 0; k < element_count(array); k++)
      if (slots[k]) free_array(slots[k]);
  }
  release_data(array);
  arrays().erase(array);
  delete array;
}

// Counts one part only, without the index arrays of a sparse array. A 1000 by 1000 sparse double
// array with nzmax 5 gives 40 bytes, not 8000000.
std::size_t data_bytes(const mx_array *array) {
  std::size_t count = array->sparse ? array->nzmax : element_count(array);
  return count * element_size(array->cls);  // fits: checked when made
}

}  // namespace host::detail

namespace host {

using detail::checked_array;

// The size within one part: real and imaginary values lie in separate blocks, so a complex double
// still counts 8.
std::size_t element_size(mx_class cls) {
  switch (cls) {
    case mx_class::double_: case mx_class::int64: case mx_class::uint64:
      return 8;
    case mx_class::single: case mx_class::int32: case mx_class::uint32:
      return 4;
    case mx_class::int16: case mx_class::uint16: case mx_class::char_:
      return 2;
    case mx_class::int8: case mx_class::uint8: case mx_class::logical:
      return 1;
    case mx_class::cell:
      return sizeof(mx_array *);
  }
  detail::misuse("element_size: unknown class %d", static_cast<int>(cls));
}

// The result belongs to the host even while a call runs: it is not entered in the created set, so
// the call's end leaves it alone and destroy_array accepts it.
mxArray *make_array(mx_class cls, const std::vector<std::size_t> &dims,
                    bool complex) {
  (void)element_size(cls);  // rejects a class value out of range
  if (complex && (cls == mx_class::logical || cls == mx_class::char_ || cls == mx_class::cell))
    throw std::invalid_argument("make_array: logical, char and cell are never complex");
  mx_array *a = detail::new_full_array(cls, dims, complex);
  if (!a) throw std::bad_alloc();
  return a;
}

static mxArray *filled(std::size_t m, std::size_t n,
                       const std::vector<double> &values) {
  mxArray *a = make_array(mx_class::double_, {m, n});
  // The values are taken in column-major order and must number m * n, since the copy has no bound
  // of its own. With no values the data is null and nothing is copied.
  std::copy(values.begin(), values.end(), static_cast<double *>(a->real));
  return a;
}

// An empty list gives a 1 by 0 array here, and 0 by 1 from make_column.
mxArray *make_row(const std::vector<double> &values) {
  return filled(1, values.size(), values);
}

mxArray *make_column(const std::vector<double> &values) {
  return filled(values.size(), 1, values);
}

mxArray *make_scalar(double value) { return filled(1, 1, {value}); }

namespace {

// Throws before anything is allocated, so that allocate_sparse and fill_sparse can rely on the
// lists.
void check_sparse(std::size_t m, std::size_t n,
                  const std::vector<std::size_t> &rows,
                  const std::vector<std::size_t> &cols,
                  const std::vector<double> &re, const std::vector<double> &im,
                  mx_class cls) {
  if (cls != mx_class::double_ && cls != mx_class::logical)
    throw std::invalid_argument("make_sparse: only double and logical");
  if (rows.size() != re.size() || cols.size() != re.size() ||
      (!im.empty() && im.size() != re.size()))
    throw std::invalid_argument("make_sparse: entry lists differ in length");
  if (!im.empty() && cls == mx_class::logical)
    throw std::invalid_argument("make_sparse: logical is never complex");
  // m * n must fit because element_count multiplies unchecked, and n + 1 must fit because jc has
  // one entry more than there are columns.
  std::size_t count = 0;
  if (!detail::checked_mul(m, n, count) || n == SIZE_MAX)
    throw std::bad_alloc();
  for (std::size_t k = 0; k < re.size(); k++) {
    if (rows[k] >= m || cols[k] >= n)
      throw std::out_of_range("make_sparse: entry outside the array");
    // Each (column, row) pair must be greater than the one before. As (row, column), the entries
    // (0,0), (2,0), (1,1) pass; (2,0) followed by (0,0) or by another (2,0) throws.
    if (k > 0 && (cols[k] < cols[k - 1] ||
                  (cols[k] == cols[k - 1] && rows[k] <= rows[k - 1])))
      throw std::invalid_argument(
          "make_sparse: entries not in column-major order, or repeated");
  }
}

// Allocates the storage of a sparse array whose fields are set; false when
// out of memory (what was allocated is released).
bool allocate_sparse(mx_array *a) {
  using detail::block_kind;
  std::size_t bytes = a->nzmax * element_size(a->cls);
  std::size_t index_bytes = a->nzmax * sizeof(std::size_t);
  std::size_t start_bytes = (a->dims[1] + 1) * sizeof(std::size_t);
  // Dividing back reveals a wrapped product: with a 64-bit size_t, 2^61 doubles wrap to 0 bytes,
  // and 0 / 8 is not 2^61.
  if (bytes / element_size(a->cls) != a->nzmax ||
      index_bytes / sizeof(std::size_t) != a->nzmax ||
      start_bytes / sizeof(std::size_t) != a->dims[1] + 1)
    return false;
  a->real = detail::new_block(bytes, block_kind::array_data, a);
  if (a->complex) a->imag = detail::new_block(bytes, block_kind::array_data, a);
  a->ir = static_cast<std::size_t *>(
      detail::new_block(index_bytes, block_kind::array_data, a));
  a->jc = static_cast<std::size_t *>(
      detail::new_block(start_bytes, block_kind::array_data, a));
  // The requests are all made first and judged together; release_data skips those that came back
  // null.
  if (a->real && a->ir && a->jc && (!a->complex || a->imag)) return true;
  detail::release_data(a);
  return false;
}

// Relies on jc starting as zeros and on the entries being in column-major order, so that entry k
// is simply stored at position k.
void fill_sparse(mx_array *a, const std::vector<std::size_t> &rows,
                 const std::vector<std::size_t> &cols,
                 const std::vector<double> &re, const std::vector<double> &im) {
  for (std::size_t k = 0; k < re.size(); k++) {
    // Any nonzero value is stored as 1. A zero in the list still takes up an entry, for either
    // class.
    if (a->cls == mx_class::logical)
      static_cast<unsigned char *>(a->real)[k] = re[k] != 0;
    else
      static_cast<double *>(a->real)[k] = re[k];
    if (a->complex) static_cast<double *>(a->imag)[k] = im[k];
    a->ir[k] = rows[k];
    // Counts each entry one place past its column, so that the running sum below turns counts into
    // starts. For three columns and cols {0, 0, 2}, jc is {0, 2, 0, 1} and then {0, 2, 2, 3}:
    // column j occupies jc[j] up to but not including jc[j + 1], and column 1 is empty.
    a->jc[cols[k] + 1]++;
  }
  for (std::size_t j = 0; j < a->dims[1]; j++) a->jc[j + 1] += a->jc[j];
}

}  // namespace

mxArray *make_sparse(std::size_t m, std::size_t n,
                     const std::vector<std::size_t> &rows,
                     const std::vector<std::size_t> &cols,
                     const std::vector<double> &re,
                     const std::vector<double> &im, mx_class cls) {
  check_sparse(m, n, rows, cols, re, im, cls);
  // Guards only the mx_array, not its blocks. That suffices because allocate_sparse cleans up
  // after itself and nothing between it and registered() throws.
  auto a = std::make_unique<mx_array>();
  a->cls = cls;
  a->dims = {m, n};
  a->sparse = true;
  // An empty im means real, so a sparse array without entries is real too.
  a->complex = !im.empty();
  a->nzmax = std::max<std::size_t>(re.size(), 1);  // as MATLAB: never 0
  if (!allocate_sparse(a.get())) throw std::bad_alloc();
  fill_sparse(a.get(), rows, cols, re, im);
  if (!detail::registered(a.get())) {
    (void)a.release();  // registered() freed it
    throw std::bad_alloc();
  }
  return a.release();
}

// Refuses an array that something else still refers to: its cell or the running call would free it
// a second time, or the plug-in would go on reading an input. Outputs have left the created set by
// the time the call returns, so the host can destroy them here.
void destroy_array(mxArray *array) {
  if (!array) return;
  mx_array *a = checked_array(array, "destroy_array");
  if (a->holder)
    detail::misuse("destroy_array: %p is an element of a cell",
                   static_cast<void *>(a));
  const detail::call_state &call = detail::current();
  if (call.created.count(a))
    detail::misuse("destroy_array: %p belongs to the running call",
                   static_cast<void *>(a));
  if (std::find(call.inputs.begin(), call.inputs.end(), a) != call.inputs.end())
    detail::misuse("destroy_array: %p is an input of the running call",
                   static_cast<void *>(a));
  detail::free_array(a);
}

mx_class class_of(const mxArray *array) {
  return checked_array(array, "class_of")->cls;
}

std::vector<std::size_t> dims_of(const mxArray *array) {
  return checked_array(array, "dims_of")->dims;
}

bool is_complex(const mxArray *array) {
  return checked_array(array, "is_complex")->complex;
}

bool is_sparse(const mxArray *array) {
  return checked_array(array, "is_sparse")->sparse;
}

// For a sparse array this is rows times columns, zeros included, not the number of stored entries.
std::size_t element_count(const mxArray *array) {
  std::size_t count = 1;
  for (std::size_t d : checked_array(array, "element_count")->dims) count *= d;
  return count;  // fits: checked when made
}

// Null for an empty full array, which has no data block.
void *real_data(const mxArray *array) {
  return checked_array(array, "real_data")->real;
}

// Also null for an empty complex array, so is_complex is the way to tell whether an array is
// complex.
void *imag_data(const mxArray *array) {
  return checked_array(array, "imag_data")->imag;
}

namespace {

// 64-bit integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
template <typename T>
std::vector<double> converted(const void *data, std::size_t count) {
  const T *typed = static_cast<const T *>(data);
  std::vector<double> values(count);
  for (std::size_t k = 0; k < count; k++) values[k] = static_cast<double>(typed[k]);
  return values;
}

}  // namespace

std::vector<double> values_as_doubles(mx_class cls, const void *data, std::size_t count) {
  if (cls == mx_class::cell)
    throw std::invalid_argument("values_as_doubles: a cell holds arrays, not values");
  // Returns before data is looked at, as it may be null for an empty array. A cell has been
  // refused by then, even with count 0.
  if (count == 0) return {};
  switch (cls) {
    case mx_class::double_: return converted<double>(data, count);
    case mx_class::single: return converted<float>(data, count);
    case mx_class::int8: return converted<std::int8_t>(data, count);
    case mx_class::uint8: return converted<std::uint8_t>(data, count);
    case mx_class::int16: return converted<std::int16_t>(data, count);
    case mx_class::uint16: return converted<std::uint16_t>(data, count);
    case mx_class::int32: return converted<std::int32_t>(data, count);
    case mx_class::uint32: return converted<std::uint32_t>(data, count);
    case mx_class::int64: return converted<std::int64_t>(data, count);
    case mx_class::uint64: return converted<std::uint64_t>(data, count);
    case mx_class::logical: return converted<std::uint8_t>(data, count);
    case mx_class::char_: return converted<std::uint16_t>(data, count);
    case mx_class::cell: break;
  }
  return {};
}

// A wrong class or sparse storage throws, which the caller can handle; freed data aborts. For a
// complex array only the real part is returned.
std::vector<double> doubles_of(const mxArray *array) {
  const mx_array *a = checked_array(array, "doubles_of");
  if (a->cls != mx_class::double_ || a->sparse)
    throw std::invalid_argument("doubles_of: not a full double array");
  if (a->real_freed) detail::misuse("doubles_of: the array's data was freed");
  const auto *data = static_cast<const double *>(a->real);
  return data ? std::vector<double>(data, data + element_count(a))
              : std::vector<double>();
}

}  // namespace host
