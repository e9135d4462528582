#!/usr/bin/env bash
# The harness itself: a desktop comes up with a window manager, a notification area and a
# compositor, the test's folders are private, and everything is gone after teardown.
set -euo pipefail
here=$(dirname "$0")

if [[ ${1:-} != --inner* ]]; then
    # Run the harness in a child so that its teardown can be checked from outside.
    record=$(mktemp)
    trap 'rm -f "$record"' EXIT
    bash "$0" --inner "$record"
    # shellcheck disable=SC1090
    source "$record"
    for pid in "$XVFB" "$WM" "$TRAY" "$COMP" "$APP"; do
        ! kill -0 "$pid" 2>/dev/null || { echo "FAIL: process $pid still runs after teardown" >&2; exit 1; }
    done
    [[ ! -e $TMPFOLDER ]] || { echo "FAIL: $TMPFOLDER left behind" >&2; exit 1; }
    # Another test may already run a new server on the freed display number; only ours counts.
    if [[ -e /tmp/.X${DISPLAYNUM}-lock ]] && (($(tr -dc 0-9 </tmp/.X${DISPLAYNUM}-lock) == XVFB)); then
        echo "FAIL: display lock of our server left behind" >&2
        exit 1
    fi
    # A failing test still tears everything down.
    if bash "$0" --inner-fail "$record" 2>/dev/null; then
        echo "FAIL: a failing test reported success" >&2
        exit 1
    fi
    source "$record"
    for pid in "$XVFB" "$WM" "$TRAY" "$COMP" "$APP"; do
        ! kill -0 "$pid" 2>/dev/null || { echo "FAIL: process $pid survives a failed test" >&2; exit 1; }
    done
    [[ ! -e $TMPFOLDER ]] || { echo "FAIL: $TMPFOLDER left behind by a failed test" >&2; exit 1; }
    echo "harness smoke test passed"
    exit 0
fi

mode=$1
record=$2
# shellcheck source=harness.sh
source "$here/harness.sh"
e2e_start_desktop

info=$(xdpyinfo -queryExtensions)
grep -q 'dimensions: *1280x800 pixels' <<<"$info" || e2e_fail "screen is not 1280x800"
grep -q Composite <<<"$info" || e2e_fail "no Composite extension"
[[ $HOME == "$E2E_TMP"/* && $XDG_CONFIG_HOME == "$E2E_TMP"/* ]] || e2e_fail "HOME not private"
[[ $(stat -c %a "$XDG_RUNTIME_DIR") == 700 ]] || e2e_fail "runtime folder is not 0700"
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *'window id'* ]] || e2e_fail "no window manager"
[[ -n $(e2e_find_windows --class '^trayer$') ]] || e2e_fail "no notification area"
kill -0 "$E2E_COMP_PID" || e2e_fail "compositor not running"

# Any X client stands in for the program: it is found, measured and torn down like it.
xmessage -name smoke -geometry 200x100+30+40 "harness" &
E2E_APP_PID=$!
wid=$(e2e_wait_window 10 --name '^smoke$' --class '^Xmessage$') || e2e_fail "client window not found"
e2e_geometry "$wid"
((E2E_W == 200 && E2E_H == 100)) || e2e_fail "geometry ${E2E_W}x${E2E_H}"
e2e_screenshot "$E2E_TMP/shot.png"
[[ $(identify -format %wx%h "$E2E_TMP/shot.png") == 1280x800 ]] || e2e_fail "screenshot size"
[[ $(e2e_pixel "$E2E_TMP/shot.png" 0 0) =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || e2e_fail "pixel read"

cat >"$record" <<REC
XVFB=$E2E_XVFB_PID
WM=$E2E_WM_PID
TRAY=$E2E_TRAY_PID
COMP=$E2E_COMP_PID
APP=$E2E_APP_PID
TMPFOLDER=$E2E_TMP
DISPLAYNUM=${DISPLAY#:}
REC
[[ $mode == --inner-fail ]] && e2e_fail "deliberate failure"
exit 0
