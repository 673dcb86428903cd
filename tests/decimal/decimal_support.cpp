/*
 * Turns whole calls of quorv2str, str2quorv and the arithmetic functions into plain outcome
 * structs, and builds the host arrays those calls take. The short forms build their inputs here
 * and pass them to call_quorv2str or call_quorv_function, which give call_once a callback that
 * copies the error, shape and contents out of the call record. Inputs are used up by the call, so
 * each call needs freshly built arrays. unquote and shown only translate text, for table fields
 * and failure messages.
 */
#include "decimal_support.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "gateway/decimal/decimal_gateway.h"

namespace {

// The text of a char output, one byte per character; empty when it is not
// a char row.
bool text_of(const mxArray *out, std::string *text) {
  if (!out || host::class_of(out) != host::mx_class::char_) return false;
  const std::vector<std::size_t> dims = host::dims_of(out);
  const std::size_t n = host::element_count(out);
  // An empty text passes only as 0-by-0, so a 1-by-0 array is refused, as is a 2-by-3 one, whose
  // characters do not form one row.
  if (dims.size() != 2 || (n != 0 && dims[0] != 1) || (n == 0 && (dims[0] != 0 || dims[1] != 0)))
    return false;
  const std::uint16_t *chars = static_cast<const std::uint16_t *>(host::real_data(out));
  text->clear();
  for (std::size_t k = 0; k < n; k++) {
    // A code above 255 does not fit one byte. The characters gathered so far stay in *text, so
    // callers must go by the result.
    if (chars[k] > 255) return false;
    text->push_back(static_cast<char>(chars[k]));
  }
  return true;
}

// A cell output's dims and texts into out.
void read_cell(const mxArray *cell, text_outcome *out) {
  out->cell = true;
  out->dims = host::dims_of(cell);
  out->rows = true;
  for (std::size_t k = 0; k < host::element_count(cell); k++) {
    std::string text;
    const mxArray *element = host::cell_element(cell, k);
    // text_of stands before && so that it still runs after an earlier element has failed; the
    // other way round, the later texts would be left empty.
    out->rows = text_of(element, &text) && out->rows;
    out->texts.push_back(text);
  }
}

}  // namespace

text_outcome call_quorv2str(int nlhs, const std::vector<mxArray *> &inputs) {
  text_outcome out;
  // The callback copies what the tests need into out, because the outputs do not outlive the call.
  out.blocks_kept = call_once(quorv2str_function, nlhs, inputs, [&out](const host::call_record &rec) {
    out.failed = rec.failed;
    out.error = rec.error;
    if (rec.failed || rec.outputs.empty() || !rec.outputs[0]) return;
    if (host::class_of(rec.outputs[0]) == host::mx_class::cell)
      read_cell(rec.outputs[0], &out);
    else
      out.char_row = text_of(rec.outputs[0], &out.text);
  });
  return out;
}

quorv_outcome call_quorv_function(host::entry_fn entry, int nlhs,
                                  const std::vector<mxArray *> &inputs) {
  quorv_outcome out;
  out.blocks_kept = call_once(entry, nlhs, inputs, [&out](const host::call_record &rec) {
    out.failed = rec.failed;
    out.error = rec.error;
    if (rec.failed || rec.outputs.empty() || !rec.outputs[0]) return;
    const mxArray *q = rec.outputs[0];
    // Values are read only from a full real double array; for other outputs dims is still recorded
    // and values stays empty.
    out.real_double = host::class_of(q) == host::mx_class::double_ && !host::is_complex(q) &&
                      !host::is_sparse(q);
    out.dims = host::dims_of(q);
    if (out.real_double) out.values = host::doubles_of(q);
  });
  return out;
}

quorv_outcome call_str2quorv(int nlhs, const std::vector<mxArray *> &inputs) {
  return call_quorv_function(str2quorv_function, nlhs, inputs);
}

