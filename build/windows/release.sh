#!/usr/bin/env bash
# Packs the Windows release OUT/quorvsum-<version>-windows.zip from the
# builds in OUT/win32 and OUT/win64: each deliverable (every function of
# every variant) in a folder of its variant's name, the files of
# package/inst (the help texts <function>.m and the number type's folder
# @quorvin), one copy each for every folder, as build/inst writes them (the
# version of VERSION and the limits filled in), and WHICH-FILE.txt.
#
#   release.sh OUT
set -euo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
out=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
stage=$out/release
version=$(cat "$root/VERSION")
zip=$out/quorvsum-$version-windows.zip

rm -rf "$stage" "$zip"
mkdir -p "$stage"
for dir in "$out"/win32/plugins/* "$out"/win64/plugins/*; do
  for file in "$dir"/*; do
    [ -f "$file" ] || continue
    mkdir -p "$stage/$(basename "$dir")"
    cp "$file" "$stage/$(basename "$dir")/"
  done
done
cp "$here/WHICH-FILE.txt" "$stage/"
# The help texts and the number type are plain .m code on the functions:
# the same for every build.
"$root/build/inst" "$stage"
# Windows line ends for the note: it is read there, in Notepad too.
sed -i 's/\r*$/\r/' "$stage/WHICH-FILE.txt"
rm -f "$out"/quorvsum-*windows.zip
(cd "$stage" && zip -q -X -D -r "$zip" .)
echo "release: $zip"
