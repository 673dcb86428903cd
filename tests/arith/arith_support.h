// Running the arithmetic routines inside a stand-in call, and reading the
// test vectors of tests/data.
#ifndef QUORVSUM_TESTS_ARITH_SUPPORT_H
#define QUORVSUM_TESTS_ARITH_SUPPORT_H

#include <cstddef>
#include <string>
#include <vector>

#include "arith/tracer.h"
#include "arith/vector_path.h"
#include "host.h"

using vec = std::vector<double>;

struct raw_add_run {
  vec sum;         // the first result_len segments of the raw sum
  int result_len;
  std::string printed;
  std::size_t left_blocks;
};
raw_add_run run_raw_add(const vec &a, const vec &b, int mant_length, int display,
                        const kernel_table &k = native_kernels());

struct normalize_run {
  vec result;      // count + 1 segments
  std::string printed;
};
normalize_run run_normalize(const vec &raw, int mant_length, int display,
                            const kernel_table &k = native_kernels());

// The kernel tables this processor runs, the scalar one first.
std::vector<const kernel_table *> runnable_tables();

// The tracer a test's display level stands for, handed to body.
template <class F>
void with_tracer(int display, F &&body) {
  if (lists_anything(display)) body(listed_tracer{display});
  else body(silent_tracer{});
}

// Runs a lambda as the body of a stand-in call.
template <class F>
host::call_record in_call(F &&body) {
  return host::run([](void *f) { (*static_cast<F *>(f))(); }, &body);
}

// Bit patterns, space separated, so that a mismatch shows every bit.
std::string bits_of(const vec &values);

// A value of the test vectors: a decimal or hex-float number, inf, nan,
// bits:<16 hex digits>, a power 2^k, a product x*2^k, or a sum or difference
// of such terms (1-2^-22). Every operation must be exact in doubles.
double parse_value(const std::string &text);
vec parse_vector(const std::string &text);

// Lines of a data file split at '|', trimmed; '#' lines and blank lines
// are skipped.
std::vector<std::vector<std::string>> read_table(const std::string &name);

// The line count of a trace.
std::size_t line_count(const std::string &text);

#endif
