# shellcheck shell=bash
# The scripts' usage is their leading comment block (after the #! line),
# printed from there so that it is written once. Sourced before a script
# changes folder, as its path is $0:
#
#   . "$(dirname "$0")/usage.sh"        (from scripts/; else its path)
#   usage_options "$0" [OPTION...] -- "$@"
#
# usage_options answers -h or --help among the arguments with the usage on
# stdout and exit 0, and any other argument beginning with "-" that is no
# OPTION (an OPTION's value after '=' aside) with the usage on stderr and
# exit 2. Scripts whose arguments may begin with "-" check their own, with
# print_usage and refuse_usage.

# print_usage FILE: FILE's leading comment block, without the comment marks.
print_usage() {
  awk 'NR == 1 && /^#!/ { next } /^#/ { sub(/^# ?/, ""); print; next } { exit }' "$1"
}

# refuse_usage FILE MESSAGE: MESSAGE and FILE's usage on stderr, exit 2.
refuse_usage() {
  echo "$(basename "$1"): $2" >&2
  print_usage "$1" >&2
  exit 2
}

usage_options() {
  local file=$1 known=() arg option
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do known+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  for arg in "$@"; do
    case $arg in
      -h|--help) print_usage "$file"; exit 0 ;;
      -*)
        for option in ${known[@]+"${known[@]}"}; do [ "${arg%%=*}" = "$option" ] && continue 2; done
        refuse_usage "$file" "unknown option '$arg'" ;;
    esac
  done
}
