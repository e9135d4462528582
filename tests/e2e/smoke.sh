#!/usr/bin/env bash
# The harness itself: a desktop comes up on a display that is the harness's own, with a window
# manager, a notification area and a compositor; the test's folders and its session bus are
# private and are what the program sees; nothing reaches a sound server or starts an
# accessibility bus unless asked; and after teardown nothing of the test runs any more, not even
# a process that detached itself, also when the test fails.
set -euo pipefail
here=$(dirname "$0")

if [[ ${1:-} != --inner* ]]; then
    # Run the harness in a child so that its teardown can be checked from outside.
    record=$(mktemp)
    squatter=""
    cleanup()
    {
        rm -f "$record" "$record.fd"
        if [[ -n $squatter ]]; then
            kill "$squatter" 2>/dev/null || true
            wait "$squatter" 2>/dev/null || true
        fi
    }
    trap cleanup EXIT
    fail() { echo "FAIL: $*" >&2; exit 1; }

    # Another X server that holds a display without a lock file (as a server started with
    # -displayfd does): the harness must leave that display alone.
    : >"$record.fd"
    Xvfb -displayfd 3 -screen 0 320x240x24 -nolisten tcp -noreset 3>"$record.fd" >/dev/null 2>&1 &
    squatter=$!
    for _ in $(seq 100); do
        [[ -s $record.fd ]] && break
        sleep 0.1
    done
    squat_display=$(tr -dc 0-9 <"$record.fd")
    [[ -n $squat_display ]] || fail "the other X server did not start"

    # running PID: the process runs (an ended one that its parent has yet to reap does not).
    running()
    {
        local state
        state=$(ps -o stat= -p "$1") || return 1
        [[ $state != Z* ]]
    }
    # after_teardown MODE: nothing of the recorded run is left.
    after_teardown()
    {
        local pid
        # shellcheck disable=SC1090
        source "$record"
        for pid in $XVFB $BUS $WM $TRAY $COMP $APP $CLIENT $DETACHED $EXTRA; do
            ! running "$pid" || fail "$1: process $pid ($(ps -o args= -p "$pid")) still runs after teardown"
        done
        # Every process of the test carries its temporary folder in its environment.
        local left
        left=$(grep -slzx "E2E_TMP=$TMPFOLDER" /proc/[0-9]*/environ 2>/dev/null || true)
        [[ -z $left ]] || fail "$1: processes of the test left after teardown: $left"
        [[ ! -e $TMPFOLDER ]] || fail "$1: $TMPFOLDER left behind"
        # Another test may already run a new server on the freed display number; only ours counts.
        if [[ -e /tmp/.X${DISPLAYNUM}-lock ]] && (($(tr -dc 0-9 </tmp/.X${DISPLAYNUM}-lock) == XVFB)); then
            fail "$1: display lock of our server left behind"
        fi
        if [[ -n $BUSADDRESS ]] && dbus-send --bus="$BUSADDRESS" --print-reply \
            --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetId >/dev/null 2>&1; then
            fail "$1: the test's bus still answers after teardown"
        fi
    }

    E2E_SQUAT_DISPLAY=$squat_display bash "$0" --inner "$record"
    after_teardown "passing test"

    # A failing test still tears everything down.
    if E2E_SQUAT_DISPLAY=$squat_display bash "$0" --inner-fail "$record" 2>/dev/null; then
        fail "a failing test reported success"
    fi
    after_teardown "failing test"

    # The other server kept its display all along.
    kill -0 "$squatter" 2>/dev/null || fail "the other X server ended"
    [[ -S /tmp/.X11-unix/X$squat_display ]] || fail "the other X server's socket was taken away"
    squat_info=$(DISPLAY=:$squat_display xdpyinfo 2>&1) || true
    [[ $squat_info == *'dimensions:    320x240 pixels'* ]] ||
        fail "display :$squat_display no longer answers as the other X server: $(head -n 3 <<<"$squat_info")"

    # On request, an accessibility bus comes up for the test and goes with it.
    if [[ -e /usr/libexec/at-spi-bus-launcher ]]; then
        E2E_ACCESSIBILITY=1 E2E_SQUAT_DISPLAY=$squat_display bash "$0" --inner-a11y "$record"
        after_teardown "test with accessibility"
    else
        echo "note: at-spi2-core is not installed; the accessibility bus is not checked"
    fi
    echo "harness smoke test passed"
    exit 0
fi

mode=$1
record=$2
# shellcheck source=harness.sh
source "$here/harness.sh"
[[ $mode == --inner-a11y ]] || E2E_ACCESSIBILITY=0
e2e_start_desktop

# The display: the harness's own server answers there, and the other server's display was
# seen as taken and is not the harness's.
info=$(xdpyinfo -queryExtensions)
grep -q 'dimensions: *1280x800 pixels' <<<"$info" || e2e_fail "screen is not 1280x800"
grep -q Composite <<<"$info" || e2e_fail "no Composite extension"
e2e_display_is_ours "${DISPLAY#:}" "$E2E_XVFB_PID" || e2e_fail "$DISPLAY is not held by our Xvfb"
[[ $(tr -dc 0-9 <"/tmp/.X${DISPLAY#:}-lock") == "$E2E_XVFB_PID" ]] || e2e_fail "the display lock is not our Xvfb's"
squat=$E2E_SQUAT_DISPLAY
[[ $DISPLAY != ":$squat" ]] || e2e_fail "the harness took display :$squat of another server"
_e2e_display_taken "$squat" || e2e_fail "display :$squat of another server is seen as free"
! e2e_display_is_ours "$squat" "$E2E_XVFB_PID" || e2e_fail "display :$squat is taken for ours"

