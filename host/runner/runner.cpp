// quorvsum-run: one call of a plug-in (a function of src/functions.txt)
// through the stand-in host, with MATLAB-style literals as its inputs.
// Prints the call's trace bytes, then the outputs as Octave displays
// `r = quorvsum(...)` (or writes their bits to a file).
//
// An input may itself call one of the functions; such a call runs
// through the host as it is read, with the plug-in of the same build.
//
// Exit status: 0 done, 1 the call (or a call in an input) raised an error
// (its message on stderr), 2 bad command line, bad literal, or a plug-in
// that cannot be loaded.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "display.h"
#include "host.h"
#include "literal.h"
#include "plugin.h"

namespace {

using tools::array_ptr;

const char usage_line[] =
    "usage: quorvsum-run [--function F] [--nargout K] [--variant V | --plugin FILE] "
    "[--hex-out FILE] [--memory-limit BYTES] [--encoding E] [INPUT...]\n";

const char help_text[] =
    "Calls quorvsum (or another function of the build) once with the INPUTs\n"
    "and shows its trace and outputs.\n"
    "\n"
    "  --function F    the function to call, one of " QV_FUNCTION_LIST "\n"
    "                  (default quorvsum)\n"
    "  --nargout K     outputs requested, 0 to 5 (default 1)\n"
    "  --variant V     the build to call, one of " QV_VARIANT_LIST "\n"
    "                  (default mexw32)\n"
    "  --plugin FILE   load FILE instead of the variant's plug-in; calls of\n"
    "                  another function in the INPUTs load its file beside\n"
    "                  FILE (FILE's name with that function's stem)\n"
    "  --hex-out FILE  write each output's bits to FILE, one line per output,\n"
    "                  instead of displaying them\n"
    "  --encoding E    the trace as cp1250 (default: the Windows-1250 bytes\n"
    "                  the plug-in prints) or utf-8 (the same text as UTF-8)\n"
    "  --check-literals\n"
    "                  only read the INPUTs: exit 0 when each is a literal\n"
    "  --memory-limit BYTES\n"
    "                  refuse the call's mxCalloc blocks beyond BYTES in all,\n"
    "                  with the out-of-memory error, as a host with less\n"
    "                  memory would\n"
    "  --help          this text\n"
    "\n"
    "INPUTs are MATLAB literals: 22, -0, Inf, NaN, 0x1p-22, [1.5 0.25 0 0 0],\n"
    "[1;2], hex2num('fff8000000000000'), 'text', cells {'0.1', '1e-30'} and\n"
    "cell(0,1), zeros(1,1,5), ones(1,5),\n"
    "single(X), int8(X) ... uint64(X), logical(X), complex(RE, IM), sparse(X),\n"
    "ranges 1:5 and 0:0.25:1, also in brackets ([0 1:3 5]), -X, and a value\n"
    "times or divided by a scalar: [1:3]*0.5, 2*ones(1,5), [1 2 3]/4. A range\n"
    "is taken when each of its elements comes out exact (MATLAB and Octave\n"
    "compute inexact ones differently), up to 16777216 of them.\n"
    "An input may call one of the functions with one output, which runs\n"
    "in the same build: str2quorv('0.1', 22, 5),\n"
    "quorvsum(str2quorv('0.1', 22, 5), [0.25 0 0 0 0]).\n"
    "With --check-literals such calls are read, not made.\n";

// The functions of the build and the names their outputs show under
// (src/functions.txt): "quorvsum=r n,quorv2str=s,...".
std::vector<std::string> function_names() { return tools::list_keys(QV_FUNCTION_OUTPUTS); }

// The names function's outputs show under, blank-separated, or "" for no
// function of the build.
std::string output_of(const std::string &function) {
  return tools::list_value(QV_FUNCTION_OUTPUTS, function);
}

// What MATLAB says when a requested output slot is left empty.
std::string unassigned_message(const std::string &function) {
  return "One or more output arguments not assigned during call to \"" +
         function + "\".";
}

struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A call in an input raised an error: its message.
struct input_call_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct options {
  std::string function = "quorvsum";
  int nargout = 1;
  std::string variant = "mexw32";
  std::string plugin_file;
  std::string hex_out;
  std::size_t memory_limit = SIZE_MAX;
  host::sink trace = host::sink::standard_output;
  bool help = false;
  bool check_only = false;
  std::vector<std::string> inputs;
};

int nargout_of(const std::string &text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '5')
    throw usage_error("--nargout takes 0 to 5, not '" + text + "'");
  return text[0] - '0';
}

