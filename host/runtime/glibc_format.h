// printf formatting as glibc does it, for the C libraries that format
// otherwise. MinGW-w64's C99 printf (__USE_MINGW_ANSI_STDIO) agrees with
// glibc on everything a plug-in prints except the sign of a NaN, which it
// drops: "nan" where glibc prints "-nan". mexPrintf uses this on Windows,
// so that a trace comes out byte for byte as on Linux.
#ifndef QUORVSUM_HOST_GLIBC_FORMAT_H
#define QUORVSUM_HOST_GLIBC_FORMAT_H

#include <cstdarg>
#include <string>

namespace host::detail {

// Appends the formatted text to text. False, with text unspecified, for a
// conversion it does not take (%n, %lc, %ls, positional arguments) or when
// there is no memory for the text.
bool format_like_glibc(std::string &text, const char *format, va_list args);

}  // namespace host::detail

#endif
