# Sourced by the end-to-end tests. It makes a scratch directory $work and the array pids of the
# processes to end when the test exits; start_xvfb FIRST LAST starts Xvfb on the first free display
# of that range and exports DISPLAY; find_window PATTERN waits for visible windows of that name.
# Only a machine without an X server to start skips (exit 77); everything else is installed by
# scripts/bootstrap.sh.
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb() {
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
    for tool in xdotool xdpyinfo; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/bootstrap.sh installs it)"; exit 1; }
    done
    # A free lock file proves nothing when two tests start at once: the second Xvfb fails, and its
    # test would talk to the first one's server until that test ends and takes it along. So a
    # display counts only once its lock names our own Xvfb and that server answers.
    local n xvfb owner
    for n in $(seq "$1" "$2"); do
        [ ! -e "/tmp/.X$n-lock" ] || continue
        # -noreset: a server that resets when its last client leaves refuses the next test step's
        # program if it connects during the reset.
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb" 2>/dev/null || break
            owner=$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock") || owner=""
            if [ "$owner" = "$xvfb" ] && DISPLAY=:$n xdpyinfo >/dev/null 2>&1; then
                pids+=($xvfb)
                export DISPLAY=:$n
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null || true
        grep -q 'already active\|already running' "$work/xvfb.log" ||
            { echo "SKIP: Xvfb does not start here"; cat "$work/xvfb.log"; exit 77; }
    done
    echo "no free X display"
    exit 1
}

# Prints the id of a visible window whose name matches PATTERN, waiting up to 20 s. xdotool
# fails with BadWindow when a window vanishes while it looks at it (Qt makes and drops helper
# windows at start-up); such a try is simply repeated.
find_window() {
    local ids
    for _ in $(seq 200); do
        if ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) && [ -n "$ids" ]; then
            echo "${ids%%$'\n'*}"
            return 0
        fi
        sleep 0.1
    done
    # Said here, as a caller's "x=$(find_window ...)" under set -e ends the test without a word.
    echo "no visible window matching '$1' on $DISPLAY; visible there:" >&2
    for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
        echo "  $(xdotool getwindowname "$id" 2>/dev/null)" >&2
    done
    return 1
}
