// The mex calls: printing to the call's sink, and the error exit.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "glibc_format.h"
#include "internal.h"

using namespace host::detail;

namespace {

// The formatted bytes, at any length; false when the format is bad or
// there is no memory for the text. A trace prints mostly a character or a
// short line a call: those are formatted once, into the stack.
bool format_all(std::string &text, const char *format, va_list args) {
#ifdef _WIN32
  return format_like_glibc(text, format, args);  // as the Linux host prints
#endif
  char shortest[256];
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(shortest, sizeof shortest, format, again);
  va_end(again);
  if (length < 0) return false;
  if (static_cast<std::size_t>(length) < sizeof shortest) {
    try {
      text.assign(shortest, static_cast<std::size_t>(length));
    } catch (...) {
      return false;
    }
    return true;
  }
  try {
    text.resize(static_cast<std::size_t>(length) + 1);
  } catch (...) {
    return false;
  }
  std::vsnprintf(&text[0], text.size(), format, args);
  text.pop_back();  // the terminating null
  return true;
}

void emit(const std::string &text) {
  call_state &call = current();
  if (!call.active || call.where == host::sink::standard_output) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  } else if (call.where == host::sink::standard_output_utf8) {
    try {
      const std::string shown = host::utf8_from_cp1250(text);
      std::fwrite(shown.data(), 1, shown.size(), stdout);
      std::fflush(stdout);
    } catch (...) {
      // No memory for the text: lost, as below.
    }
  } else if (call.where == host::sink::buffer) {
    try {
      call.printed += text;
    } catch (...) {
      // No memory for the text: it is lost, as a full console would lose it.
    }
  }
}

}  // namespace

extern "C" {

int mexPrintf(const char *format, ...) {
  if (!format) misuse("mexPrintf: null format");
  current().print_calls++;
  std::string text;
  va_list args;
  va_start(args, format);
  bool ok = format_all(text, format, args);
  va_end(args);
  if (!ok) return -1;
  emit(text);
  return static_cast<int>(text.size());
}

void mexErrMsgTxt(const char *message) {
  if (!message) misuse("mexErrMsgTxt: null message");
  require_call("mexErrMsgTxt");
  end_call(message);
}

}  // extern "C"
