#include "packed_support.h"

#include "gateway/packed/packed_gateway.h"
#include "../ops/ops_rows.h"

vec packed_column(const vec &segs, const dims_of_array &dims, int mant_length, int elem_count) {
  vec d = segs;
  d.insert(d.end(), dims.begin(), dims.end());
  d.push_back(static_cast<double>(dims.size()));
  d.push_back(elem_count);
  d.push_back(mant_length);
  return d;
}

mxArray *packed(const vec &segs, const dims_of_array &dims, int mant_length, int elem_count) {
  return column(packed_column(segs, dims, mant_length, elem_count));
}

mxArray *matrix_from(const vec &segs, std::size_t rows, std::size_t cols) {
  mxArray *a = host::make_array(host::mx_class::double_, {rows, cols});
  double *data = static_cast<double *>(host::real_data(a));
  for (std::size_t k = 0; k < segs.size(); k++) data[k] = segs[k];
  return a;
}

mxArray *operand_input(const vec &segs, const dims_of_array &dims, bool is_double,
                       int mant_length, int elem_count) {
  if (!is_double) return packed(segs, dims, mant_length, elem_count);
  mxArray *a = host::make_array(host::mx_class::double_,
                                std::vector<std::size_t>(dims.begin(), dims.end()));
  double *data = static_cast<double *>(host::real_data(a));
  for (std::size_t k = 0; k < segs.size(); k++) data[k] = segs[k];
  return a;
}

std::vector<mxArray *> binary_inputs(const char *op, mxArray *a, bool a_double, mxArray *b,
                                     bool b_double) {
  std::vector<mxArray *> in = {char_row(op), a, b};
  if (a_double) in.push_back(char_row("a_double"));
  if (b_double) in.push_back(char_row("b_double"));
  return in;
}

packed_outcome call_packed(int nlhs, const std::vector<mxArray *> &inputs) {
  packed_outcome out;
  out.blocks_kept = call_once(quorvpacked_function, nlhs, inputs, [&out](const host::call_record &rec) {
    out.failed = rec.failed;
    out.error = rec.error;
    if (rec.failed || rec.outputs.empty() || !rec.outputs[0]) return;
    const mxArray *q = rec.outputs[0];
    out.dims = host::dims_of(q);
    out.logical = host::class_of(q) == host::mx_class::logical;
    out.values = host::values_as_doubles(host::class_of(q), host::real_data(q),
                                         host::element_count(q));
  });
  return out;
}

unpacked unpack(const vec &d) {
  unpacked u;
  const std::size_t n = d.size(), nd = static_cast<std::size_t>(d[n - 3]);
  u.mant_length = static_cast<int>(d[n - 1]);
  u.elem_count = static_cast<int>(d[n - 2]);
  u.dims.assign(d.end() - 3 - static_cast<std::ptrdiff_t>(nd), d.end() - 3);
  u.segs.assign(d.begin(), d.end() - 3 - static_cast<std::ptrdiff_t>(nd));
  return u;
}

vec random_segs(random_source &g, std::size_t rows, int mant_length, int elem_count) {
  const std::size_t n = static_cast<std::size_t>(elem_count);
  vec segs(rows * n);
  for (std::size_t i = 0; i < rows; i++) {
    vec r = any_row(g, mant_length, elem_count);
    r.resize(n, 0.0);
    for (std::size_t k = 0; k < n; k++) segs[i + k * rows] = r[k];
  }
  return segs;
}
