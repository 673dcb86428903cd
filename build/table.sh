# shellcheck shell=bash
# What the readers of the build's tables (build/variants, build/functions)
# share: a table is rows of cells separated by |, comments and blank lines
# aside.

# table_rows FILE: the rows as tab-separated, trimmed cells.
table_rows() {
  awk -F'|' '/^[a-z]/ { s = ""; for (i = 1; i <= NF; i++) { gsub(/^[ \t]+|[ \t]+$/, "", $i); s = s (i > 1 ? "\t" : "") $i } print s }' "$1"
}

# table_column WHAT FIELD COLUMN...: the number of FIELD among the
# COLUMNs, from 1; an unknown one ends the script (WHAT names the table).
table_column() {
  local what=$1 field=$2 k=1 f
  shift 2
  for f in "$@"; do
    [ "$f" = "$field" ] && { echo $k; return; }
    k=$((k + 1))
  done
  echo "$what: no column '$field'" >&2
  exit 2
}

# table_get WHAT FILE NAME COLUMN: one cell of the row NAME; no such row
# ends the script.
table_get() {
  table_rows "$2" | awk -F'\t' -v n="$3" -v k="$4" '$1 == n { print $k; found = 1 } END { exit !found }' ||
    { echo "$1: no row '$3'" >&2; exit 2; }
}
