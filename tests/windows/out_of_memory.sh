#!/usr/bin/env bash
# The call that crashed the 32-bit deliverables: pictures of 8 rows of 2^29
# bits, 2^32 bytes, which a 32-bit size_t wrapped to none. Each 32-bit
# deliverable must now end it with the host's out-of-memory error after
# the first banner.
#
#   out_of_memory.sh RUNNER VARIANT...
#
# Launches that Wine failed and wine-run made again are counted as
# compare_calls.sh counts them.
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
runner=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
all_retries=${QUORVSUM_WINE_RETRIES:-}
export QUORVSUM_WINE_RETRIES=$work/retries
printf 'first:\n' > "$work/trace.want"
printf 'Out of memory. Type HELP MEMORY for your options.\n' > "$work/err.want"
failures=0
for variant in "$@"; do
  : > "$work/retries"
  "$runner" --variant "$variant" "[1 0 0 0 0 0 0 0]" "[1 0 0 0 0 0 0 0]" 536870912 8 1 \
    > "$work/trace" 2> "$work/err"
  status=$?
  retried=
  while IFS= read -r retry; do
    retried=" (Wine launch retries: $(wc -l < "$work/retries"))"
    echo "$variant: launched again: $retry"
    [ -z "$all_retries" ] || echo "$variant out of memory: $retry" >> "$all_retries"
  done < "$work/retries"
  if [ $status -eq 1 ] && cmp -s "$work/trace" "$work/trace.want" && cmp -s "$work/err" "$work/err.want"; then
    echo "$variant: out of memory, as it must be$retried"
  else
    echo "$variant: status $status, trace $(head -c 80 "$work/trace" | cat -A), error $(head -c 200 "$work/err")$retried"
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ]
