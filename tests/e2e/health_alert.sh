#!/usr/bin/env bash
# Health alerts at night. The program starts at 22:59:58 on a system up for one hour.
#   on:  within about four seconds after 23:00 an alert titled "助手提示" shows, its frame caption
#        "该休息了~" and its text the 23 o'clock message (read through the accessibility tree);
#        the character appears 100 px left of the alert's left edge, level with its top, speaks
#        in a balloon without taking the focus, and goes when the alert is closed.
#   off: with health alerts off nothing shows through 23:00.
set -euo pipefail
mode=${1:?usage: health_alert.sh on|off}

# Which rule speaks at 23:00 depends on the uptime: from three hours on, the uptime alert takes
# the hour. The harness gives the program an uptime of one hour; where it cannot, the test is
# skipped. faketime then moves only the wall clock.
source "$(dirname "$0")/harness.sh"
E2E_UPTIME=3600
if ! e2e_uptime_settable; then
    echo "time namespaces are not available here: the uptime cannot be set" >&2
    exit 77
fi

# The program publishes its accessibility tree on the test's accessibility bus, where the test
# reads the alert's texts.
E2E_ACCESSIBILITY=1
e2e_start_desktop
A11Y_BUS=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed -E "s/^\('(.*)',\)$/\1/")
A11Y_APP=""

# a11y OBJECT INTERFACE.METHOD ARGS...: a call on one of the program's accessible objects.
a11y() { gdbus call --address "$A11Y_BUS" --dest "$A11Y_APP" --object-path "$1" --method "${@:2}"; }
a11y_children() { a11y "$1" org.a11y.atspi.Accessible.GetChildren | grep -oE "'/org/a11y[^']*'" | tr -d "'"; }
a11y_name() { a11y "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name | sed -E "s/^\(<'(.*)'>,\)$/\1/"; }
a11y_role() { a11y "$1" org.a11y.atspi.Accessible.GetRoleName | sed -E "s/^\('(.*)',\)$/\1/"; }
a11y_text() { a11y "$1" org.a11y.atspi.Text.GetText 0 -- -1 | sed -E "s/^\('(.*)',\)$/\1/"; }
# The program's connection on the accessibility bus, once it has registered there.
a11y_find_app()
{
    local bus
    for bus in $(gdbus call --address "$A11Y_BUS" --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/accessible/root --method org.a11y.atspi.Accessible.GetChildren |
        grep -oE "':[0-9.]+'" | tr -d "'"); do
        A11Y_APP=$bus
        [[ $(a11y_name /org/a11y/atspi/accessible/root) == tolvane ]] && return 0
    done
    A11Y_APP=""
    return 1
}
# a11y_find OBJECT ROLE: the first object of that role below OBJECT (depth first).
a11y_find()
{
    local child found
    for child in $(a11y_children "$1"); do
        if [[ $(a11y_role "$child") == "$2" ]]; then
            echo "$child"
            return 0
        fi
        found=$(a11y_find "$child" "$2") && {
            echo "$found"
            return 0
        }
    done
    return 1
}

if [[ $mode == on ]]; then
    e2e_write_settings <<<$'[Settings]\nEnableHealthHelp=True'
else
    e2e_write_settings <<<$'[Settings]\nEnableHealthHelp=False'
fi
started=$SECONDS
e2e_start_app '2026-12-14 22:59:58'
e2e_wait_clock >/dev/null

if [[ $mode == off ]]; then
    # 23:00:00 plus three ticks of the health timer, and slack for a loaded machine.
    sleep $((started + 12 - SECONDS))
    [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^助手提示$') ]] ||
        e2e_fail "a health alert showed although health alerts are off"
    [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^merlin$') ]] ||
        e2e_fail "the character showed although health alerts are off"
    kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
    e2e_log "health alerts off: nothing through 23:00"
    exit 0
fi

# 22:59:58 plus two seconds to 23:00, about four for the timer's tick, and slack for a loaded
# machine.
alert=$(e2e_wait_window $((started + 14 - SECONDS)) --pid "$E2E_APP_PID" --name '^助手提示$') ||
    e2e_fail "no health alert by 23:00:04"
e2e_geometry "$alert"
ax=$E2E_X ay=$E2E_Y
[[ $(e2e_net_wm_state "$alert") == *_NET_WM_STATE_ABOVE* ]] || e2e_fail "the alert is not topmost"

e2e_wait_until 10 a11y_find_app || e2e_fail "the program is not on the accessibility bus"
window=""
for object in $(a11y_children /org/a11y/atspi/accessible/root); do
    [[ $(a11y_role "$object") == alert* ]] && window=$object
done
[[ -n $window ]] || e2e_fail "no accessible alert window"
frame=$(a11y_find "$window" panel) || e2e_fail "the alert has no accessible frame"
caption=$(a11y_name "$frame")
[[ $caption == '该休息了~' ]] || e2e_fail "the frame's caption is '$caption'"
text=$(a11y_find "$frame" text) || e2e_fail "the alert has no accessible text"
message=$(a11y_text "$text")
[[ $message == '现在是23点了,您该休息了,不要影响明天的学习或工作哦!' ]] ||
    e2e_fail "the alert's text is '$message'"

# The character walks up: its top-left corner 100 px left of the alert's, level with its top.
character=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^merlin$') ||
    e2e_fail "the character did not appear"
e2e_wait_position "$character" $((ax - 100)) "$ay" 10 ||
    e2e_fail "the character stands at $E2E_X,$E2E_Y, not $((ax - 100)),$ay"
[[ $(e2e_net_wm_state "$character") == *_NET_WM_STATE_ABOVE* ]] ||
    e2e_fail "the character is not topmost"
[[ $(e2e_net_wm_state "$character") == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    e2e_fail "the character is in the taskbar"
balloon=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^(那确实！|快去休息吧!)$') ||
    e2e_fail "the character did not speak"
e2e_geometry "$balloon"
((E2E_Y + E2E_H <= ay)) || e2e_fail "the balloon at $E2E_X,$E2E_Y is not above the character"
for w in "$character" "$balloon"; do
    [[ $(xdotool getactivewindow 2>/dev/null) != "$w" ]] || e2e_fail "the character took the focus"
done
if [[ -n ${E2E_ARTIFACTS:-} ]] && mkdir -p "$E2E_ARTIFACTS"; then
    e2e_screenshot "$E2E_ARTIFACTS/health-alert.png"
fi

# Closing the alert (its OK button at 82, 112, 71 x 23) sends the character away.
xdotool mousemove $((ax + 82 + 35)) $((ay + 112 + 11)) click 1
alert_gone() { [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^助手提示$') ]]; }
e2e_wait_until 5 alert_gone || e2e_fail "the OK button did not close the alert"
character_gone() { [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^merlin$') ]]; }
e2e_wait_until 5 character_gone || e2e_fail "the character stayed after the alert closed"
[[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^(那确实！|快去休息吧!)$') ]] ||
    e2e_fail "the balloon stayed after the alert closed"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "health alert at 23:00 with its texts; the character walked up, spoke and went"
