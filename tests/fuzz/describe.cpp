/*
 * Turns a decoded call into text for a finding, exact enough to rebuild its inputs. describe
 * writes the counts and then one block per input through array_text, which sends each stored value
 * through value_text.
 */
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "call_plan.h"

namespace fuzz {
namespace {

// Indexed by the numeric value of mx_class, so the order must follow that enum.
const char *const class_names[] = {"double", "single", "int8",   "uint8",   "int16",   "uint16",
                                   "int32",  "uint32", "int64",  "uint64",  "logical", "char"};

// Exact bits and a readable value, e.g. 3ff8000000000000 (0x1.8p+0).
std::string value_text(double v) {
  // The bits tell apart NaNs with different payloads, which %a need not show.
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  char text[64];
  std::snprintf(text, sizeof text, "%016" PRIx64 " (%a)", bits, v);
  return text;
}

std::string list(const std::vector<double> &values) {
  std::string s;
  for (double v : values) s += "\n      " + value_text(v);
  return s;
}

std::string array_text(const array_plan &a) {
  std::string s = class_names[static_cast<int>(a.cls)];
  s += a.sparse ? " sparse" : " full";
  if (a.complex) s += " complex";
  s += " dims";
  for (std::size_t d : a.dims) s += " " + std::to_string(d);
  // Entry k here belongs to value k of the re and im lists below.
  for (std::size_t k = 0; k < a.rows.size(); k++)
    s += "\n    (" + std::to_string(a.rows[k]) + ", " + std::to_string(a.cols[k]) + ")";
  s += "\n    re:" + list(a.re);
  if (a.complex) s += "\n    im:" + list(a.im);
  return s;
}

}  // namespace

std::string describe(const call_plan &c) {
  std::string s = "nlhs " + std::to_string(c.nlhs) + ", nrhs " + std::to_string(c.inputs.size());
  for (std::size_t k = 0; k < c.inputs.size(); k++)
    s += "\n  input " + std::to_string(k) + ": " + array_text(c.inputs[k]);
  return s + "\n";
}

}  // namespace fuzz
