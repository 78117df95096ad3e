#!/bin/bash
# Wake-ups and CPU time of the real program with a running day, over all of its threads, under
# Xvfb with a tray (trayer): 30 s with the main window shown, 60 s in mini mode, 60 s hidden in
# the tray; beside them the floor program of the yardstick for 30 s and 60 s, then memory and the
# start-up ratio against it. A wake-up is a context switch, voluntary or not, of any thread
# (/proc/PID/task/*/status; the involuntary ones grow with the machine's other load); CPU time is
# the threads' run time from /proc/PID/task/*/schedstat.
# usage: bench_wakeups.sh PROGRAM [YARDSTICK_DIR] [PAIRS]
#   (YARDSTICK_DIR defaults to the shared/ beside the repository; PAIRS, 25 by default, go to
#   its startratio.sh; 0 leaves the start-up ratio out)
set -euo pipefail
prog=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
yard=$(realpath "${2:-$here/../../../shared/yardstick}")
pairs=${3:-25}
command -v trayer >/dev/null || { echo "needs trayer (scripts/bootstrap.sh --tests installs it)" >&2; exit 1; }
# The end-to-end tests' scratch directory, clean-up and X server, on displays they leave free.
source "$here/../../tests/common/xvfb.sh"
start_xvfb 231 260
trayer --edge bottom --align left --widthtype pixel --width 64 --heighttype pixel --height 32 >/dev/null 2>&1 &
pids+=($!)
sleep 1

# "TID switches voluntary run_ns" for every live thread of a process
sample() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" -v ns="$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)" \
            '/^(non)?voluntary_ctxt_switches:/ { s += $2 } /^voluntary/ { v = $2 }
             END { print tid, s + 0, v + 0, ns }' "$task/status" 2>/dev/null || true
    done
}

# measure LABEL PID SECONDS: wake-ups and CPU time over that many seconds. A thread that ends
# meanwhile (Qt's pool lets idle ones go) is left out; one that starts counts from zero.
measure() {
    sample "$2" >"$work/before"
    sleep "$3"
    sample "$2" >"$work/after"
    awk -v label="$1" -v secs="$3" '
        NR == FNR { s[$1] = $2; v[$1] = $3; c[$1] = $4; next }
        { n += $2 - s[$1]; vol += $3 - v[$1]; cpu += $4 - c[$1] }
        END { printf "%-20s %5d wake-ups in %2d s (%6.2f a minute; %d of them voluntary), CPU %6.1f ms\n",
                     label, n, secs, n * 60 / secs, vol, cpu / 1e6 }
    ' "$work/before" "$work/after"
}

window_of() {
    for _ in $(seq 100); do
        xdotool search --sync --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1 && return
        sleep 0.1
    done
}

home=$work/home
mkdir -p "$home"
# A day that starts itself (automatic start) at the first second; the tray icon is on by default.
printf '%s\n' 7.5 closed 08:00:00 10.0 Job times.csv ';' 11 0 >"$home/.stempuhr.conf"
(cd "$home" && HOME=$home LANG=de_DE.UTF-8 exec "$prog") >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
main=$(window_of "$app" '^Stempuhr')
[ -n "$main" ] || { echo "no main window" >&2; exit 1; }
sleep 3
echo "program ($prog), day running:"
measure "  main window shown" "$app" 30
xdotool windowfocus --sync "$main" key ctrl+m
sleep 3
measure "  mini mode" "$app" 60
mini=$(window_of "$app" '^Stempuhr Mini$')
xdotool mousemove --window "$mini" 8 8 click 1
sleep 2
# The tray icon sits first in trayer's panel: a click on it hides the window.
xdotool mousemove 12 752 click 1
sleep 3
xwininfo -id "$main" | grep -q IsUnMapped || echo "  (the window did not hide to the tray)"
measure "  hidden in the tray" "$app" 60
kill "$app"

cmake -S "$yard/floor" -B "$work/floor" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/floor" >/dev/null
(cd "$home" && HOME=$home exec "$work/floor/floor") >/dev/null 2>&1 &
floor=$!
pids+=("$floor")
window_of "$floor" FloorClock >/dev/null
sleep 3
echo "floor (one-second timer, window shown):"
measure "  shown" "$floor" 30
measure "  shown" "$floor" 60
kill "$floor"

# Memory a second after the first window, in alternated pairs, by the yardstick's probe.
gcc -O2 -o "$work/winprobe" "$yard/winprobe.c" -lX11 -lXdamage
for i in 1 2 3 4 5; do
    printf '%s\n' 7.5 closed 08:00:00 10.0 Job times.csv ';' 11 0 >"$home/.stempuhr.conf"
    rm -rf "$home/.local" "$home/.stempuhr.lock"
    (cd "$home" && HOME=$home LANG=de_DE.UTF-8 "$work/winprobe" "$work/mem.app" 1 0 -- "$prog") >/dev/null 2>&1 || true
    (cd "$home" && HOME=$home "$work/winprobe" "$work/mem.floor" 1 0 -- "$work/floor/floor") >/dev/null 2>&1 || true
done
median_kb() { sed -n 's/.*rss3_kb=\([0-9]*\).*/\1/p' "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
app_kb=$(median_kb "$work/mem.app")
floor_kb=$(median_kb "$work/mem.floor")
awk -v a="$app_kb" -v f="$floor_kb" 'BEGIN {
    printf "memory a second after the first window: program %d kB, floor %d kB, ratio %.3f (median of 5)\n", a, f, a / f }'

if [ "$pairs" -gt 0 ]; then
    unset DISPLAY
    "$yard/startratio.sh" "$prog" "$pairs"
fi
