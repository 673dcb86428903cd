// quorvsum-extreme: one call of a variant's plug-in through the stand-in
// host, as the runner makes it, with operands too long for a command line:
//
//   quorvsum-extreme [--variant V] [--nargout K] [--memory-limit BYTES] INPUT...
//
// An INPUT is a runner literal, or
//   fill(N, ROW)      a 1-by-N row repeating ROW's values (a literal row)
//   spike(N, K, X)    a 1-by-N row of zeros but X at position K (from 1)
// The trace goes to standard output; a line on standard error tells how the
// call ended: "ok: output 1 is 1-by-K" or "error: MESSAGE". Exit status 0,
// 1 for an error, 2 for a bad command line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "host.h"
#include "literal.h"
#include "plugin.h"

namespace {

using tools::array_ptr;

// The comma-separated arguments of "name(a, b, ...)" (ROW may hold commas
// only inside brackets).
std::vector<std::string> form_args(const std::string &text, const std::string &name) {
  std::vector<std::string> args;
  int depth = 0;
  std::string current;
  for (std::size_t k = name.size() + 1; k + 1 < text.size(); k++) {
    const char c = text[k];
    depth += c == '[' ? 1 : c == ']' ? -1 : 0;
    if (c == ',' && depth == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  args.push_back(current);
  return args;
}

bool is_form(const std::string &text, const std::string &name) {
  return text.compare(0, name.size() + 1, name + "(") == 0 && text.back() == ')';
}

// A count that must fit this build's size_t (32 bits in the i386 build).
std::size_t count_of(const std::string &text) {
  const unsigned long long n = std::stoull(text);
  if (n > SIZE_MAX) throw std::out_of_range("count " + text + " does not fit a size_t");
  return static_cast<std::size_t>(n);
}

array_ptr row_of(std::size_t n) { return array_ptr(host::make_array(host::mx_class::double_, {1, n})); }

array_ptr fill(const std::vector<std::string> &args) {
  if (args.size() != 2) throw std::invalid_argument("fill takes N and a row");
  const std::size_t n = count_of(args[0]);
  const std::vector<double> values = host::doubles_of(tools::parse_literal(args[1]).get());
  if (values.empty()) throw std::invalid_argument("fill needs values");
  array_ptr a = row_of(n);
  double *data = static_cast<double *>(host::real_data(a.get()));
  for (std::size_t k = 0; k < n; k++) data[k] = values[k % values.size()];
  return a;
}

array_ptr spike(const std::vector<std::string> &args) {
  if (args.size() != 3) throw std::invalid_argument("spike takes N, K and X");
  const std::size_t n = count_of(args[0]), k = count_of(args[1]);
  if (k < 1 || k > n) throw std::invalid_argument("spike: K outside 1..N");
  array_ptr a = row_of(n);
  static_cast<double *>(host::real_data(a.get()))[k - 1] =
      host::doubles_of(tools::parse_literal(args[2]).get()).at(0);
  return a;
}

array_ptr input_of(const std::string &text) {
  if (is_form(text, "fill")) return fill(form_args(text, "fill"));
  if (is_form(text, "spike")) return spike(form_args(text, "spike"));
  return tools::parse_literal(text);
}

int call(const std::string &variant, int nargout, const std::vector<std::string> &texts,
         const char *argv0) {
  std::vector<array_ptr> inputs;
  for (const std::string &text : texts) inputs.push_back(input_of(text));
  std::vector<const mxArray *> prhs;
  for (const array_ptr &input : inputs) prhs.push_back(input.get());
  tools::plugin module(tools::variant_plugin_file(tools::executable_dir(argv0), variant));
  host::call_record r = host::call(module.entry(), nargout, prhs, host::sink::standard_output);
  std::fflush(stdout);
  if (r.failed) {
    std::fprintf(stderr, "error: %s\n", r.error.c_str());
    return 1;
  }
  if (!r.outputs[0]) {
    std::fprintf(stderr, "error: output 1 not assigned\n");
    return 1;
  }
  const std::vector<std::size_t> dims = host::dims_of(r.outputs[0]);
  std::fprintf(stderr, "ok: output 1 is %zu-by-%zu\n", dims[0], dims[1]);
  for (mxArray *out : r.outputs) host::destroy_array(out);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  tools::use_binary_output();
  std::string variant = "mexw32";
  int nargout = 1;
  std::vector<std::string> texts;
  try {
    for (int k = 1; k < argc; k++) {
      const std::string arg = argv[k];
      if (arg == "--variant" && k + 1 < argc) variant = argv[++k];
      else if (arg == "--nargout" && k + 1 < argc) nargout = std::stoi(argv[++k]);
      else if (arg == "--memory-limit" && k + 1 < argc) host::set_alloc_limit(count_of(argv[++k]));
      else texts.push_back(arg);
    }
    return call(variant, nargout, texts, argv[0]);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "quorvsum-extreme: %s\n", e.what());
    return 2;
  }
}
