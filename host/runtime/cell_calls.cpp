// Cell arrays through the mx calls, and the same for the host side.
//
// A cell's data is its element slots, one pointer each, null where there is
// no element. An element belongs to its cell (holder): it leaves the call's
// ownership when mxSetCell puts it there, goes when the cell goes, and is
// no output of its own. As in MATLAB, mxSetCell does not free the element it
// replaces: that one goes back to the call, which reclaims it at its end.
//
// mxCreateCellMatrix can end the call (out of memory): it keeps no objects
// with destructors in its frame.
#include <stdexcept>

#include "internal.h"

using namespace host::detail;

namespace host::detail {

mx_array **cell_slots(const mx_array *array, const char *who) {
  if (array->cls != host::mx_class::cell) misuse("%s: %p is not a cell", who,
                                                 static_cast<const void *>(array));
  if (array->real_freed) misuse("%s: the cell's data was freed", who);
  return static_cast<mx_array **>(array->real);
}

}  // namespace host::detail

namespace {

// The slot of element index, checked against the cell's size.
mx_array **slot_of(const mx_array *cell, std::size_t index, const char *who) {
  mx_array **slots = cell_slots(cell, who);
  const std::size_t count = host::element_count(cell);
  if (index >= count)
    misuse("%s: index %zu is outside a cell of %zu elements", who, index, count);
  return slots + index;
}

// The running call owns array again; false when out of memory.
bool returned_to_call(mx_array *array) noexcept {
  try {
    current().created.insert(array);
    return true;
  } catch (...) {
    return false;
  }
}

// A plug-in's index, which is never negative.
std::size_t plugin_index(int index, const char *who) {
  if (index < 0) misuse("%s: negative index %d", who, index);
  return static_cast<std::size_t>(index);
}

}  // namespace

extern "C" {

bool mxIsCell(const mxArray *array) {
  return checked_array(array, "mxIsCell")->cls == host::mx_class::cell;
}

mxArray *mxGetCell(const mxArray *array, int index) {
  const mx_array *cell = checked_array(array, "mxGetCell");
  return *slot_of(cell, plugin_index(index, "mxGetCell"), "mxGetCell");
}

mxArray *mxCreateCellMatrix(int m, int n) {
  if (m < 0 || n < 0)
    fail("mxCreateCellMatrix", "the sizes of a matrix must not be negative");
  mx_array *a = new_call_array(host::mx_class::cell, static_cast<std::size_t>(m),
                               static_cast<std::size_t>(n), false);
  if (!a) fail("mxCreateCellMatrix", host::out_of_memory_message);
  return a;
}

void mxSetCell(mxArray *array, int index, mxArray *value) {
  require_call("mxSetCell");
  mx_array *cell = checked_array(array, "mxSetCell");
  call_state &call = current();
  if (!call.created.count(cell))
    misuse("mxSetCell: %p is not a cell the running call created",
           static_cast<void *>(cell));
  mx_array **slot = slot_of(cell, plugin_index(index, "mxSetCell"), "mxSetCell");
  if (mx_array *old = *slot) {
    if (!returned_to_call(old)) fail("mxSetCell", host::out_of_memory_message);
    old->holder = nullptr;
    *slot = nullptr;
  }
  if (value) {
    mx_array *element = checked_array(value, "mxSetCell");
    if (element == cell || !call.created.count(element))
      misuse("mxSetCell: %p is not an array of the running call that no cell "
             "holds", static_cast<void *>(element));
    call.created.erase(element);
    element->holder = cell;
  }
  *slot = value;
}

}  // extern "C"

namespace host {

mxArray *make_cell(const std::vector<std::size_t> &dims) {
  return make_array(mx_class::cell, dims);
}

void set_cell(mxArray *array, std::size_t index, mxArray *value) {
  mx_array *cell = checked_array(array, "set_cell");
  const call_state &call = current();
  if (call.created.count(cell))
    misuse("set_cell: %p belongs to the running call", static_cast<void *>(cell));
  mx_array **slot = slot_of(cell, index, "set_cell");
  if (value) {
    mx_array *element = checked_array(value, "set_cell");
    if (element == cell || element->holder || call.created.count(element))
      misuse("set_cell: %p is not an array of the caller's that no cell holds",
             static_cast<void *>(element));
    element->holder = cell;
  }
  if (mx_array *old = *slot) {
    old->holder = nullptr;
    free_array(old);
  }
  *slot = value;
}

const mxArray *cell_element(const mxArray *array, std::size_t index) {
  return *slot_of(checked_array(array, "cell_element"), index, "cell_element");
}

}  // namespace host
