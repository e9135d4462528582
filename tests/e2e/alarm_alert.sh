#!/usr/bin/env bash
# An alarm stored for 07:05, the program started at 07:04:50: the topmost alert shows within a
# second after 07:05:00, centred, 238 x 139; a click on the clock leaves it open; closing it
# with its OK button keeps it closed for the rest of the minute.
set -euo pipefail
source "$(dirname "$0")/harness.sh"

e2e_start_desktop
e2e_write_settings <<'INI'
[Alarms]
1=07:05!该起床了 <b>plain</b>
INI
started=$SECONDS
e2e_start_app '2026-12-14 07:04:50'
clock=$(e2e_wait_clock)

# Still 07:04 (checked only while surely so, as a loaded machine may start slowly).
if ((SECONDS - started < 8)); then
    [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$') ]] ||
        e2e_fail "an alert showed before the alarm minute"
fi

# 07:04:50 plus ten seconds, plus a second's grace and some slack for a loaded machine.
alert=$(e2e_wait_window $((started + 14 - SECONDS)) --pid "$E2E_APP_PID" --name '^提示$') ||
    e2e_fail "no alert window by 07:05:01"
e2e_geometry "$alert"
[[ $E2E_W == 238 && $E2E_H == 139 ]] || e2e_fail "alert is ${E2E_W}x${E2E_H}, not 238x139"
ax=$E2E_X ay=$E2E_Y
# Centred on the 1280 x 800 screen (one pixel either way for the odd size).
((ax >= 520 && ax <= 522 && ay >= 329 && ay <= 332)) || e2e_fail "alert at $ax,$ay is not centred"
[[ $(e2e_net_wm_state "$alert") == *_NET_WM_STATE_ABOVE* ]] || e2e_fail "alert is not topmost"
e2e_wait_until 5 eval '[[ $(e2e_net_wm_state "$alert") == *_NET_WM_STATE_SKIP_TASKBAR* ]]' ||
    e2e_fail "alert is in the taskbar"

# A click on the clock acknowledges, but the open alert stays.
e2e_geometry "$clock"
xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click 1
# Nothing is to happen: the sleep is the time in which the alert would close.
sleep 1.5
[[ -n $(e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$') ]] ||
    e2e_fail "a click on the clock closed the alert"

# The OK button sits at (82, 112), 71 x 23, inside the alert.
xdotool mousemove $((ax + 82 + 35)) $((ay + 112 + 11)) click 1
alert_gone() { [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$') ]]; }
e2e_wait_until 5 alert_gone || e2e_fail "the OK button did not close the alert"
# Several more clock ticks within 07:05 (the sleep is the test): it stays closed.
sleep 3
alert_gone || e2e_fail "the alert came back within the same minute"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "alarm alert shown, kept open by a clock click, closed for the minute by OK"
