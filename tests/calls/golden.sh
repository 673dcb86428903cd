#!/usr/bin/env bash
# Runs every call of cases.txt through the runner in one variant and compares
# the trace bytes, the outputs (hex) or the error text with the golden files
# in golden/: NAME.trace and NAME.out (or NAME.err for an argument error),
# or NAME.VARIANT.* where that variant prints or returns something else.
#
#   golden.sh RUNNER VARIANT            check
#   golden.sh RUNNER VARIANT --update   rewrite the golden files
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" --update -- "$@"
runner=$1 variant=$2 mode=${3:-check}
here=$(cd "$(dirname "$0")" && pwd)
golden=$here/golden
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$golden"

# shellcheck source=tests/calls/cases.sh
. "$here/cases.sh"

# The golden file of a case for this variant: its own if it has one.
golden_file() {
  local name=$1 kind=$2
  if [ -e "$golden/$name.$variant.$kind" ]; then echo "$golden/$name.$variant.$kind"
  else echo "$golden/$name.$kind"; fi
}

# Writes what the variant produced; a variant's own file only where it
# differs from the common one, which mexw32 writes.
update() {
  local name=$1 kind=$2 produced=$3
  local common=$golden/$name.$kind own=$golden/$name.$variant.$kind
  if [ "$variant" = mexw32 ]; then cp "$produced" "$common"; rm -f "$own"
  elif [ -e "$common" ] && cmp -s "$produced" "$common"; then rm -f "$own"
  else cp "$produced" "$own"; fi
}

failures=0
while next_case; do
  rm -f "$work/out"
  "$runner" --variant "$variant" --nargout "$nargout" --hex-out "$work/out" "${inputs[@]}" \
    > "$work/trace" 2> "$work/err"
  status=$?
  if [ $status -eq 1 ]; then result=err; produced=$work/err
  elif [ $status -eq 0 ]; then result=out; produced=$work/out
  else echo "$name: runner failed with status $status: $(cat "$work/err")"; failures=$((failures + 1)); continue; fi
  if [ "$mode" = --update ]; then
    update "$name" trace "$work/trace"
    update "$name" "$result" "$produced"
    continue
  fi
  for kind in trace "$result"; do
    file=$(golden_file "$name" "$kind")
    [ "$kind" = trace ] && produced_kind=$work/trace || produced_kind=$produced
    if [ ! -e "$file" ]; then
      echo "$name: no golden $kind file"; failures=$((failures + 1))
    elif ! cmp -s "$produced_kind" "$file"; then
      echo "$name: $kind differs from $(basename "$file")"; failures=$((failures + 1))
    fi
  done
done < "$here/cases.txt"

if [ $failures -ne 0 ]; then echo "$failures mismatches in $variant"; exit 1; fi
echo "all calls match in $variant"
