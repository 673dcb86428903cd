#!/usr/bin/env bash
# The Octave package as a user meets it, in a fresh Octave whose package
# folders and lists are temporary ones, so that the user's own packages are
# never touched: pkg install, pkg load, help of each function, of the
# number type quorvin, of the page quorvarith and of quorvshow, pkg test (the type's tests too),
# every call of the case tables (quorvsum's, traces as UTF-8, and those of
# every other function) against the runner, pkg uninstall, and nothing left
# behind; then install, help, pkg test and uninstall once more where the
# compiled files have a prefix of their own, as in a global install.
#
#   package_check.sh TARBALL RUNNER [CASES]
set -uo pipefail
# shellcheck source=scripts/usage.sh
. "$(dirname "$0")/../../scripts/usage.sh"
usage_options "$0" -- "$@"
tarball=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
runner=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
here=$(cd "$(dirname "$0")" && pwd)
cases=${3:-$here/../calls/cases.txt}
octave=${OCTAVE_CLI:-octave-cli}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The user's own settings stay out of it too: Octave reads no ~/.octaverc.
export HOME=$home

# pkg with the package folder and lists under $home, the compiled files
# under $archprefix: the same folder as in a user's own (local) install, or
# another as in a global one; then CODE. pkg test reports its failures but
# returns all the same: they are counted here.
archprefix=$home/pkg
in_octave() {
  (cd "$home" && "$octave" --no-gui --norc --no-history --quiet --eval \
    "pkg prefix '$home/pkg' '$archprefix'; pkg local_list '$home/local_list'; pkg global_list '$home/global_list'; $1")
}

failures=0
step() {
  local name=$1
  shift
  if "$@" > "$home/log" 2>&1; then
    echo "package: $name"
  else
    echo "package: $name FAILED:"
    sed 's/^/  /' "$home/log" | tail -40
    failures=$((failures + 1))
  fi
}

# The functions of src/functions.txt, quorvsum first.
functions=$("$here/../../build/functions" names)
names=$(printf "'%s' " $functions)
# pkg test prints no summary (and still returns) when a package folder is
# missing: a run of no tests, or "No such file", fails.
install_and_test() {
  step "pkg install$1" in_octave "pkg install -local '$tarball'"
  step "pkg load, help$1" in_octave "pkg load quorvsum; assert(!isempty(strfind(evalc('help quorvsum'), 'QUORVSUM  Normalized sum'))); for fn = {$names}, assert(!isempty(strfind(evalc(['help ' fn{1}]), [upper(fn{1}) '  '])), 'help %s', fn{1}); end; assert(!isempty(strfind(evalc('help quorvin'), 'QUORVIN  Extended-precision numbers'))); assert(!isempty(strfind(evalc('help quorvarith'), 'QUORVARITH  What the arithmetic'))); assert(!isempty(strfind(evalc('help quorvshow'), 'QUORVSHOW  The figure of a sum')))"
  step "pkg test$1" in_octave "pkg load quorvsum; out = evalc('pkg test quorvsum'); disp(out); assert(isempty(strfind(out, 'No such file'))); assert(!isempty(regexp(out, 'PASS +[1-9]'))); assert(!isempty(regexp(out, 'FAIL +0\n')))"
  grep -E "PASS|FAIL" "$home/log" | sed "s/^ */package:   /"
}
uninstall() {
  step "pkg uninstall$1" in_octave "pkg uninstall -local quorvsum; assert(isempty(pkg('list')))"
  left=$(find "$home/pkg" "$archprefix" -mindepth 1 2> /dev/null | head -5)
  if [ -n "$left" ]; then
    echo "package: left behind after pkg uninstall$1: $left"
    failures=$((failures + 1))
  fi
}

started=$(date +%s)
install_and_test ""
installed=$(find "$home/pkg" -name quorvsum.mex -printf '%h\n' | head -1)
step "the case table against the runner" bash "$here/compare_case.sh" "$runner" "$installed" "$cases"
for fn in $functions; do
  [ "$fn" != quorvsum ] || continue
  step "$fn's calls against the runner" bash "$here/compare_case.sh" --function "$fn" "$runner" \
    "$installed" "$here/../windows/${fn}_calls.txt"
done
uninstall ""
archprefix=$home/arch
install_and_test " (arch prefix apart)"
uninstall " (arch prefix apart)"
echo "package: checked in $(( $(date +%s) - started )) s"
[ $failures -eq 0 ]
