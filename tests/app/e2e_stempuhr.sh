#!/usr/bin/env bash
# Starts the real program under Xvfb with an empty home directory, checks that the account stands
# at the end of the menu bar and that a second start is refused, presses "Kommt", quits with Ctrl+Q
# and checks that the configuration file says the day is running since the press. Then an empty
# lock, as a kill between creating and writing it leaves,
# must not keep the next start from resuming the day. Last, under libfaketime in Berlin, a day left
# running on Wednesday is recorded on its own date when the program starts again on Thursday, and
# the month view opens.
set -euo pipefail
exe=$1

source "$(dirname "$0")/../common/xvfb.sh"
start_xvfb 91 160

export HOME=$work/home
mkdir -p "$HOME"
cd "$work"
QT_QPA_PLATFORM=xcb "$exe" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

# The program's icon, which the main window gets just after its first frame.
expectIcon() {
    for _ in $(seq 50); do
        xprop -id "$2" _NET_WM_ICON 2>/dev/null | grep -q "^_NET_WM_ICON(CARDINAL) = .*Icon (16 x 16)" && return 0
        sleep 0.1
    done
    echo "FAIL: $1 has no icon"; exit 1
}

# A box before the window is shown stands in the middle of the screen of 1024 x 768, not at its corner.
expectMiddle() {
    eval "$(xdotool getwindowgeometry --shell "$2")"
    local x=$((X + WIDTH / 2 - 512)) y=$((Y + HEIGHT / 2 - 384))
    if [ ${x#-} -gt 16 ] || [ ${y#-} -gt 16 ]; then
        echo "FAIL: $1 stands at $X,$Y (${WIDTH}x$HEIGHT), not in the middle of the screen"; exit 1
    fi
}

# First start: the notice about the new configuration file comes before the window, with the icon.
notice=$(find_window "stempuhr.conf - nicht gefunden")
expectIcon "the notice before the window" "$notice"
expectMiddle "the notice before the window" "$notice"
xdotool windowfocus --sync "$notice" key Return

window=$(find_window "^Stempuhr 0.7$")
expectIcon "the main window" "$window"

# The account at the free end of the menu bar, in sight: its tooltip answers where the bar has none.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window" mousemove --window "$window" $((WIDTH - 8)) 10
tip=""
for _ in $(seq 30); do
    if [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -gt 1 ]; then tip=shown; break; fi
    sleep 0.1
done
[ -n "$tip" ] || { echo "FAIL: no account at the end of the menu bar"; exit 1; }
xdotool mousemove 1000 740
for _ in $(seq 30); do
    [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq 1 ] && break
    sleep 0.1
done
configBefore=$(cat "$HOME/.stempuhr.conf")

# A second start only says that Stempuhr is already running, and ends.
QT_QPA_PLATFORM=xcb "$exe" >"$work/second.log" 2>&1 &
second=$!
pids+=($second)
refusal=$(find_window "^Stempuhr$")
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
resumed=$(find_window "^Stempuhr wurde unterbrochen$") || {
    echo "FAIL: an empty lock kept the program from resuming"; cat "$work/third.log"; exit 1
}
expectMiddle "the notice of the resumed day" "$resumed"
xdotool windowfocus --sync "$resumed" key Return
window=$(find_window "^Stempuhr( 0\.7| -|$)")
xdotool windowfocus --sync "$window" key ctrl+q
for _ in $(seq 100); do kill -0 "$third" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$third" 2>/dev/null; then echo "FAIL: the resumed program did not quit"; exit 1; fi
echo "PASS: running since $arrival, resumed past an empty lock"

# A forgotten day across two runs on two dates, on a wall clock that stands still (the monotonic
# clock stays real, so that timers fire).
faketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$faketime" ] || { echo "FAIL: libfaketime is not installed (package faketime)"; exit 1; }
export HOME=$work/forgotten
mkdir -p "$HOME"
printf '7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n01\n0\n' >"$HOME/.stempuhr.conf"
state="$HOME/.local/state/stempuhr/day.state"
runAt() {
    TZ=Europe/Berlin LC_ALL=de_DE.UTF-8 FAKETIME="$1" FAKETIME_DONT_FAKE_MONOTONIC=1 NO_FAKE_STAT=1 \
        LD_PRELOAD=$faketime QT_QPA_PLATFORM=xcb "$exe" >>"$work/faked.log" 2>&1 &
    app=$!
    pids+=($app)
}
waitForQuit() {
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then echo "FAIL: the program did not quit"; cat "$work/faked.log"; exit 1; fi
}
expect() {
    [ "$2" = "$3" ] || { echo "FAIL: $1: '$2' instead of '$3'"; cat "$work/faked.log"; exit 1; }
}

# Wednesday 08:00: Kommt, then the program ends and the day stays running.
runAt "2004-10-13 08:00:00"
window=$(find_window "^Stempuhr 0.7$")
xdotool windowfocus --sync "$window" key Tab key space
sleep 0.5
xdotool windowfocus --sync "$window" key ctrl+q
waitForQuit
expect "configuration" "$(sed -n 2,3p "$HOME/.stempuhr.conf" | tr '\n' ' ')" "running 08:00:00 "
expect "state" "$(cat "$state")" "arrival=2004-10-13T08:00:00+02:00
seen=2004-10-13T08:00:00+02:00"

# Thursday 08:30: the question about Wednesday; the user types 16:45:10 as it is written.
runAt "2004-10-14 08:30:00"
question=$(find_window "^Vergessen zu gehen\?$")
xdotool windowfocus --sync "$question" type "16:45:10"
xdotool windowfocus --sync "$question" key Return
window=$(find_window "^Stempuhr 0.7$")
expect "log" "$(cat "$work/times.csv")" "13.10.2004 (Mi);08:00:00;16:45:10;+1:15;Schwer gearbeitet..."
expect "configuration after the record" "$(sed -n 2p "$HOME/.stempuhr.conf")" "closed"
[ ! -e "$state" ] || { echo "FAIL: the state of the recorded day is left"; exit 1; }

# Thursday starts fresh.
xdotool windowfocus --sync "$window" key Tab key space
sleep 0.5
xdotool windowfocus --sync "$window" key ctrl+q
waitForQuit
expect "Thursday" "$(sed -n 2,3p "$HOME/.stempuhr.conf" | tr '\n' ' ')" "running 08:30:00 "
expect "log after Thursday's start" "$(wc -l <"$work/times.csv")" "1"

# Later on Thursday the month view opens from the menu: the program loads it from its module.
runAt "2004-10-14 12:00:00"
resumed=$(find_window "^Stempuhr wurde unterbrochen$")
xdotool windowfocus --sync "$resumed" key Return
window=$(find_window "^Stempuhr 0.7$")
xdotool windowfocus --sync "$window" key alt+r key m
month=$(find_window "^Monats.*bersicht$") || {
    echo "FAIL: the month view did not open"; cat "$work/faked.log"; exit 1
}
xdotool windowfocus --sync "$month" key Escape
xdotool windowfocus --sync "$window" key ctrl+q
waitForQuit
echo "PASS: the forgotten Wednesday is recorded on its date"

# A lunch break on Thursday: Kommt 08:00, the day recorded at 12:00 (exit mode 0 records at Beenden),
# Kommt again at 12:30, and at 17:00 the window counts both stints: the target is reached and the
# second record carries what the afternoon adds to the day, so that the two sum to +1:00.
export HOME=$work/split
mkdir -p "$HOME"
setFlags() {
    printf '7.5\n%s\n%s\n10.0\nSchwer gearbeitet...\nsplit.csv\n;\n%s\n0\n' "$1" "$2" "$3" >"$HOME/.stempuhr.conf"
}
kommtAndLeave() {
    runAt "$1"
    window=$(find_window "^Stempuhr 0.7$")
    xdotool windowfocus --sync "$window" key Tab key space
    sleep 0.5
    xdotool windowfocus --sync "$window" key ctrl+q
    waitForQuit
}
resumeAndRecord() {
    runAt "$1"
    resumed=$(find_window "^Stempuhr wurde unterbrochen$")
    xdotool windowfocus --sync "$resumed" key Return
    window=$(find_window "^Stempuhr( 0\.7| -|$)")
    title=$(xdotool getwindowname "$(find_window "^Stempuhr -|^Stempuhr$")")
    xdotool windowfocus --sync "$window" key ctrl+q
    waitForQuit
}
setFlags closed 08:00:00 01
kommtAndLeave "2004-10-14 08:00:00"
sed -i 's/^01$/00/' "$HOME/.stempuhr.conf"
resumeAndRecord "2004-10-14 12:00:00"
expect "morning" "$(cat "$work/split.csv")" "14.10.2004 (Do);08:00:00;12:00:00;-3:30;Schwer gearbeitet..."
sed -i 's/^00$/01/' "$HOME/.stempuhr.conf"
kommtAndLeave "2004-10-14 12:30:00"
sed -i 's/^01$/00/' "$HOME/.stempuhr.conf"
resumeAndRecord "2004-10-14 17:00:00"
expect "caption at 17:00" "$title" "Stempuhr - GEH' HEIM!"
expect "split day" "$(cat "$work/split.csv")" "14.10.2004 (Do);08:00:00;12:00:00;-3:30;Schwer gearbeitet...
14.10.2004 (Do);12:30:00;17:00:00;+4:30;Schwer gearbeitet..."
echo "PASS: a day with a lunch break is one day"
