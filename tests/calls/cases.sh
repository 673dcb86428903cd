# Reading a case table such as tests/calls/cases.txt, for the scripts that
# run its calls: `while next_case; do ...; done < TABLE` sets name, nargout
# and the array inputs for each call in turn.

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