[[ $HOME == "$E2E_TMP"/* && $XDG_CONFIG_HOME == "$E2E_TMP"/* ]] || e2e_fail "HOME not private"
[[ $(stat -c %a "$XDG_RUNTIME_DIR") == 700 ]] || e2e_fail "runtime folder is not 0700"
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *'window id'* ]] || e2e_fail "no window manager"
[[ -n $(e2e_find_windows --class '^trayer$') ]] || e2e_fail "no notification area"
kill -0 "$E2E_COMP_PID" || e2e_fail "compositor not running"

# The session bus: the test's own, in its runtime folder.
[[ $DBUS_SESSION_BUS_ADDRESS == "unix:path=$XDG_RUNTIME_DIR/bus" ]] ||
    e2e_fail "session bus address $DBUS_SESSION_BUS_ADDRESS is not the test's"
kill -0 "$E2E_BUS_PID" || e2e_fail "the session bus does not run"
bus_call() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / "org.freedesktop.DBus.$1" "${@:2}"; }
owner_pid()
{
    local reply
    reply=$(bus_call GetConnectionUnixProcessID "string:$1" 2>/dev/null) || return 1
    awk '/uint32/ {print $2}' <<<"$reply"
}
# bus_client_pids: the processes connected to the test's bus, one a line.
bus_client_pids()
{
    local name
    for name in $(bus_call ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
        owner_pid "$name" || true
    done
}
[[ $(owner_pid org.freedesktop.DBus) == "$E2E_BUS_PID" ]] || e2e_fail "the bus answering is not the test's"

# Any X client stands in for a window of the program: it is found, measured and torn down.
xmessage -name smoke -geometry 200x100+30+40 "harness" &
client=$!
wid=$(e2e_wait_window 10 --name '^smoke$' --class '^Xmessage$') || e2e_fail "client window not found"
e2e_geometry "$wid"
((E2E_W == 200 && E2E_H == 100)) || e2e_fail "geometry ${E2E_W}x${E2E_H}"
e2e_screenshot "$E2E_TMP/shot.png"
[[ $(identify -format %wx%h "$E2E_TMP/shot.png") == 1280x800 ]] || e2e_fail "screenshot size"
[[ $(e2e_pixel "$E2E_TMP/shot.png" 0 0) =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || e2e_fail "pixel read"

# A process that leaves the test's process tree and session, as a daemon does.
setsid bash -c 'sleep 300 & echo $! >"$E2E_TMP/detached.pid"' </dev/null >/dev/null 2>&1
detached=$(<"$E2E_TMP/detached.pid")
kill -0 "$detached" || e2e_fail "the detached process did not start"

extra=""
if [[ $mode == --inner-a11y ]]; then
    # The accessibility bus was started for the test, on its bus.
    launcher=$(owner_pid org.a11y.Bus) || e2e_fail "no owner of org.a11y.Bus"
    [[ $(readlink "/proc/$launcher/exe") == */at-spi-bus-launcher ]] ||
        e2e_fail "org.a11y.Bus is owned by $(ps -o args= -p "$launcher")"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled |
        grep -q 'boolean true' || e2e_fail "accessibility is not switched on"
    extra=$launcher
else
    # The program, on the test's bus, with no bus, accessibility or sound server of its own.
    e2e_start_app
    e2e_wait_clock >/dev/null
    connected() { [[ $'\n'$(bus_client_pids)$'\n' == *$'\n'"$E2E_APP_PID"$'\n'* ]]; }
    e2e_wait_until 10 connected || e2e_fail "the program has no connection to the test's bus"
    tr '\0' '\n' <"/proc/$E2E_APP_PID/environ" | grep -qx "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" ||
        e2e_fail "the program was given another bus address"
    [[ $(bus_call ListActivatableNames) != *org.a11y.Bus* ]] || e2e_fail "the bus can start the accessibility bus"
    # Nothing more is to start: the sleep is the time in which a helper would appear.
    sleep 1
    e2e_test_processes || e2e_fail "no processes of the test found"
    for pid in "${E2E_PIDS[@]}"; do
        name=$(ps -o comm= -p "$pid") || continue
        case $name in
        dbus-launch | pulseaudio | pipewire* | at-spi* | dconf-service)
            e2e_fail "the test started $name (pid $pid)" ;;
        dbus-daemon)
            [[ $pid == "$E2E_BUS_PID" ]] || e2e_fail "a second session bus runs (pid $pid)" ;;
        esac
    done
fi

# The teardown finds the test's processes, whoever started them.
e2e_test_processes || e2e_fail "no processes of the test found"
for pid in "$E2E_XVFB_PID" "$E2E_BUS_PID" "$E2E_WM_PID" "$E2E_TRAY_PID" "$E2E_COMP_PID" \
    "$client" "$detached" $extra ${E2E_APP_PID:+"$E2E_APP_PID"}; do
    [[ " ${E2E_PIDS[*]} " == *" $pid "* ]] || e2e_fail "process $pid is not counted as the test's"
done

cat >"$record" <<REC
XVFB=$E2E_XVFB_PID
BUS=$E2E_BUS_PID
WM=$E2E_WM_PID
TRAY=$E2E_TRAY_PID
COMP=$E2E_COMP_PID
APP=$E2E_APP_PID
CLIENT=$client
DETACHED=$detached
EXTRA=$extra
TMPFOLDER=$E2E_TMP
DISPLAYNUM=${DISPLAY#:}
BUSADDRESS=$DBUS_SESSION_BUS_ADDRESS
REC
[[ $mode == --inner-fail ]] && e2e_fail "deliberate failure"
exit 0
