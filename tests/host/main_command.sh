#!/usr/bin/env bash
# The main command ./quorvsum as a user meets it: the trace as UTF-8 by
# default and as Windows-1250 bytes on request, and the same call in Octave
# with the runner's options, the same bytes as through the runner.
#
#   tests/host/main_command.sh        (builds into $QUORVSUM_RUN_DIR, default out/run)
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
a="[1.5 0.25 0 0 0]" b="[0.75 -0.5 0 0 0]"

# expect NAME STATUS GREP-PATTERN COMMAND...: the command's status, and a
# line of its output (stdout and stderr) matching the pattern.
expect() {
  local name=$1 status=$2 pattern=$3 rc
  shift 3
  "$@" > "$work/out" 2>&1
  rc=$?
  if [ "$rc" != "$status" ] || ! grep -aqE "$pattern" "$work/out"; then
    echo "main command, $name: status $rc (want $status), output:"
    head -c 600 "$work/out" | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}

./quorvsum "$a" "$b" 22 5 2 > "$work/utf8" 2>&1
if ! iconv -f UTF-8 -t UTF-8 "$work/utf8" > /dev/null 2>&1 || ! grep -q "hozzáadva az átvitelt" "$work/utf8"; then
  echo "main command: the trace is not UTF-8 text"
  failures=$((failures + 1))
fi
expect "Windows-1250 bytes" 0 $'hozz\xe1adva az \xe1tvitelt' ./quorvsum --encoding cp1250 "$a" "$b" 22 5 2
expect "Octave, two outputs" 0 "^n = 4$" ./quorvsum --octave "[1.5 0.25]" "[0.75 0]" 4 2 1 --nargout=2
expect "Octave, no output" 0 "^ans =$" ./quorvsum --octave --nargout 0 "[1.5 0.25]" "[0.75 0]" 4 2
expect "Octave, three outputs" 1 "Two or one output argument required" \
  ./quorvsum --octave "[1.5 0.25]" "[0.75 0]" --nargout 3
expect "Octave, a runner option" 2 "^quorvsum: --hex-out has no meaning inside Octave$" \
  ./quorvsum --octave --hex-out x "[1.5 0.25]" "[0.75 0]"
expect "Octave, a bad output count" 2 "^quorvsum-run: --nargout takes 0 to 5" \
  ./quorvsum --octave --nargout 6 "[1.5 0.25]" "[0.75 0]"
expect "Octave, a bad literal" 2 "^quorvsum-run: bad literal" ./quorvsum --octave "[1 2" "[0.75 0]"
expect "Octave, Windows-1250 bytes" 0 $'hozz\xe1adva' ./quorvsum --octave --encoding cp1250 "$a" "$b" 22 5 2
if ! cmp -s <(./quorvsum "$a" "$b" 22 5 3 --nargout 2 2>&1) <(./quorvsum --octave "$a" "$b" 22 5 3 --nargout 2 2>&1); then
  echo "main command: Octave's trace and outputs differ from the runner's"
  failures=$((failures + 1))
fi
# The arithmetic functions by name, shown as Octave shows them: R, and C of
# quorvcmp.
for call in 'quorvadd|[1 0.5; 3 0]|[2 0.25]|22|3' 'quorvcmp|[1 0.5; 3 0]|[2 0.25]|22'; do
  IFS='|' read -r -a args <<< "$call"
  if ! ./quorvsum --function "${args[@]}" > "$work/runner" 2>&1 ||
     ! ./quorvsum --octave --function "${args[@]}" > "$work/octave" 2>&1 ||
     ! cmp -s "$work/runner" "$work/octave" || ! grep -qE "^(R|C) =$" "$work/runner"; then
    echo "main command, ${args[0]}: the runner and Octave differ, or no result:"
    diff "$work/runner" "$work/octave" | head -n 12 | sed 's/^/  /'
    failures=$((failures + 1))
  fi
done
# A call builds only what it loads: in a folder of its own, a 64-bit call
# leaves the plug-ins of its function and of the function its literal calls,
# and none of the 32-bit tree.
QUORVSUM_RUN_DIR="$work/run" ./quorvsum --variant mexw64 --function quorv2str \
  "quorvsum([1.5 0.25], [0.75 0], 4, 2)" 4 > "$work/out" 2>&1
built=$(cd "$work/run" && find . -name '*.so' -path '*plugins*' | sort | tr '\n' ' ')
if [ "$built" != "./plugins/mexw64/quorv2str.so ./plugins/mexw64/quorvsum.so " ] ||
   ! grep -q "^s = 2.265625$" "$work/out"; then
  echo "main command: one call built other than it loads: $built"
  head -c 600 "$work/out" | sed 's/^/  /'
  failures=$((failures + 1))
fi
[ $failures -eq 0 ] && echo "main command: all as expected"
[ $failures -eq 0 ]
