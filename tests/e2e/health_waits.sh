#!/usr/bin/env bash
# A health alert that falls due while the person is busy or away waits, and comes once.
#   fullscreen: another program's window is active and full-screen from before 23:00: no alert
#               shows through 23:00; once the window leaves full screen, the night alert of 23:00
#               shows, one window.
#   saver:      the screen saver is on from before 23:00 and the clock passes 23:00 and 0:00
#               meanwhile: nothing shows; once the saver ends one alert shows, the latest due
#               (0 o'clock), heard by a screen reader with its message.
set -euo pipefail
mode=${1:?usage: health_waits.sh fullscreen|saver}
source "$(dirname "$0")/harness.sh"

# On a system up for an hour the night rule speaks, not the rule of long work.
E2E_UPTIME=3600
if ! e2e_uptime_settable; then
    echo "time namespaces are not available here: the uptime cannot be set" >&2
    exit 77
fi
[[ $mode == saver ]] && E2E_ACCESSIBILITY=1
e2e_start_desktop
e2e_write_settings <<<$'[Settings]\nEnableHealthHelp=True'
alerts() { e2e_find_windows --pid "$E2E_APP_PID" --name '^助手提示$'; }
no_alert() { [[ -z $(alerts) ]]; }

if [[ $mode == fullscreen ]]; then
    xmessage -name presentation -geometry 400x200+100+100 'a presentation' &
    presenter=$(e2e_wait_window 10 --class '^Xmessage$') || e2e_fail "xmessage did not show"
    started=$SECONDS
    e2e_start_app '2026-12-14 22:59:52'
    e2e_wait_clock >/dev/null
    # Full screen and active: what the person looks at while presenting.
    wmctrl -i -r "$presenter" -b add,fullscreen
    xdotool windowactivate "$presenter" 2>/dev/null || true
    is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$presenter" ]]; }
    e2e_wait_until 5 is_active || e2e_fail "the presentation is not the active window"
    [[ $(e2e_net_wm_state "$presenter") == *_NET_WM_STATE_FULLSCREEN* ]] ||
        e2e_fail "the presentation is not full-screen"
    ((SECONDS - started < 8)) || e2e_fail "too slow a machine: 23:00 came before the test was set"

    # 23:00:00 plus three ticks of the health timer, and slack for a loaded machine: nothing is
    # to show meanwhile.
    sleep $((started + 20 - SECONDS))
    no_alert || e2e_fail "a health alert showed over the full-screen window"
    is_active || e2e_fail "the presentation lost the focus"

    wmctrl -i -r "$presenter" -b remove,fullscreen
    e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^助手提示$' >/dev/null ||
        e2e_fail "no health alert once the window left full screen"
    [[ $(alerts | wc -l) == 1 ]] || e2e_fail "$(alerts | wc -l) health alerts showed"
    e2e_log "the night alert waited for the full-screen window and came once it left full screen"
    exit 0
fi

[[ -x ${E2E_SAVER_STATE:-} ]] || e2e_fail "E2E_SAVER_STATE names no program"
saver_is() { [[ $("$E2E_SAVER_STATE") == "$1" ]]; }
events=$E2E_TMP/a11y-events.txt
e2e_listen_a11y "$events" object:state-changed:showing window:create window:activate
started=$SECONDS
e2e_start_app_with_clock_file '2026-12-14 22:59:52'
e2e_wait_clock >/dev/null
xset s activate
e2e_wait_until 5 saver_is on || e2e_fail "the screen saver did not come on"
((SECONDS - started < 8)) || e2e_fail "too slow a machine: 23:00 came before the saver was on"

# 23:00 passes under the saver (plus ticks of the health timer and slack: nothing is to show
# meanwhile); then the clock passes 0:00 too.
sleep $((started + 16 - SECONDS))
no_alert || e2e_fail "a health alert showed under the screen saver"
e2e_set_clock '2026-12-15 00:00:20'
xset s reset
e2e_wait_until 5 saver_is off || e2e_fail "the screen saver did not end"

e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^助手提示$' >/dev/null ||
    e2e_fail "no health alert once the screen saver ended"
night0='现在是0点了,您该休息了,不要影响明天的学习或工作哦!'
# heard MESSAGE: a shown alert of the program announced with that message.
heard()
{
    local event detail name role description
    while IFS=$'\t' read -r event detail name role _ _ description; do
        [[ $event =~ ^(object:state-changed:showing|window:create|window:activate)$ ]] || continue
        [[ $event != object:state-changed:showing || $detail == 1 ]] || continue
        [[ $role =~ ^(alert|dialog)$ && $name == '该休息了~' && $description == "$1" ]] && return 0
    done <"$events"
    return 1
}
e2e_wait_until 10 heard "$night0" || e2e_fail "the 0 o'clock alert was not heard: $(cat "$events")"
! heard '现在是23点了,您该休息了,不要影响明天的学习或工作哦!' ||
    e2e_fail "the 23 o'clock alert came too"
[[ $(alerts | wc -l) == 1 ]] || e2e_fail "$(alerts | wc -l) health alerts showed"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "under the screen saver over two hours nothing showed; afterwards one alert, 0 o'clock"