std::string function_of(const std::string &text) {
  if (!output_of(text).empty()) return text;
  throw usage_error("--function takes one of " QV_FUNCTION_LIST ", not '" + text + "'");
}

std::string variant_of(const std::string &text) {
  if (tools::variant_file(text).empty())
    throw usage_error("--variant takes one of " QV_VARIANT_LIST ", not '" + text + "'");
  return text;
}

std::size_t bytes_of(const std::string &text) {
  std::size_t bytes = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || bytes > (SIZE_MAX - 9) / 10)
      throw usage_error("--memory-limit takes a number of bytes, not '" + text + "'");
    bytes = bytes * 10 + static_cast<std::size_t>(c - '0');
  }
  if (text.empty()) throw usage_error("--memory-limit takes a number of bytes");
  return bytes;
}

host::sink trace_of(const std::string &text) {
  if (text == "cp1250") return host::sink::standard_output;
  if (text == "utf-8") return host::sink::standard_output_utf8;
  throw usage_error("--encoding takes cp1250 or utf-8, not '" + text + "'");
}

void set_option(options &o, const std::string &name, const std::string &value) {
  if (name == "--function") {
    o.function = function_of(value);
  } else if (name == "--nargout") {
    o.nargout = nargout_of(value);
  } else if (name == "--variant") {
    o.variant = variant_of(value);
  } else if (name == "--plugin") {
    o.plugin_file = value;
  } else if (name == "--memory-limit") {
    o.memory_limit = bytes_of(value);
  } else if (name == "--encoding") {
    o.trace = trace_of(value);
  } else {
    o.hex_out = value;
  }
}

// Options begin with "--", which no literal does ("-3.5" is an input); each
// takes its value as the next argument or after '='.
options parsed(int argc, char **argv) {
  options o;
  for (int k = 1; k < argc; k++) {
    std::string arg = argv[k];
    if (arg.compare(0, 2, "--") != 0) {
      o.inputs.push_back(arg);
      continue;
    }
    std::size_t eq = arg.find('=');
    std::string name = arg.substr(0, eq);
    if (name == "--help" && eq == std::string::npos) {
      o.help = true;
      continue;
    }
    if (name == "--check-literals" && eq == std::string::npos) {
      o.check_only = true;
      continue;
    }
    if (name != "--function" && name != "--nargout" && name != "--variant" &&
        name != "--plugin" && name != "--hex-out" && name != "--memory-limit" &&
        name != "--encoding")
      throw usage_error("unknown option '" + arg + "'");
    if (eq == std::string::npos && k + 1 >= argc)
      throw usage_error(name + " needs a value");
    set_option(o, name,
               eq == std::string::npos ? argv[++k] : arg.substr(eq + 1));
  }
  return o;
}

