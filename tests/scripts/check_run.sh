#!/usr/bin/env bash
# Usage: check_run.sh RUN_SCRIPT
# Runs a copy of the start script in a tree whose set-up does nothing and whose program only says
# where it runs: it must start in the home directory, as the menu does, so that a relative log name
# lands in the same place, and pass its arguments on.
set -uo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/build/app" "$work/home" "$work/elsewhere"
cp "$1" "$work/tree/run.sh"
printf '#!/usr/bin/env bash\necho "bootstrap $*" >"%s/bootstrap"\n' "$work" >"$work/tree/scripts/bootstrap.sh"
printf '#!/usr/bin/env bash\necho "$(pwd) $0 $*"\n' >"$work/tree/build/app/stempuhr"
chmod 755 "$work/tree/run.sh" "$work/tree/scripts/bootstrap.sh" "$work/tree/build/app/stempuhr"

out=$(cd "$work/elsewhere" && HOME="$work/home" bash ../tree/run.sh --saldo 2>&1)
expected="$work/home $work/tree/build/app/stempuhr --saldo"
if [ "$out" != "$expected" ]; then
    echo "FAIL: run.sh started '$out', expected '$expected'" >&2
    exit 1
fi
if [ "$(cat "$work/bootstrap")" != "bootstrap " ]; then
    echo "FAIL: run.sh set up with '$(cat "$work/bootstrap")', expected no test packages" >&2
    exit 1
fi
echo "run.sh checks passed"
