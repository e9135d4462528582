#!/usr/bin/env bash
# The alert's "稍后提醒" with SnoozeMinutes=1, on a wall clock the test moves: an alarm at 07:05
# rings with its sound; a click on the snooze closes the alert and stops the sound, the alarm
# stays quiet for the rest of the minute and comes back at 07:06 with its sound; snoozed there
# from the keyboard (Tab from OK, Space) it comes back at 07:07; closed with OK, no snooze is left.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

e2e_write_settings <<'INI'
[Settings]
SnoozeMinutes=1
EnableHealthHelp=False
[Alarms]
1=07:05!起床
INI

alerts() { e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'; }
no_alert() { [[ -z $(alerts) ]]; }
# The sound device's thread runs while a sound plays, and ends a few seconds after it stopped.
sound_plays() { grep -qs '^SDLAudio' /proc/"$E2E_APP_PID"/task/*/comm; }
sound_stopped() { ! sound_plays; }
# Of two repaints of the face, the second comes from a tick that began after the clock was set.
ticked_on() { e2e_wait_repaint "$clock" && e2e_wait_repaint "$clock"; }
# ringing WHEN: the alert shows with its sound; prints its window id.
ringing()
{
    local alert
    alert=$(e2e_wait_window 15 --pid "$E2E_APP_PID" --name '^提示$') || e2e_fail "no alert $1"
    e2e_wait_until 5 sound_plays || e2e_fail "the alert $1 has no sound"
    echo "$alert"
}
# snoozed HOW: the alert closed at once, its sound stopped and the snooze stored for the next minute.
snoozed()
{
    e2e_wait_until 5 no_alert || e2e_fail "snoozing by $1 left the alert open"
    e2e_wait_until 10 sound_stopped || e2e_fail "snoozing by $1 left the sound playing"
    [[ $(e2e_ini_get AlarmProperties 1) == snooze=2026-12-14T$2:00*'!07:05!起床' ]] ||
        e2e_fail "snoozing by $1 stored '$(e2e_ini_get AlarmProperties 1 || true)'"
}

e2e_start_app_with_clock_file '2026-12-14 07:04:58'
clock=$(e2e_wait_clock)
alert=$(ringing "at 07:05")

# "稍后提醒" at (160, 112), 71 x 23, right of OK.
e2e_geometry "$alert"
xdotool mousemove $((E2E_X + 160 + 35)) $((E2E_Y + 112 + 11)) click 1
snoozed "a click" 07:06
ticked_on || e2e_fail "the clock does not tick"
no_alert || e2e_fail "the snoozed alarm came back within its minute"

e2e_set_clock '2026-12-14 07:05:58'
alert=$(ringing "back at 07:06")
# The alert starts on OK: Tab goes to the snooze, Space presses it.
e2e_wait_active "$alert" || e2e_fail "the alert did not take the keyboard"
xdotool key Tab space
snoozed "the keyboard" 07:07

e2e_set_clock '2026-12-14 07:06:58'
alert=$(ringing "back at 07:07")
e2e_geometry "$alert"
xdotool mousemove $((E2E_X + 82 + 35)) $((E2E_Y + 112 + 11)) click 1
e2e_wait_until 5 no_alert || e2e_fail "OK did not close the alert"
[[ -z $(e2e_ini_get AlarmProperties 1 || true) ]] ||
    e2e_fail "a snooze is left: $(e2e_ini_get AlarmProperties 1)"
ticked_on || e2e_fail "the clock does not tick"
no_alert || e2e_fail "the alert came back after OK"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "snoozed by a click and by the keyboard, back a minute later each time with its sound"