void write_out(std::FILE *stream, const std::string &text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// [r, n] = quorvsum(...), s = quorv2str(...), [R, E] = quorvmath(...),
// ...: the names of the function's outputs from the table, blank-separated
// (output_of), out3 and so on past them.
std::string output_name(std::size_t slot, int nargout, const std::string &function) {
  if (slot == 0 && nargout == 0) return "ans";
  std::istringstream names(output_of(function));
  std::string name;
  for (std::size_t k = 0; k <= slot; k++)
    if (!(names >> name)) return "out" + std::to_string(slot + 1);
  return name;
}

void show(const std::vector<array_ptr> &outputs, const options &o) {
  for (std::size_t k = 0; k < outputs.size(); k++)
    if (outputs[k])
      write_out(stdout, tools::display(output_name(k, o.nargout, o.function),
                                       outputs[k].get()));
}

bool write_hex(const std::string &file, const std::vector<array_ptr> &outputs) {
  std::FILE *f = std::fopen(file.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  for (const array_ptr &out : outputs) {
    if (!out) continue;
    std::string line = tools::hex_line(out.get()) + "\n";
    ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && ok;
  }
  return std::fclose(f) == 0 && ok;
}

// A stale file from an earlier run must not pass for this call's outputs.
int call_failed(const std::string &message, const options &o) {
  write_out(stderr, message + "\n");
  if (!o.hex_out.empty()) std::remove(o.hex_out.c_str());
  return 1;
}

std::string plugin_file(const options &o, const char *argv0,
                        const std::string &function) {
  if (!o.plugin_file.empty())
    return function == o.function ? o.plugin_file
                                  : tools::function_file(o.plugin_file, function);
  return tools::variant_plugin_file(tools::executable_dir(argv0), o.variant,
                                    function);
}

// The calls in the inputs: each function's plug-in is loaded when first
// called and stays loaded for the run.
class input_calls {
 public:
  input_calls(const options &o, const char *argv0) : o_(o), argv0_(argv0) {}

  array_ptr operator()(const std::string &function,
                       const std::vector<const mxArray *> &args) {
    host::call_record record =
        host::call(module(function).entry(), 1, args, o_.trace);
    array_ptr out(record.outputs.empty() ? nullptr : record.outputs[0]);
    if (record.failed) throw input_call_error(record.error);
    if (!out) throw input_call_error(unassigned_message(function));
    return out;
  }

 private:
  const options &o_;
  const char *argv0_;
  std::map<std::string, std::unique_ptr<tools::plugin>> modules_;

  tools::plugin &module(const std::string &function) {
    std::unique_ptr<tools::plugin> &m = modules_[function];
    if (!m) m = std::make_unique<tools::plugin>(plugin_file(o_, argv0_, function));
    return *m;
  }
};

tools::function_calls callable(std::function<array_ptr(
                                   const std::string &, const std::vector<const mxArray *> &)>
                                   call) {
  return {function_names(), std::move(call)};
}

// Only reads the inputs: a call stands for a 0, as it is not made.
void check_literals(const options &o) {
  const tools::function_calls unmade =
      callable([](const std::string &, const std::vector<const mxArray *> &) {
        return array_ptr(host::make_scalar(0));
      });
  for (const std::string &text : o.inputs) tools::parse_literal(text, unmade);
}

// Whether this runner's build holds the variant's plug-in. The variants of
// the other word size are built in a tree of their own (the 32-bit ones as
// i386 code), whose runner makes their calls.
#ifdef QV_OTHER_RUNNER
bool built_here(const std::string &variant) {
  const std::string here = "," QV_TREE_VARIANTS ",";
  return here.find("," + variant + ",") != std::string::npos;
}
#endif

int run(const options &o, char **argv) {
  const char *argv0 = argv[0];
  if (o.check_only) {
    check_literals(o);
    return 0;
  }
#ifdef QV_OTHER_RUNNER
  if (o.plugin_file.empty() && !built_here(o.variant))
    tools::replace_process(tools::executable_dir(argv0) + "/" QV_OTHER_RUNNER, argv);
#endif
  host::set_alloc_limit(o.memory_limit);
  std::vector<array_ptr> inputs;
  input_calls calls(o, argv0);
  const tools::function_calls in_inputs = callable(std::ref(calls));
  try {
    for (const std::string &text : o.inputs)
      inputs.push_back(tools::parse_literal(text, in_inputs));
  } catch (const input_call_error &e) {
    return call_failed(e.what(), o);
  }
  tools::plugin module(plugin_file(o, argv0, o.function));
  std::vector<const mxArray *> prhs;
  for (const array_ptr &input : inputs) prhs.push_back(input.get());

  host::call_record record =
      host::call(module.entry(), o.nargout, prhs, o.trace);
  std::vector<array_ptr> outputs;
  for (mxArray *out : record.outputs) outputs.emplace_back(out);
  if (record.failed) return call_failed(record.error, o);
  for (int k = 0; k < o.nargout; k++)
    if (!outputs[static_cast<std::size_t>(k)])
      return call_failed(unassigned_message(o.function), o);

  if (o.hex_out.empty()) {
    show(outputs, o);
  } else if (!write_hex(o.hex_out, outputs)) {
    write_out(stderr, "quorvsum-run: cannot write " + o.hex_out + "\n");
    return 2;
  }
  return 0;
}

// With QUORVSUM_RUN_STARTED naming a file, creates it before anything else:
// proof for tests/windows/wine-run that the program itself ran, where Wine
// failing to start it would end with a status the program uses too.
void note_start() {
  const char *file = std::getenv("QUORVSUM_RUN_STARTED");
  if (file == nullptr) return;
  if (std::FILE *f = std::fopen(file, "w")) std::fclose(f);
}

int syntax_error(const std::string &message) {
  write_out(stderr, "quorvsum-run: " + message + "\n" + usage_line);
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  note_start();
  tools::use_binary_output();
  try {
    options o = parsed(argc, argv);
    if (o.help) {
      write_out(stdout, std::string(usage_line) + help_text);
      return 0;
    }
    return run(o, argv);
  } catch (const usage_error &e) {
    return syntax_error(e.what());
  } catch (const tools::literal_error &e) {
    return syntax_error(e.what());
  } catch (const std::bad_alloc &) {
    write_out(stderr, "quorvsum-run: not enough memory for the inputs\n");
    return 2;
  } catch (const std::exception &e) {
    write_out(stderr, std::string("quorvsum-run: ") + e.what() + "\n");
    return 2;
  }
}
