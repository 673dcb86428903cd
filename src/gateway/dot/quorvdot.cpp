// R = quorvdot(A, B, mant_length, elem_count, [m k n]): the matrix product
// of column-major operands; R = quorvdot(A, B, mant_length, elem_count):
// the dot product of two columns of numbers; and
// R = quorvdot(A, mant_length, elem_count, 'cumsum', [m n]): cumulative
// sums down the columns. Each entry is exact, rounded once; 'column' last
// reads column vectors as one-segment numbers. The inputs are checked in
// the order of their count, mant_length, elem_count, the operands, dims.
#include <cstdint>

#include "dot/dot.h"
#include "gateway/dot/dot_gateway.h"
#include "gateway/ops/ops_inputs.h"
#include "gateway/shared/arguments.h"
#include "gateway/shared/settings.h"

namespace {

const char usage[] =
    "Usage: R = quorvdot(A, B, mant_length, elem_count [, [m k n]] [, 'column']) or "
    "R = quorvdot(A, mant_length, elem_count, 'cumsum', [m n] [, 'column'])";

// The most entries of a result: a host matrix's rows are an int.
const std::uint64_t most_rows = 2147483647;

// Whether input is the char row text.
bool is_text(const mxArray *input, const char *text) {
  if (!mxIsChar(input) || mxGetM(input) != 1) return false;
  const mxChar *units = mxGetChars(input);
  std::size_t n = 0;
  while (text[n]) n++;
  if (!units || mxGetN(input) != n) return false;
  for (std::size_t i = 0; i < n; i++)
    if (units[i] != static_cast<mxChar>(text[i])) return false;
  return true;
}

// dims: count whole numbers from 0 to most_rows, into d; form names them.
bool read_dims(const mxArray *input, std::size_t count, const char *form, std::uint64_t *d) {
  input_view view;
  if (!is_full_real(input, &view) || mxGetNumberOfDimensions(input) != 2 ||
      mxGetM(input) * mxGetN(input) != count)
    return refuse_formatted("quorvdot: dims must be %s, whole numbers from 0 to %d", form,
                            static_cast<int>(most_rows));
  for (std::size_t k = 0; k < count; k++) {
    const double x = view.data[k];
    if (!(x >= 0 && x <= static_cast<double>(most_rows)) || x != static_cast<double>(
        static_cast<std::uint64_t>(x)))
      return refuse_formatted("quorvdot: dims must be %s, whole numbers from 0 to %d", form,
                              static_cast<int>(most_rows));
    d[k] = static_cast<std::uint64_t>(x);
  }
  return true;
}

// Whether operand x holds the rows the dims give it.
bool check_rows(const operand &x, const char *name, const char *product, std::uint64_t rows) {
  if (static_cast<std::uint64_t>(x.rows) == rows) return true;
  return refuse_formatted("quorvdot: %s has %llu rows, not %s = %llu", name,
                          static_cast<unsigned long long>(x.rows), product,
                          static_cast<unsigned long long>(rows));
}

bool check_result_rows(std::uint64_t rows) {
  if (rows <= most_rows) return true;
  return refuse_formatted("quorvdot: the result must have at most %d rows (m*n)",
                          static_cast<int>(most_rows));
}

// The output, then the work: once it has begun, no host call may end the
// call but the out-of-memory error.
template <typename work_fn>
void run(mxArray *plhs[], std::size_t rows, int mant_length, int elem_count, work_fn work) {
  const result_rows r = make_result(plhs, rows, mant_length, elem_count);
  if (work(r) == out_of_memory) mexErrMsgTxt(out_of_memory_message);
}

void product_call(int nrhs, mxArray *plhs[], const mxArray *prhs[], bool columns) {
  int mant_length, elem_count;
  operand a, b;
  if (!read_mant_length(prhs[2], "mant_length", &mant_length) ||
      !read_elem_count(prhs[3], mant_length, &elem_count) ||
      !read_operand(prhs[0], "A", columns, mant_length, exact_length, &a) ||
      !read_operand(prhs[1], "B", columns, mant_length, exact_length, &b))
    return;
  dot_shape s;
  if (nrhs == 4) {  // the dot product of two columns of numbers
    std::size_t depth;
    if (!result_row_count(a, b, &depth)) return;
    s = dot_shape{1, depth, 1, 0, a.rows == 1 ? 0u : 1u, b.rows == 1 ? 0u : 1u, 0};
  } else {
    std::uint64_t d[3] = {};
    if (!read_dims(prhs[4], 3, "[m k n]", d) || !check_rows(a, "A", "m*k", d[0] * d[1]) ||
        !check_rows(b, "B", "k*n", d[1] * d[2]) || !check_result_rows(d[0] * d[2]))
      return;
    // Each at most most_rows, which a size_t holds.
    const std::size_t m = static_cast<std::size_t>(d[0]), k = static_cast<std::size_t>(d[1]),
                      n = static_cast<std::size_t>(d[2]);
    s = dot_shape{m, k, n, 1, m, 1, k};
  }
  run(plhs, s.m * s.n, mant_length, elem_count,
      [&](const result_rows &r) { return dot_rows(a, b, s, r); });
}

void cumsum_call(mxArray *plhs[], const mxArray *prhs[], bool columns) {
  int mant_length, elem_count;
  operand a;
  std::uint64_t d[2] = {};
  if (!read_exact_call(prhs, columns, &a, &mant_length, &elem_count) ||
      !read_dims(prhs[4], 2, "[m n]", d) || !check_rows(a, "A", "m*n", d[0] * d[1]))
    return;
  run(plhs, a.rows, mant_length, elem_count, [&](const result_rows &r) {
    return cumsum_rows(a, static_cast<std::size_t>(d[0]), static_cast<std::size_t>(d[1]), r);
  });
}

}  // namespace

void quorvdot_function(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  const bool columns = take_column_option(&nrhs, prhs);
  if (nlhs > 1 || nrhs < 4 || nrhs > 5) return mexErrMsgTxt(usage);
  if (mxIsChar(prhs[3])) {
    if (nrhs != 5 || !is_text(prhs[3], "cumsum")) return mexErrMsgTxt(usage);
    return cumsum_call(plhs, prhs, columns);
  }
  product_call(nrhs, plhs, prhs, columns);
}
