// Private to the host: the array layout, the block registry and the state of
// the running call, shared by the host's source files.
#ifndef QUORVSUM_HOST_INTERNAL_H
#define QUORVSUM_HOST_INTERNAL_H

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "host.h"

#if defined(_WIN32)
#define QV_HOST_EXPORT __declspec(dllexport)
#else
#define QV_HOST_EXPORT __attribute__((visibility("default")))
#endif

struct mx_array {
  host::mx_class cls = host::mx_class::double_;
  std::vector<std::size_t> dims;  // at least two entries
  // The dims as the plug-in's ints, made at its first mxGetDimensions.
  std::vector<int> int_dims;
  bool complex = false;
  bool sparse = false;
  // Null for an empty full array, as MATLAB gives for one.
  void *real = nullptr;
  void *imag = nullptr;
  std::size_t *ir = nullptr;  // sparse: row of each stored element
  std::size_t *jc = nullptr;  // sparse: n + 1 column starts
  std::size_t nzmax = 0;
  // The plug-in mxFree'd the data in place (before replacing it with
  // mxSetPr): the pointer dangles and the array no longer owns it.
  bool real_freed = false;
  bool imag_freed = false;
  // The cell this array is an element of: the cell owns it.
  mx_array *holder = nullptr;
};

// The C calls a plug-in resolves against the host, both name generations.
extern "C" {
typedef enum { mxREAL = 0, mxCOMPLEX = 1 } mxComplexity;

QV_HOST_EXPORT void *mxCalloc(std::size_t n, std::size_t size);
QV_HOST_EXPORT void mxFree(void *ptr);
QV_HOST_EXPORT double *mxGetPr(const mxArray *array);
QV_HOST_EXPORT std::size_t mxGetM(const mxArray *array);
QV_HOST_EXPORT std::size_t mxGetN(const mxArray *array);
QV_HOST_EXPORT int mxGetNumberOfDimensions(const mxArray *array);
QV_HOST_EXPORT int mxGetNumberOfDimensions_700(const mxArray *array);
QV_HOST_EXPORT const int *mxGetDimensions(const mxArray *array);
QV_HOST_EXPORT const int *mxGetDimensions_700(const mxArray *array);
QV_HOST_EXPORT bool mxIsDouble(const mxArray *array);
QV_HOST_EXPORT bool mxIsComplex(const mxArray *array);
QV_HOST_EXPORT bool mxIsSparse(const mxArray *array);
QV_HOST_EXPORT mxArray *mxCreateDoubleMatrix(int m, int n, mxComplexity flag);
QV_HOST_EXPORT mxArray *mxCreateDoubleMatrix_700(int m, int n,
                                                 mxComplexity flag);
QV_HOST_EXPORT void mxSetPr(mxArray *array, double *data);
QV_HOST_EXPORT mxArray *mxCreateDoubleScalar(double value);
QV_HOST_EXPORT mxArray *mxCreateScalarDouble(double value);
QV_HOST_EXPORT bool mxIsChar(const mxArray *array);
QV_HOST_EXPORT char *mxArrayToString(const mxArray *array);
QV_HOST_EXPORT std::uint16_t *mxGetChars(const mxArray *array);
QV_HOST_EXPORT mxArray *mxCreateString(const char *text);
QV_HOST_EXPORT bool mxIsCell(const mxArray *array);
QV_HOST_EXPORT mxArray *mxGetCell(const mxArray *array, int index);
QV_HOST_EXPORT mxArray *mxCreateCellMatrix(int m, int n);
QV_HOST_EXPORT void mxSetCell(mxArray *array, int index, mxArray *value);
QV_HOST_EXPORT mxArray *mxCreateLogicalArray(int ndim, const int *dims);
QV_HOST_EXPORT mxArray *mxCreateLogicalArray_700(int ndim, const int *dims);
QV_HOST_EXPORT bool *mxGetLogicals(const mxArray *array);

QV_HOST_EXPORT int mexPrintf(const char *format, ...);
[[noreturn]] QV_HOST_EXPORT void mexErrMsgTxt(const char *message);
}

