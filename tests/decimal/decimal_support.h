// Whole calls of quorv2str and str2quorv through the stand-in host, and the
// inputs they take.
#ifndef QUORVSUM_TESTS_DECIMAL_SUPPORT_H
#define QUORVSUM_TESTS_DECIMAL_SUPPORT_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../gateway/gateway_support.h"
#include "mpfr_reference.h"  // same_bits, hex_row

struct text_outcome {
  bool failed = false;
  std::string error;
  std::string text;   // output 1 as bytes, when it is a char row
  bool char_row = false;  // output 1 is a 1-by-n char array (or 0-by-0 for "")
  // Output 1 when it is a cell: its dims, and its elements' texts in
  // storage order; rows is whether each element is a char row as above.
  bool cell = false;
  std::vector<std::size_t> dims;
  std::vector<std::string> texts;
  bool rows = false;
  std::size_t blocks_kept = 0;
};

struct quorv_outcome {
  bool failed = false;
  std::string error;
  vec values;
  std::vector<std::size_t> dims;
  bool real_double = false;
  std::size_t blocks_kept = 0;
};

// Each takes its inputs (and destroys them) and destroys the outputs too;
// blocks_kept counts the host blocks the call left behind.
text_outcome call_quorv2str(int nlhs, const std::vector<mxArray *> &inputs);
quorv_outcome call_str2quorv(int nlhs, const std::vector<mxArray *> &inputs);
// The same for any function whose output 1 is a double array: str2quorv,
// and the arithmetic functions.
quorv_outcome call_quorv_function(host::entry_fn entry, int nlhs,
                                  const std::vector<mxArray *> &inputs);

// The usual forms.
text_outcome quorv2str(const vec &q, double mant_length);
text_outcome quorv2str(const vec &q, double mant_length, double digits);
quorv_outcome str2quorv(const std::string &s, double mant_length, double elem_count);

// A 1-by-n char row of the bytes (each byte one character, 0 to 255), and
// an m-by-n char array of blanks.
mxArray *char_row(const std::string &text);
mxArray *char_array(const std::vector<std::size_t> &dims);
// A cell of the dims holding the elements (which it takes; null for none)
// in storage order, and one of char rows of the texts.
mxArray *cell_of(const std::vector<std::size_t> &dims, const std::vector<mxArray *> &elements);
mxArray *cell_of_texts(const std::vector<std::size_t> &dims, const std::vector<std::string> &texts);
// An m-by-n double matrix of the rows, each n long.
mxArray *matrix_of(const std::vector<vec> &rows, std::size_t n);

// A "..." field of a table with its C escapes undone (\t, \n, \r, \xHH,
// \\ and \").
std::string unquote(const std::string &field);

// The call's output text for a message: printable, escapes for the rest.
std::string shown(const std::string &text);


// A call refused with message: its name, outputs asked for and inputs.
struct refused_case {
  const char *name;
  int nlhs;
  std::function<std::vector<mxArray *>()> make;
  const char *message;
};

// Each case, called through call, fails with its message and keeps no block.
template <typename Outcome>
void expect_refused(const refused_case *cases, std::size_t count,
                    Outcome (*call)(int, const std::vector<mxArray *> &)) {
  for (std::size_t k = 0; k < count; k++) {
    SCOPED_TRACE(cases[k].name);
    const Outcome r = call(cases[k].nlhs, cases[k].make());
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.error, cases[k].message);
    EXPECT_EQ(r.blocks_kept, 0u);
  }
}

// A zero-filled array of the class, its doubles (if double) set to fill,
// so that only the class or shape is wrong.
mxArray *of_class(host::mx_class cls, std::vector<std::size_t> dims, double fill,
                  bool complex = false);

#endif
