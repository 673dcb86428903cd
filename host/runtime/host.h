// Stand-in for the MATLAB side of a MEX call, for tests and the runner.
//
// The host library exports the mx and mex calls of both name generations
// (with and without the _700 suffix, mxCreateDoubleScalar and
// mxCreateScalarDouble), so a plug-in of any build links against it. This
// header is the host-side API: building and inspecting arrays, and running one
// call with MATLAB's memory and error rules.
#ifndef QUORVSUM_HOST_H
#define QUORVSUM_HOST_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

typedef struct mx_array mxArray;

namespace host {

enum class mx_class {
  double_, single, int8, uint8, int16, uint16, int32, uint32, int64, uint64,
  logical, char_, cell
};

// Bytes of one element of the class (a cell's element is a pointer).
std::size_t element_size(mx_class cls);

// A zero-filled full array. dims has at least two entries (fewer are padded
// with 1, as MATLAB does); trailing singleton dimensions beyond the second are
// dropped, as MATLAB does.
mxArray *make_array(mx_class cls, const std::vector<std::size_t> &dims,
                    bool complex = false);
// Full real double arrays filled from values, in storage order.
mxArray *make_row(const std::vector<double> &values);
mxArray *make_column(const std::vector<double> &values);
mxArray *make_scalar(double value);
// A sparse double (or, with cls, logical) m-by-n array holding the given
// nonzeros in column-major order: rows[k], cols[k] and re[k] (im[k] when
// complex) describe one stored element.
mxArray *make_sparse(std::size_t m, std::size_t n,
                     const std::vector<std::size_t> &rows,
                     const std::vector<std::size_t> &cols,
                     const std::vector<double> &re,
                     const std::vector<double> &im = {},
                     mx_class cls = mx_class::double_);
// Frees an array made by the host or returned as an output of a call.
void destroy_array(mxArray *array);

mx_class class_of(const mxArray *array);
std::vector<std::size_t> dims_of(const mxArray *array);
bool is_complex(const mxArray *array);
bool is_sparse(const mxArray *array);
std::size_t element_count(const mxArray *array);
// Real and imaginary storage: for a full array element_count elements of the
// class, for a sparse one its stored nonzeros. imag_data is null when real.
void *real_data(const mxArray *array);
void *imag_data(const mxArray *array);
// The real part of a full double array, in storage order.
std::vector<double> doubles_of(const mxArray *array);
// count elements of class cls at data, each converted to a double.
// Throws std::invalid_argument for a cell.
std::vector<double> values_as_doubles(mx_class cls, const void *data, std::size_t count);

// Cell arrays: each element an array of its own, or null (none, as
// mxCreateCellMatrix leaves every element), in storage order. A cell owns
// its elements: destroying it destroys them, and an element is never
// destroyed on its own.
//
// An empty-handed cell of the dims (normalised as make_array's).
mxArray *make_cell(const std::vector<std::size_t> &dims);
// Puts value, an array of the caller's that no cell holds, or null, at
// index (storage order) of a cell the caller made; the element there
// before is destroyed.
void set_cell(mxArray *cell, std::size_t index, mxArray *value);
// The element at index of a cell; null where there is none.
const mxArray *cell_element(const mxArray *cell, std::size_t index);

// Where a call's mexPrintf output goes. standard_output_utf8 reads the bytes
// as Windows-1250, as the Windows builds print them, and writes them as
// UTF-8, as a command window on a UTF-8 system shows them.
enum class sink { buffer, standard_output, discard, standard_output_utf8 };

// Windows-1250 bytes as UTF-8 text (U+FFFD for the unassigned ones).
std::string utf8_from_cp1250(const std::string &bytes);

// Char arrays hold 16-bit code units (UTF-16), as MATLAB's mxChar, and
// text crosses to and from C strings (mxArrayToString, mxCreateString) as
// UTF-8. ASCII is one unit per byte either way. A lone surrogate unit reads
// as U+FFFD; a byte that does not begin a well-formed UTF-8 sequence
// (overlong, surrogate, beyond U+10FFFF or cut short) becomes U+FFFD.
std::string utf8_from_chars(const std::vector<std::uint16_t> &units);
std::vector<std::uint16_t> chars_from_utf8(const std::string &text);
// A 1-by-n char row of the text's code units, 0-by-0 for "" (as
// mxCreateString makes it).
mxArray *make_string(const std::string &text);
// A char array's code units in storage order as UTF-8, as mxArrayToString
// gives them. Throws std::invalid_argument for another class.
std::string string_of(const mxArray *array);

struct call_record {
  // Output slots 0 .. max(nlhs, 1) - 1, null where the plug-in left a slot
  // empty; empty when the call failed. The caller owns them.
  std::vector<mxArray *> outputs;
  std::string printed;  // bytes printed, with sink::buffer
  std::size_t print_calls = 0;  // mexPrintf calls made, whatever the sink
  bool failed = false;
  std::string error;    // message of mexErrMsgTxt or of the allocator
  // Call-scoped blocks (mxCalloc not attached by mxSetPr, not freed) that
  // were still allocated when the call returned; the host reclaims them.
  std::size_t left_blocks = 0;
  std::size_t left_bytes = 0;
};

using entry_fn = void (*)(int nlhs, mxArray *plhs[], int nrhs,
                          const mxArray *prhs[]);

// Runs one MEX call: the entry with nlhs and the inputs, under the call's
// memory scope and error handler.
call_record call(entry_fn entry, int nlhs,
                 const std::vector<const mxArray *> &inputs,
                 sink where = sink::buffer);

// Runs body(context) as if it were the body of a MEX call: the same memory
// scope, printing and error handling, with no inputs or outputs. For testing
// the plug-in's internal routines one at a time. The body must not own
// objects with destructors when it can end in an error.
call_record run(void (*body)(void *context), void *context,
                sink where = sink::buffer);

// How mexErrMsgTxt and a refused allocation leave the plug-in: by longjmp,
// as MATLAB does (the default), or by a C++ exception that unwinds the
// plug-in's frames, as Octave does. The environment variable
// QUORVHOST_ERROR_EXIT=unwind sets the second for a whole process.
enum class error_exit { jump, unwind };
void set_error_exit(error_exit how);

// Caps the bytes that the call-scoped blocks of one call may hold at once;
// a request beyond it ends the call with the out-of-memory error.
// The default is no cap (only the system's own limit).
void set_alloc_limit(std::size_t bytes);

// Blocks and bytes the host holds in all: array data (inputs, outputs and
// data orphaned when mxSetPr replaced it) and blocks of a running call.
std::size_t live_blocks();
std::size_t live_bytes();

// The message of a failed allocation, as MATLAB words it.
extern const char *const out_of_memory_message;

}  // namespace host

#endif
