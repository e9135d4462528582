#!/usr/bin/env bash
# Alerts reach a person who is typing in another program's window, and their screen reader. An
# alarm stored for 23:00 and health alerts on, the program started at 22:59:45, and the person
# typing into another Qt program (the widget gallery, which tells the window manager of every key
# as its latest user time) from before 23:00 until the alerts have come: each alert, the alarm's
# and the health alert, takes the focus from that window (openbox's focus-stealing prevention
# let neither through) and is heard activated as an alert named by its caption, with the keyboard
# on its 确定; the wizard's two lines are heard showing as notifications. Both alerts stay out of
# the taskbar and are reached by Alt+Tab from the other window.
set -euo pipefail
source "$(dirname "$0")/harness.sh"

# The night rule speaks at 23:00 on a system up for an hour; where the uptime cannot be set, the
# uptime rule may take the hour instead, with its own message (the captions are the same).
E2E_UPTIME=3600
e2e_uptime_settable || e2e_log "the uptime cannot be set here: either health message counts"
E2E_ACCESSIBILITY=1
e2e_start_desktop

gallery=$(dirname "$TOLVANE_BIN")/widget-gallery
[[ -x $gallery ]] || e2e_fail "no widget gallery beside the program: $gallery"

events=$E2E_TMP/a11y-events.txt
e2e_listen_a11y "$events" window:activate object:state-changed:focused \
    object:state-changed:showing

e2e_write_settings <<'INI'
[Settings]
EnableHealthHelp=True
[Alarms]
1=23:00!该喝水了
INI
"$gallery" >"$E2E_TMP/gallery.log" 2>&1 &
other=$(e2e_wait_window 20 --name '^控件一览$') || e2e_fail "the other program's window did not show"
started=$SECONDS
e2e_start_app '2026-12-14 22:59:45'
e2e_wait_clock >/dev/null
# The person works in the other window (its lower right corner holds no control).
e2e_geometry "$other"
xdotool mousemove $((E2E_X + E2E_W - 10)) $((E2E_Y + E2E_H - 10)) click 1
e2e_wait_active "$other" || e2e_fail "the other program's window did not take the focus"

alarm_caption='23:00的闹钟' health_caption='该休息了~'
# heard EVENT ROLE NAME: the listener heard that event, detail 1 where it has one, of an object of
# the program with that role and name.
heard() { grep -q -P "^\Q$1\E\t[01]\t\Q$3\E\t\Q$2\E\t" "$events"; }
alerts_activated()
{
    heard window:activate alert "$alarm_caption" && heard window:activate alert "$health_caption"
}
# Types a letter every tenth of a second, as a person typing does, until both alerts have been
# heard taking the focus (22:59:45 plus fifteen seconds, a tick of each timer, and slack for a
# loaded machine). The letter does nothing in an alert.
until alerts_activated; do
    ((SECONDS < started + 45)) ||
        e2e_fail "the alerts did not take the focus from the window being typed in; heard: $(cat "$events")"
    xdotool key a
    sleep 0.1
done

# The window that has the focus now is an alert of the program, with the keyboard on its button.
alert_ids=$(e2e_find_windows --pid "$E2E_APP_PID" --name '^(提示|助手提示)$')
(($(wc -l <<<"$alert_ids") == 2)) || e2e_fail "not two alert windows: $alert_ids"
active=$(xdotool getactivewindow)
grep -qx "$active" <<<"$alert_ids" || e2e_fail "the focus is on $active, not on an alert"
grep -q -P "^object:state-changed:focused\t1\t确定\tpush button\t" "$events" ||
    e2e_fail "the keyboard was not heard on 确定: $(cat "$events")"
# The wizard spoke, and a screen reader heard both lines as they showed.
for line in '那确实！' '快去休息吧!'; do
    _line_heard() { grep -q -P "^object:state-changed:showing\t1\t\Q$line\E\tnotification\t" "$events"; }
    e2e_wait_until 20 _line_heard || e2e_fail "the line '$line' was not heard: $(cat "$events")"
done
for w in $alert_ids; do
    [[ $(e2e_net_wm_state "$w") == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
        e2e_fail "the alert $w is in the taskbar"
done

# Back in the other window, Alt+Tab (once, then Tab twice with Alt held) reaches both alerts.
e2e_geometry "$other"
xdotool mousemove $((E2E_X + E2E_W - 10)) $((E2E_Y + E2E_H - 10)) click 1
e2e_wait_active "$other" || e2e_fail "the other program's window did not take the focus back"
reached=()
for tabs in 1 2; do
    xdotool keydown alt
    for _ in $(seq "$tabs"); do xdotool key Tab; done
    xdotool keyup alt
    _moved() { [[ $(xdotool getactivewindow) != "$other" ]]; }
    e2e_wait_until 5 _moved || e2e_fail "Alt+Tab left the focus in the other window"
    reached+=("$(xdotool getactivewindow)")
    xdotool mousemove $((E2E_X + E2E_W - 10)) $((E2E_Y + E2E_H - 10)) click 1
    e2e_wait_active "$other" || e2e_fail "the other program's window did not take the focus back"
done
for w in $alert_ids; do
    [[ " ${reached[*]} " == *" $w "* ]] || e2e_fail "Alt+Tab never reached the alert $w (${reached[*]})"
done
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "both alerts took the focus from a window being typed in, were heard, and Alt+Tab reaches them"
