#!/usr/bin/env bash
# Checks that a Linux plug-in exports only its entry and takes from the host
# exactly the calls of its function in its build (tests/data/link_names.txt).
#   link_names.sh PLUGIN VARIANT [FUNCTION]      (FUNCTION: quorvsum)
set -euo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
plugin=$1 variant=$2 function=${3:-quorvsum}
table=$(dirname "$0")/../data/link_names.txt
row=$(grep -E "^$function[[:space:]]*\|[[:space:]]*$variant[[:space:]]*\|" "$table") ||
  { echo "no row for $function in $variant in $table"; exit 1; }
want_export=$(echo "$row" | cut -d'|' -f3 | xargs)
want_imports=$(echo "$row" | cut -d'|' -f4 | xargs -n1 | sort | xargs)
# The host calls are the undefined symbols that are not the C/C++ runtime's.
imports=$(nm -D --undefined-only "$plugin" | awk '{print $2}' | grep -E '^(mx|mex)' | sort | xargs)
exports=$(nm -D --defined-only "$plugin" | awk '$2 ~ /[TDBR]/ {print $3}' | grep -vE '^(_init|_fini)$' | xargs)
status=0
if [ "$imports" != "$want_imports" ]; then
  echo "imports of $function in $variant: $imports"; echo "expected: $want_imports"; status=1
fi
if [ "$exports" != "$want_export" ]; then
  echo "exports of $function in $variant: $exports (expected $want_export)"; status=1
fi
exit $status
