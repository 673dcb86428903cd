#!/usr/bin/env bash
# Reading a case table such as tests/calls/cases.txt, for the scripts that
# run its calls: `while next_case; do ...; done < TABLE` sets name, nargout
# and the array inputs for each call in turn.
#
#   . tests/calls/cases.sh             (sourced, not run)

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; s=${s%"${s##*[![:space:]]}"}; printf '%s' "$s"; }

next_case() {
  local line cell cells
  while IFS= read -r line; do
    line=$(trim "$line")
    [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
    IFS='|' read -r -a cells <<< "$line"
    name=$(trim "${cells[0]}") nargout=$(trim "${cells[1]}")
    inputs=()
    for cell in "${cells[@]:2}"; do inputs+=("$(trim "$cell")"); done
    return 0
  done
  return 1
}

# Run rather than sourced: its usage, and nothing else.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  # shellcheck source=scripts/usage.sh
  . "$(dirname "$0")/../../scripts/usage.sh"
  usage_options "$0" -- "$@"
  refuse_usage "$0" "to be sourced, not run"
fi
