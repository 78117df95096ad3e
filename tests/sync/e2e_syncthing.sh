#!/usr/bin/env bash
# Two computers, one log, through two real Syncthing instances on this machine (loopback only, no
# discovery, relays, NAT or STUN). Each has its own home with the log in a shared folder. The two
# are paused from each other, each records a day, and on resuming Syncthing keeps one version and
# makes the other a conflict copy. One program is then started (headless); both logs must end equal,
# with every record once and no copy left on either side. Every wait is bounded.
set -euo pipefail
exe=$1

command -v syncthing >/dev/null || { echo "SKIP: syncthing is not installed (scripts/bootstrap.sh installs it)"; exit 77; }
command -v curl >/dev/null || { echo "SKIP: curl is not installed (scripts/bootstrap.sh installs it)"; exit 77; }

work=$(mktemp -d)
pids=()
# The program's notice stands open (nobody answers it here): whatever has not ended five seconds
# after the termination signal is killed.
any_alive() {
    local pid
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && return 0; done
    return 1
}
cleanup() {
    [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
    local end=$((SECONDS + 5))
    while [ $SECONDS -lt $end ] && any_alive; do sleep 0.1; done
    [ ${#pids[@]} -eq 0 ] || kill -KILL "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
started=$(date +%s)

fail() {
    echo "FAIL: $*"
    for side in a b; do
        echo "--- $side: folder"; ls -la "$work/$side/Sync" || true
        echo "--- $side: log"; cat "$work/$side/Sync/times.csv" || true
        echo "--- $side: syncthing"; tail -n 30 "$work/$side/syncthing.log" || true
    done
    echo "--- program"; grep -v '^-->' "$work/app.log" 2>/dev/null | tail -n 30 || true
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local end=$(($(date +%s) + seconds))
    until "$@"; do
        [ "$(date +%s)" -lt "$end" ] || return 1
        sleep 0.2
    done
}

# Two loopback ports per instance, one for its REST interface, one for the other instance: four in
# a row on which nothing listens yet.
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
for _ in $(seq 20); do
    base=$((20000 + RANDOM % 20000))
    listening $base || listening $((base + 1)) || listening $((base + 2)) || listening $((base + 3)) || break
done
declare -A gui listen id
gui[a]=$base listen[a]=$((base + 1)) gui[b]=$((base + 2)) listen[b]=$((base + 3))
apikey=stempuhr-e2e-$RANDOM$RANDOM

for side in a b; do
    mkdir -p "$work/$side/Sync"
    syncthing generate --home="$work/$side/st" --no-default-folder --skip-port-probing >/dev/null 2>&1 ||
        fail "syncthing generate failed for $side"
    id[$side]=$(syncthing serve --home="$work/$side/st" --device-id)
done

write_config() {
    local side=$1 other=$2
    cat >"$work/$side/st/config.xml" <<XML
<configuration version="36">
    <folder id="stempuhr" label="Stempuhr" path="$work/$side/Sync" type="sendreceive" rescanIntervalS="2" fsWatcherEnabled="true" fsWatcherDelayS="1">
        <device id="${id[a]}"></device>
        <device id="${id[b]}"></device>
        <maxConflicts>10</maxConflicts>
    </folder>
    <device id="${id[$side]}" name="$side"><address>dynamic</address></device>
    <device id="${id[$other]}" name="$other"><address>tcp://127.0.0.1:${listen[$other]}</address></device>
    <gui enabled="true" tls="false"><address>127.0.0.1:${gui[$side]}</address><apikey>$apikey</apikey></gui>
    <options>
        <listenAddress>tcp://127.0.0.1:${listen[$side]}</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <stunKeepaliveStartS>0</stunKeepaliveStartS>
        <stunServer></stunServer>
        <urAccepted>-1</urAccepted>
        <crashReportingEnabled>false</crashReportingEnabled>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <startBrowser>false</startBrowser>
        <reconnectionIntervalS>1</reconnectionIntervalS>
    </options>
</configuration>
XML
    # The lock beside the log is this computer's own: it stays out of the sync.
    printf '.*.lock\n' >"$work/$side/Sync/.stignore"
}
write_config a b
write_config b a

for side in a b; do
    STNODEFAULTFOLDER=1 syncthing serve --home="$work/$side/st" --no-browser --no-restart --no-upgrade \
        >"$work/$side/syncthing.log" 2>&1 &
    pids+=($!)
done

rest() {
    local side=$1 method=$2 path=$3
    curl -fsS --max-time 5 -X "$method" -H "X-API-Key: $apikey" "http://127.0.0.1:${gui[$side]}/rest/$path"
}
connected() {
    rest a GET system/connections 2>/dev/null | tr -d ' \n' | grep -q "\"${id[b]}\":{[^}]*\"connected\":true"
}
wait_for 60 connected || fail "the two instances did not connect"

# The day both computers know, recorded before they part.
days_both="14.10.2004 (Do);08:00:00;16:00:00;+0:30;beide"
printf '%s\n' "$days_both" >"$work/a/Sync/times.csv"
same_as() { [ -f "$work/b/Sync/times.csv" ] && cmp -s "$work/a/Sync/times.csv" "$work/b/Sync/times.csv"; }
wait_for 60 same_as || fail "the first log did not reach the second computer"

rest a POST "system/pause?device=${id[b]}" >/dev/null || fail "pausing b on a"
rest b POST "system/pause?device=${id[a]}" >/dev/null || fail "pausing a on b"
not_connected() { ! connected; }
wait_for 30 not_connected || fail "the instances did not part"

# record_day SIDE: the real program on that computer records a day: the clock starts on its own
# (option 1x) and a termination signal in exit mode 0 records the day, as at a logout. The record's
# date, come and go are left in $recorded (its overtime may be shared out anew by the merge).
unset XDG_CONFIG_HOME XDG_STATE_HOME
record_day() {
    local side=$1
    local log=$work/$side/Sync/times.csv
    local before
    before=$(grep -c . "$log")
    printf '7.5\nclosed\n08:00:00\n10.0\n%s\n%s\n;\n10\n0\n' "Arbeit $side" "$log" >"$work/$side/.stempuhr.conf"
    HOME=$work/$side QT_QPA_PLATFORM=offscreen "$exe" >"$work/$side/app.log" 2>&1 &
    local app=$!
    pids+=($app)
    running() { [ "$(sed -n 2p "$work/$side/.stempuhr.conf")" = running ]; }
    wait_for 20 running || fail "the program on $side did not start the day"
    sleep 1
    kill -TERM "$app"
    ended() { ! kill -0 "$app" 2>/dev/null; }
    wait_for 20 ended || fail "the program on $side did not end on the signal"
    [ "$(grep -c . "$log")" = $((before + 1)) ] || fail "the program on $side recorded no day"
    recorded=$(tail -n 1 "$log" | cut -d';' -f1-3)
}
record_day a
office=$recorded
# Another second, so that the two records differ.
sleep 1
record_day b
laptop=$recorded
# Each instance must have scanned its own change before they meet again.
scanned() {
    local size
    size=$(stat -c %s "$work/$1/Sync/times.csv")
    rest "$1" GET "db/file?folder=stempuhr&file=times.csv" | tr -d ' \n' | grep -q "\"local\":{[^}]*\"size\":$size[,}]"
}
wait_for 30 scanned a || fail "the first instance did not scan its change"
wait_for 30 scanned b || fail "the second instance did not scan its change"

rest a POST "system/resume?device=${id[b]}" >/dev/null || fail "resuming b on a"
rest b POST "system/resume?device=${id[a]}" >/dev/null || fail "resuming a on b"
wait_for 60 connected || fail "the instances did not meet again"

copies() { ls "$work/$1/Sync" | grep -c 'sync-conflict' || true; }
has_copy() { [ "$(copies a)" -gt 0 ]; }
wait_for 60 has_copy || fail "no conflict copy appeared on the first computer"
copy_at=$(date +%s)

export HOME=$work/a
printf '7.5\nclosed\n08:00:00\n10.0\nArbeit\n%s\n;\n01\n0\n' "$work/a/Sync/times.csv" >"$HOME/.stempuhr.conf"
QT_QPA_PLATFORM=offscreen "$exe" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)

settled() {
    [ "$(copies a)" -eq 0 ] && [ "$(copies b)" -eq 0 ] && same_as
}
wait_for 90 settled || fail "the logs did not end equal without copies"

for record in "$days_both" "$office" "$laptop"; do
    count=$(cut -d';' -f1-3 "$work/a/Sync/times.csv" | grep -cxF -- "$(printf '%s' "$record" | cut -d';' -f1-3)" || true)
    [ "$count" = 1 ] || fail "'$record' is in the log $count times"
done
[ "$(grep -c . "$work/a/Sync/times.csv")" = 3 ] || fail "the log holds other records"
ls "$work/a/.local/state/stempuhr/conflict-copies/" | grep -q sync-conflict || fail "no copy was put aside"
kill -0 "$app" || fail "the program ended"

echo "PASS: both logs equal, every record once, no copy left; conflict copy after $((copy_at - started)) s," \
    "settled after $(($(date +%s) - started)) s"
