#!/usr/bin/env bash
# Starts the real program under Xvfb on a running day and ends it with a signal, as a session
# manager or systemd does at logout or shutdown. Exit mode 0 must record the day and close it,
# mode 1 and mode 2 leave it running; nobody is asked and the program ends on its own, also when
# the exit question is open at that moment.
set -euo pipefail
exe=$(realpath "$1")

source "$(dirname "$0")/../common/xvfb.sh"
start_xvfb 161 230
unset XDG_CONFIG_HOME XDG_STATE_HOME XDG_DATA_HOME

# run MODE SIGNAL [question]: starts the program with a day running since 08:00 and a stopped day's config
# otherwise, waits for its window, sends the signal and checks the files.
run() {
    local mode=$1 signal=$2 question=${3:-}
    export HOME=$work/home-$mode-$signal${question:+-question}
    mkdir -p "$HOME"
    cd "$HOME"
    printf '7.5\nclosed\n08:00:00\n10.0\nSchwer gearbeitet...\ntimes.csv\n;\n1%s\n0\n' "$mode" >.stempuhr.conf
    QT_QPA_PLATFORM=xcb "$exe" >"$HOME/app.log" 2>&1 &
    local app=$!
    pids+=($app)
    local window
    window=$(find_window "^Stempuhr") || { echo "FAIL: mode $mode: no window"; cat "$HOME/app.log"; exit 1; }
    # The clock starts on its own (option 1x); the file says so before the signal comes.
    for _ in $(seq 50); do [ "$(sed -n 2p .stempuhr.conf)" = running ] && break; sleep 0.1; done
    [ "$(sed -n 2p .stempuhr.conf)" = running ] || { echo "FAIL: mode $mode: the day did not start"; exit 1; }
    local arrival
    arrival=$(sed -n 3p .stempuhr.conf)

    if [ -n "$question" ]; then
        # A logout while the exit question is open: the question goes away unanswered.
        xdotool windowfocus --sync "$window" key ctrl+q
        find_window "^Stempuhr beendet sich$" >/dev/null ||
            { echo "FAIL: mode $mode: no exit question"; cat "$HOME/app.log"; exit 1; }
    fi
    kill -"$signal" "$app"
    for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        echo "FAIL: mode $mode: the program did not end on $signal"; cat "$HOME/app.log"; exit 1
    fi
    local status=0
    wait "$app" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: mode $mode: exit status $status after $signal"; cat "$HOME/app.log"; exit 1; }
    if grep -qi 'warning\|critical' "$HOME/app.log"; then
        echo "FAIL: mode $mode: warnings"; cat "$HOME/app.log"; exit 1
    fi

    local state
    state=$(sed -n 2p .stempuhr.conf)
    if [ "$mode" = 0 ]; then
        [ "$state" = closed ] || { echo "FAIL: mode 0: state '$state' after $signal"; exit 1; }
        [ "$(wc -l <times.csv)" -eq 1 ] || { echo "FAIL: mode 0: not one record"; cat times.csv; exit 1; }
        [[ "$(cat times.csv)" =~ ^[0-9]{2}\.[0-9]{2}\.[0-9]{4}\ \(.*\)\;$arrival\;[0-9:]{8}\;.*\;Schwer\ gearbeitet\.\.\.$ ]] ||
            { echo "FAIL: mode 0: record '$(cat times.csv)'"; exit 1; }
    else
        [ "$state" = running ] || { echo "FAIL: mode $mode: state '$state' after $signal"; exit 1; }
        [ "$(sed -n 3p .stempuhr.conf)" = "$arrival" ] || { echo "FAIL: mode $mode: arrival changed"; exit 1; }
        [ ! -e times.csv ] || { echo "FAIL: mode $mode: a record was written"; exit 1; }
    fi
    echo "PASS: mode $mode, $signal${question:+ during the exit question}"
}

run 0 TERM
run 1 TERM
run 2 TERM
run 0 INT
run 0 HUP
run 2 TERM question
