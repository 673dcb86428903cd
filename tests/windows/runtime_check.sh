#!/usr/bin/env bash
# The C runtime under the Windows builds against glibc, on what the plug-in
# and the host rely on: format_check (the host's mexPrintf formatting, as
# glibc's vsnprintf prints with --reference) and math_check (frexp, ldexp,
# pow, floor, ceil). Each is built for Linux here and must print, byte for
# byte, what each Windows build's bin/quorvsum_<name>.exe prints under Wine.
#
#   runtime_check.sh WINDOWS_BUILD...       (Wine's settings from the environment)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-std=c++17 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)

${CXX:-g++} "${flags[@]}" -I"$root/host" "$here/format_check.cpp" "$root/host/glibc_format.cpp" \
  -o "$work/format_check" || exit 1
${CXX:-g++} "${flags[@]}" "$here/math_check.cpp" -o "$work/math_check" || exit 1
"$work/format_check" --reference > "$work/format_check.linux" || exit 1
"$work/math_check" > "$work/math_check.linux" || exit 1

status=0
for build in "$@"; do
  for name in format_check math_check; do
    what="$name on $(basename "$build")"
    if ! wine "$build/bin/quorvsum_$name.exe" > "$work/$name.wine"; then
      echo "$what: the program failed"; status=1
    elif cmp -s "$work/$name.linux" "$work/$name.wine"; then
      echo "$what: all $(wc -l < "$work/$name.linux") lines as on Linux"
    else
      echo "$what: differs from Linux (< Linux, > Wine):"
      diff "$work/$name.linux" "$work/$name.wine" | head -20
      status=1
    fi
  done
done
exit $status
