#!/usr/bin/env bash
# Checks that a Linux plug-in exports only its entry and takes from the host
# exactly the calls of its build (tests/data/link_names.txt).
#   link_names.sh PLUGIN VARIANT
set -euo pipefail
plugin=$1 variant=$2
table=$(dirname "$0")/data/link_names.txt
row=$(grep -E "^$variant[[:space:]]*\|" "$table")
want_export=$(echo "$row" | cut -d'|' -f2 | xargs)
want_imports=$(echo "$row" | cut -d'|' -f3 | xargs -n1 | sort | xargs)
# The host calls are the undefined symbols that are not the C/C++ runtime's.
imports=$(nm -D --undefined-only "$plugin" | awk '{print $2}' | grep -E '^(mx|mex)' | sort | xargs)
exports=$(nm -D --defined-only "$plugin" | awk '$2 ~ /[TDBR]/ {print $3}' | grep -vE '^(_init|_fini)$' | xargs)
status=0
if [ "$imports" != "$want_imports" ]; then
  echo "imports of $variant: $imports"; echo "expected:          $want_imports"; status=1
fi
if [ "$exports" != "$want_export" ]; then
  echo "exports of $variant: $exports (expected $want_export)"; status=1
fi
exit $status
