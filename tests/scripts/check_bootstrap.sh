#!/usr/bin/env bash
# Usage: check_bootstrap.sh BOOTSTRAP_SCRIPT
# Runs a copy of the set-up script on a PATH of stand-ins: dpkg-query finds nothing installed,
# apt-get and cmake only record their calls, sudo is missing, refuses, or clears the environment
# as the real one does. Checks who gets to install and what a user without rights is told.
set -uo pipefail

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -p "$work/tree/scripts" "$work/bin"
cp "$script" "$work/tree/scripts/bootstrap.sh"
for tool in env id grep dirname; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
stub() {
    printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$work/bin/$1"
    chmod 755 "$work/bin/$1"
}
stub dpkg-query 'exit 1'
stub apt-get 'echo "DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*" >>"'"$work"'/calls"'
stub cmake 'echo "cmake $*" >>"'"$work"'/calls"'
bash=$(command -v bash)

# Runs the copy as an ordinary user (nobody, when the test runs as root) with the given sudo stand-in
# and the script's arguments after it.
run_as_user() {
    rm -f "$work/bin/sudo"
    [ -n "$1" ] && stub sudo "$1"
    shift
    : >"$work/calls"
    chmod 666 "$work/calls"
    local user=()
    [ "$(id -u)" -eq 0 ] && user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${user[@]}" env -i PATH="$work/bin" HOME="$work" "$bash" "$work/tree/scripts/bootstrap.sh" "$@" \
        >"$work/out" 2>&1
}

expect_explanation() {
    local what=$1
    grep -q "command not found" "$work/out" && fail "$what: the user is told only that a command is missing"
    for text in "not installed: cmake ninja-build g++ qt6-base-dev" "qt6-translations-l10n" \
        "As root, install them with: apt-get update && apt-get install --no-install-recommends cmake"; do
        grep -qF -- "$text" "$work/out" || fail "$what: the message lacks '$text'"
    done
    grep -q "^cmake" "$work/calls" && fail "$what: it went on to build"
}

if run_as_user ""; then
    fail "without root and without sudo it succeeded"
fi
expect_explanation "without sudo"
[ -s "$work/calls" ] && fail "without sudo it still called: $(cat "$work/calls")"

if run_as_user 'echo "nobody is not in the sudoers file." >&2; exit 1'; then
    fail "with a refusing sudo it succeeded"
fi
expect_explanation "refused by sudo"

# As the real sudo, run the command in a cleared environment.
run_as_user 'exec env -i PATH="$PATH" "$@"' || { cat "$work/out" >&2; fail "with sudo it failed"; }
grep -q "^DEBIAN_FRONTEND=noninteractive install -y --no-install-recommends cmake " "$work/calls" ||
    fail "through sudo apt-get install did not run non-interactively: $(cat "$work/calls")"
grep -q "^cmake --build build" "$work/calls" || fail "with sudo it did not build"
# What only the tests need is installed for the tests alone.
grep -qw "xvfb\|lintian\|poppler-utils\|syncthing" "$work/calls" && fail "for the program alone it installed test packages: $(cat "$work/calls")"
run_as_user 'exec env -i PATH="$PATH" "$@"' --tests || { cat "$work/out" >&2; fail "with --tests it failed"; }
for package in qt6-base-dev xvfb lintian poppler-utils syncthing; do
    grep -q "^DEBIAN_FRONTEND=noninteractive install -y .*\b$package\b" "$work/calls" ||
        fail "with --tests it did not install $package: $(cat "$work/calls")"
done
run_as_user 'exec env -i PATH="$PATH" "$@"' --test
[ $? -eq 2 ] || fail "an unknown argument did not exit with status 2"
[ -s "$work/calls" ] && fail "with an unknown argument it still called: $(cat "$work/calls")"

if [ "$(id -u)" -eq 0 ]; then
    : >"$work/calls"
    rm -f "$work/bin/sudo"
    env -i PATH="$work/bin" HOME="$work" "$bash" "$work/tree/scripts/bootstrap.sh" >"$work/out" 2>&1 ||
        { cat "$work/out" >&2; fail "as root without sudo it failed"; }
    grep -q "^DEBIAN_FRONTEND=noninteractive install -y" "$work/calls" ||
        fail "as root apt-get install did not run non-interactively: $(cat "$work/calls")"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures bootstrap check(s) failed" >&2
    exit 1
fi
echo "bootstrap checks passed"