text_outcome quorv2str(const vec &q, double mant_length) {
  return call_quorv2str(1, {row(q), scalar(mant_length)});
}

text_outcome quorv2str(const vec &q, double mant_length, double digits) {
  return call_quorv2str(1, {row(q), scalar(mant_length), scalar(digits)});
}

quorv_outcome str2quorv(const std::string &s, double mant_length, double elem_count) {
  return call_str2quorv(1, {char_row(s), scalar(mant_length), scalar(elem_count)});
}

mxArray *char_row(const std::string &text) {
  mxArray *a = host::make_array(host::mx_class::char_, {1, text.size()});
  std::uint16_t *chars = static_cast<std::uint16_t *>(host::real_data(a));
  // Going through unsigned char turns the byte 0xE9 into 233; a signed char would widen to 65513.
  for (std::size_t k = 0; k < text.size(); k++) chars[k] = static_cast<unsigned char>(text[k]);
  return a;
}

mxArray *char_array(const std::vector<std::size_t> &dims) {
  mxArray *a = host::make_array(host::mx_class::char_, dims);
  std::uint16_t *chars = static_cast<std::uint16_t *>(host::real_data(a));
  for (std::size_t k = 0; k < host::element_count(a); k++) chars[k] = ' ';
  return a;
}

mxArray *cell_of(const std::vector<std::size_t> &dims, const std::vector<mxArray *> &elements) {
  mxArray *cell = host::make_cell(dims);
  for (std::size_t k = 0; k < elements.size(); k++) host::set_cell(cell, k, elements[k]);
  return cell;
}

mxArray *cell_of_texts(const std::vector<std::size_t> &dims, const std::vector<std::string> &texts) {
  std::vector<mxArray *> rows;
  for (const std::string &text : texts) rows.push_back(char_row(text));
  return cell_of(dims, rows);
}

mxArray *matrix_of(const std::vector<vec> &rows, std::size_t n) {
  mxArray *a = host::make_array(host::mx_class::double_, {rows.size(), n});
  double *data = static_cast<double *>(host::real_data(a));
  // Storage runs down the columns: with 2 rows, the element at row 1, column 2 (from 0) lands at 1
  // + 2*2 = 5. Each row must hold at least n values.
  for (std::size_t i = 0; i < rows.size(); i++)
    for (std::size_t k = 0; k < n; k++) data[i + k * rows.size()] = rows[i][k];
  return a;
}

std::string unquote(const std::string &field) {
  if (field.size() < 2 || field.front() != '"' || field.back() != '"')
    throw std::invalid_argument("not a quoted text: " + field);
  std::string out;
  for (std::size_t k = 1; k + 1 < field.size(); k++) {
    if (field[k] != '\\') {
      out.push_back(field[k]);
      continue;
    }
    const char c = field[++k];
    switch (c) {
      case 't': out.push_back('\t'); break;
      case 'n': out.push_back('\n'); break;
      case 'r': out.push_back('\r'); break;
      case 'x':
        // For \x0a, k stands on the x: the two digits after it give 10, and k += 2 leaves k on the
        // last digit for the loop's own step to pass.
        out.push_back(static_cast<char>(std::stoi(field.substr(k + 1, 2), nullptr, 16)));
        k += 2;
        break;
      default: out.push_back(c); break;  // \\ and \"
    }
  }
  return out;
}

std::string shown(const std::string &text) {
  std::string out;
  // unsigned char keeps the escape to two digits. A backslash is printable and goes out as it is,
  // so a shown text cannot always be turned back.
  for (unsigned char c : text) {
    if (c >= 32 && c < 127) {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  return out;
}

mxArray *of_class(host::mx_class cls, std::vector<std::size_t> dims, double fill, bool complex) {
  mxArray *a = host::make_array(cls, dims, complex);
  if (cls == host::mx_class::double_)
    for (std::size_t k = 0; k < host::element_count(a); k++) static_cast<double *>(host::real_data(a))[k] = fill;
  return a;
}
