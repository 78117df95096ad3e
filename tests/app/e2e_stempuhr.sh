#!/usr/bin/env bash
# Starts the real program under Xvfb with an empty home directory, checks that a second start is
# refused, presses "Kommt", quits with Ctrl+Q and checks that the configuration file says the day
# is running since the press. Then an empty lock, as a kill between creating and writing it leaves,
# must not keep the next start from resuming the day.
set -euo pipefail
exe=$1

for tool in Xvfb xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 91 160); do
    if [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export HOME=$work/home
mkdir -p "$HOME"
cd "$work"
QT_QPA_PLATFORM=xcb "$exe" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

# First start: the notice about the new configuration file comes before the window.
notice=$(timeout 20 xdotool search --sync --onlyvisible --name "stempuhr.conf - nicht gefunden")
xdotool windowfocus --sync "$notice" key Return

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Stempuhr 0.7$")
configBefore=$(cat "$HOME/.stempuhr.conf")

# A second start only says that Stempuhr is already running, and ends.
QT_QPA_PLATFORM=xcb "$exe" >"$work/second.log" 2>&1 &
second=$!
pids+=($second)
refusal=$(timeout 20 xdotool search --sync --onlyvisible --name "^Stempuhr$")
xdotool windowfocus --sync "$refusal" key Return
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then echo "FAIL: the second instance did not end"; exit 1; fi
[ "$(cat "$HOME/.stempuhr.conf")" = "$configBefore" ] || { echo "FAIL: the second instance touched the file"; exit 1; }

before=$(date +%s)
# The hours field has the focus; the come/go button is next in the tab order.
xdotool windowfocus --sync "$window" key Tab key space
sleep 0.5
xdotool windowfocus --sync "$window" key ctrl+q
after=$(date +%s)

for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
    echo "FAIL: the program did not quit on Ctrl+Q"; cat "$work/app.log"; exit 1
fi

config="$HOME/.stempuhr.conf"
state=$(sed -n 2p "$config")
arrival=$(sed -n 3p "$config")
[ "$state" = running ] || { echo "FAIL: clock state is '$state'"; cat "$config"; exit 1; }
[[ "$arrival" =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || { echo "FAIL: arrival '$arrival'"; exit 1; }
arrivalSecs=$(date -d "$arrival" +%s)
if [ "$arrivalSecs" -lt $((before - 1)) ] || [ "$arrivalSecs" -gt $((after + 1)) ]; then
    echo "FAIL: arrival $arrival is not the moment of the press"; exit 1
fi

: >"$HOME/.stempuhr.lock"
QT_QPA_PLATFORM=xcb "$exe" >"$work/third.log" 2>&1 &
third=$!
pids+=($third)
resumed=$(timeout 20 xdotool search --sync --onlyvisible --name "^Stempuhr wurde unterbrochen$") || {
    echo "FAIL: an empty lock kept the program from resuming"; cat "$work/third.log"; exit 1
}
xdotool windowfocus --sync "$resumed" key Return
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Stempuhr")
xdotool windowfocus --sync "$window" key ctrl+q
for _ in $(seq 100); do kill -0 "$third" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$third" 2>/dev/null; then echo "FAIL: the resumed program did not quit"; exit 1; fi
echo "PASS: running since $arrival, resumed past an empty lock"
