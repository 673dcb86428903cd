// Text through the mx calls: char arrays of 16-bit code units to and from
// NUL-terminated UTF-8 strings, and the same for the host side.
//
// mxArrayToString and mxCreateString can end the call (out of memory): they
// keep no objects with destructors in their frames, and size their result
// before they allocate it, so that nothing is left half made.
#include <cstring>
#include <new>
#include <stdexcept>

#include "internal.h"

using namespace host::detail;

namespace {

// The code units of a char array, or null with count 0 for an empty one.
const std::uint16_t *char_units(const mx_array *a, const char *who,
                                std::size_t &count) {
  if (a->real_freed) misuse("%s: the array's data was freed", who);
  count = a->real ? data_bytes(a) / sizeof(std::uint16_t) : 0;
  return static_cast<const std::uint16_t *>(a->real);
}

// A char row of the text's code units (0-by-0 for none); null when out of
// memory.
mx_array *new_string(const char *text) noexcept {
  const std::size_t length = std::strlen(text);
  const std::size_t count = utf16_length(text, length);
  mx_array *a = new_call_array(host::mx_class::char_, count == 0 ? 0 : 1,
                               count, false);
  if (a && count > 0)
    write_utf16(text, length, static_cast<std::uint16_t *>(a->real));
  return a;
}

}  // namespace

extern "C" {

bool mxIsChar(const mxArray *array) {
  return checked_array(array, "mxIsChar")->cls == host::mx_class::char_;
}

// A block of the call, as from mxCalloc: the plug-in frees it with mxFree,
// or the host reclaims it when the call ends. Out of memory ends the call,
// as mxCalloc does in a MEX file; null means only "not a char array".
char *mxArrayToString(const mxArray *array) {
  require_call("mxArrayToString");
  const mx_array *a = checked_array(array, "mxArrayToString");
  if (a->cls != host::mx_class::char_) return nullptr;
  std::size_t count = 0;
  const std::uint16_t *units = char_units(a, "mxArrayToString", count);
  // Zero-filled: the terminator is in place.
  char *text = static_cast<char *>(new_call_block(utf8_length(units, count) + 1, 1));
  if (!text) end_call(host::out_of_memory_message);
  write_utf8(units, count, text);
  return text;
}

// The array's code units as they are stored: null for another class, as
// MATLAB gives, and for an empty array.
std::uint16_t *mxGetChars(const mxArray *array) {
  const mx_array *a = checked_array(array, "mxGetChars");
  if (a->cls != host::mx_class::char_) return nullptr;
  std::size_t count = 0;
  return const_cast<std::uint16_t *>(char_units(a, "mxGetChars", count));
}

mxArray *mxCreateString(const char *text) {
  if (!text) misuse("mxCreateString: null text");
  mx_array *a = new_string(text);
  if (!a) fail("mxCreateString", host::out_of_memory_message);
  return a;
}

}  // extern "C"

namespace host {

mxArray *make_string(const std::string &text) {
  if (text.find('\0') != std::string::npos)
    throw std::invalid_argument("make_string: text holds a NUL");
  // Not the call's, even while one runs: the caller owns it.
  std::vector<std::uint16_t> units = chars_from_utf8(text);
  mxArray *a = make_array(mx_class::char_, {units.empty() ? 0u : 1u, units.size()});
  if (!units.empty())
    std::memcpy(real_data(a), units.data(), units.size() * sizeof units[0]);
  return a;
}

std::string string_of(const mxArray *array) {
  const mx_array *a = checked_array(array, "string_of");
  if (a->cls != mx_class::char_)
    throw std::invalid_argument("string_of: not a char array");
  std::size_t count = 0;
  const std::uint16_t *units = char_units(a, "string_of", count);
  return utf8_from_chars(std::vector<std::uint16_t>(units, units + count));
}

}  // namespace host
