#!/usr/bin/env bash
# A modal window keeps the keyboard after a click on the window it blocks. The alarm list's
# "添加 " opens the editor, modal over the list; a click on the list (its "添加 " again, which the
# editor blocks) makes the editor active again, and after a click into its time box a time and
# a message typed there and Enter store the alarm. The same for a message box over the editor:
# a click on the editor it blocks leaves the box active, and after a click on the box Enter
# closes it, after which the editor has the keyboard again.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/alarm_lib.sh"
e2e_start_desktop
e2e_write_settings <<'INI'
[Settings]
EnableHealthHelp=False
INI

e2e_start_app '2026-12-14 09:00:00'
clock=$(e2e_wait_clock)
open_alarm_list

editor_window() { e2e_find_windows --pid "$E2E_APP_PID" --name '^Form1$'; }
message_box() { e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'; }
click_at() { xdotool mousemove "$1" "$2" click 1; }
# The editor's time box: 1080, 540 twips (72, 36 px), 183 x 21 px.
click_time_box()
{
    e2e_geometry "$1"
    click_at $((E2E_X + 150)) $((E2E_Y + 46))
}

# "添加 " at (6, 28) of the list; the editor opens centred on the screen, over the list.
click_at $((LIST_X + 34)) $((LIST_Y + 40))
editor=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^Form1$') || e2e_fail "no editor"
e2e_wait_active "$editor" || e2e_fail "the editor did not become active"

# "添加 " at (6, 28), 57 x 25, left of the editor, which covers the list's other buttons.
e2e_geometry "$editor"
((LIST_X + 63 < E2E_X)) || e2e_fail "the editor covers the list's 添加 "
click_at $((LIST_X + 34)) $((LIST_Y + 40))
# The click does not leave the keyboard with the blocked list: the editor is active again.
e2e_wait_active "$editor" 5 ||
    e2e_fail "after the click on the list the editor is not active (active: $(xdotool getactivewindow 2>/dev/null || echo none))"
click_time_box "$editor"
e2e_wait_active "$editor" 5 ||
    e2e_fail "the click into the editor left it inactive (active: $(xdotool getactivewindow 2>/dev/null || echo none))"
xdotool key ctrl+a
xdotool type --delay 60 '7:5'
xdotool key Tab
xdotool type --delay 60 'typed after the click'
xdotool key Return
e2e_wait_until 10 eval '[[ -z $(editor_window) ]]' ||
    e2e_fail "the keys typed after the click on the list did not reach the editor"
[[ $(stored_alarms) == '07:05!typed after the click' ]] ||
    e2e_fail "stored '$(stored_alarms)', not '07:05!typed after the click'"
e2e_log "the editor kept the keyboard after a click on the list"

# A message box over the editor: an impossible time, Enter.
click_at $((LIST_X + 34)) $((LIST_Y + 40))
editor=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^Form1$') || e2e_fail "no second editor"
e2e_wait_active "$editor" || e2e_fail "the second editor did not become active"
xdotool type --delay 60 '99:99'
xdotool key Return
box=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^提示$') || e2e_fail "no message box"
e2e_wait_active "$box" || e2e_fail "the message box did not become active"
# The editor's frame header, beside the box (which is centred over it).
e2e_geometry "$editor"
click_at $((E2E_X + 20)) $((E2E_Y + 8))
e2e_wait_active "$box" 5 || e2e_fail "after the click on the editor the message box is not active"
e2e_geometry "$box"
click_at $((E2E_X + 10)) $((E2E_Y + E2E_H / 3))
e2e_wait_active "$box" 5 || e2e_fail "the click into the message box left it inactive"
xdotool key Return
e2e_wait_until 10 eval '[[ -z $(message_box) ]]' || e2e_fail "Enter did not reach the message box"
e2e_wait_active "$editor" 5 || e2e_fail "the editor is not active after its message box"
xdotool key ctrl+a
xdotool type --delay 60 '8:15'
xdotool key Return
e2e_wait_until 10 eval '[[ -z $(editor_window) ]]' ||
    e2e_fail "the keys typed after the message box did not reach the editor"
[[ $(stored_alarms | tail -n1) == '08:15!'* ]] ||
    e2e_fail "stored '$(stored_alarms | tail -n1)' as the second alarm"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "modal windows keep the keyboard after clicks on the windows they block"
