#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and runs the installed program there: a query
# and a year's page from the files, without a display, then under Xvfb the main window with its
# icon and the month view. Each part comes from its module where the install put it, with no
# module beside the program.
set -euo pipefail
build=$1
cmake=${2:-cmake}

source "$(dirname "$0")/../common/xvfb.sh"

prefix=$work/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
exe=$prefix/bin/stempuhr
[ "$(ls "$prefix/bin")" = stempuhr ] || { echo "FAIL: beside the program: $(ls "$prefix/bin")"; exit 1; }

export HOME=$work/home
mkdir -p "$HOME"
# A day that starts itself: no notice comes before the window.
printf '%s\n' 7.5 closed 08:00:00 10.0 Arbeit times.csv ';' 11 0 >"$HOME/.stempuhr.conf"
printf '02.03.2026;08:00;16:30;+0:30;Arbeit\n' >"$HOME/times.csv"
cd "$HOME"

saldo=$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --saldo 2>"$work/saldo.err") ||
    { echo "FAIL: --saldo ended with $?"; cat "$work/saldo.err"; exit 1; }
[[ "$saldo" == "Gleitzeitkonto: "* ]] || { echo "FAIL: --saldo said '$saldo'"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --jahr 2026 --pdf jahr.pdf 2>"$work/pdf.err" ||
    { echo "FAIL: --jahr --pdf ended with $?"; cat "$work/pdf.err"; exit 1; }
[ "$(head -c 5 jahr.pdf)" = "%PDF-" ] || { echo "FAIL: jahr.pdf is no PDF"; exit 1; }
echo "PASS: the installed queries answer"

start_xvfb 261 300
QT_QPA_PLATFORM=xcb "$exe" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
window=$(find_window "^Stempuhr 0.7$") || { cat "$work/app.log"; exit 1; }
icon=
for _ in $(seq 50); do
    xprop -id "$window" _NET_WM_ICON 2>/dev/null | grep -q "^_NET_WM_ICON(CARDINAL) = .*Icon (16 x 16)" && { icon=yes; break; }
    sleep 0.1
done
[ -n "$icon" ] || { echo "FAIL: the installed program's window has no icon"; exit 1; }
xdotool windowfocus --sync "$window" key alt+r key m
month=$(find_window "^Monats.*bersicht$") || { echo "FAIL: the month view did not open"; cat "$work/app.log"; exit 1; }
xdotool windowfocus --sync "$month" key Escape
xdotool windowfocus --sync "$window" key ctrl+q
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "FAIL: the installed program did not quit"; exit 1; fi
echo "PASS: the installed program shows its window and the month view"