// The helpers are the library's own: hidden on ELF, calls among its files
// bind directly instead of through the PLT. (MinGW exports everything.)
#if !defined(_WIN32)
#pragma GCC visibility push(hidden)
#endif
namespace host::detail {

// --- diagnostics (call.cpp) ---

// Reports misuse of the host (a plug-in bug, or a test using the host
// wrongly) on stderr and aborts: the host is a test harness.
[[noreturn]] void misuse(const char *format, ...);

// --- the running call (call.cpp) ---

struct call_state {
  bool active = false;
  std::jmp_buf *jump = nullptr;  // where mexErrMsgTxt returns to
  sink where = sink::buffer;
  std::string printed;
  std::size_t print_calls = 0;
  std::string error;
  std::vector<const mxArray *> inputs;
  std::unordered_set<mx_array *> created;  // mx-created, not yet handed out
  std::size_t scoped_count = 0;           // live call-scoped blocks
  std::size_t scoped_bytes = 0;
};

call_state &current();
// Aborts with a diagnostic unless a call is running.
void require_call(const char *who);
// Ends the running call as failed with the message, by longjmp past the
// callers' frames (which must then own no objects with destructors) or by
// throwing call_ended, as set_error_exit chose.
[[noreturn]] void end_call(const char *message);
struct call_ended {};
error_exit &exit_kind();
// end_call inside a call; outside one there is no call to end, so abort.
[[noreturn]] void fail(const char *who, const char *message);

// --- blocks (blocks.cpp) ---

enum class block_kind { call_scoped, array_data, orphan };

struct block {
  std::size_t bytes = 0;
  block_kind kind = block_kind::call_scoped;
  mx_array *owner = nullptr;  // for array_data
};

// n * size, false when it overflows.
bool checked_mul(std::size_t n, std::size_t size, std::size_t &out);
// A zero-filled block; null when the system has no memory for it. A
// zero-byte block still gets a unique address.
void *new_block(std::size_t bytes, block_kind kind, mx_array *owner) noexcept;
// A call-scoped block for mxCalloc; null on overflow, over the cap, or when
// the system has no memory.
void *new_call_block(std::size_t n, std::size_t size) noexcept;
block *find_block(const void *ptr);
void release_block(void *ptr);
// The block becomes the array's data and leaves the call scope.
void attach_block(void *ptr, mx_array *owner);
// Array data that lost its array: kept, and counted, for good.
void orphan_block(void *ptr);
// Frees every call-scoped block of the running call.
void release_call_blocks();

// --- text (utf16.cpp) ---

// Char data is UTF-16 code units, as MATLAB's mxChar. As UTF-8: a valid
// surrogate pair is one 4-byte character, a lone surrogate U+FFFD.
std::size_t utf8_length(const std::uint16_t *units, std::size_t count) noexcept;
// Writes the utf8_length(units, count) bytes; no terminator.
void write_utf8(const std::uint16_t *units, std::size_t count,
                char *out) noexcept;
// Code units of UTF-8 text: each byte that does not begin a well-formed
// sequence (overlong, surrogate, beyond U+10FFFF, cut short) is U+FFFD.
std::size_t utf16_length(const char *text, std::size_t length) noexcept;
// Writes the utf16_length(text, length) code units.
void write_utf16(const char *text, std::size_t length,
                 std::uint16_t *out) noexcept;

// --- arrays (arrays.cpp) ---

// Aborts with a diagnostic unless array is a live array of the host.
mx_array *checked_array(const mxArray *array, const char *who);
bool is_live_array(const mx_array *array);
// A zero-filled full array with normalised dims; null when out of memory.
mx_array *new_full_array(host::mx_class cls, std::vector<std::size_t> dims,
                         bool complex) noexcept;
// A zero-filled m-by-n array of the class created by the plug-in: owned by
// the running call if there is one. Null when out of memory.
mx_array *new_call_array(host::mx_class cls, std::size_t m, std::size_t n,
                         bool complex) noexcept;
// The same with dims (normalised as new_full_array's).
mx_array *new_call_array(host::mx_class cls, std::vector<std::size_t> dims,
                         bool complex) noexcept;
// Frees the array and the data it still owns, a cell's elements with it.
void free_array(mx_array *array);
// A cell's element slots (element_count of them), checked: aborts with a
// diagnostic unless array is a cell.
mx_array **cell_slots(const mx_array *array, const char *who);
// Bytes of data a full array needs, or of the stored elements of a sparse
// one.
std::size_t data_bytes(const mx_array *array);

}  // namespace host::detail
#if !defined(_WIN32)
#pragma GCC visibility pop
#endif

#endif
