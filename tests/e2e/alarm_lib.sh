# shellcheck shell=bash
# Helpers for the alarm list and its editor, sourced after harness.sh; the clock's window id is
# in $clock.
#
#   open_alarm_list              a double-click on the clock; sets LIST_X, LIST_Y (the list's place)
#   add_alarm TIME MESSAGE       "添加 ", types TIME and MESSAGE into the editor, Enter
#   wait_editor_closed SECS
#   stored_alarms                the stored alarm values in order, one a line

open_alarm_list()
{
    e2e_geometry "$clock"
    xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click --repeat 2 --delay 120 1
    local list
    list=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^闹钟$') || e2e_fail "no alarm list window"
    e2e_wait_active "$list" || e2e_fail "the alarm list did not become active"
    e2e_geometry "$list"
    LIST_X=$E2E_X LIST_Y=$E2E_Y
}

add_alarm()
{
    # "添加 " at (6, 28), 57 x 25.
    xdotool mousemove $((LIST_X + 34)) $((LIST_Y + 40)) click 1
    local editor
    editor=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^Form1$') || e2e_fail "no editor"
    e2e_wait_active "$editor" || e2e_fail "the editor did not become active"
    # The time box has the focus with its proposal selected, so typing replaces it.
    xdotool type --delay 80 "$1"
    xdotool key Tab
    xdotool type --delay 60 "$2"
    xdotool key Return
}

_editor_gone() { [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^Form1$') ]]; }
wait_editor_closed() { e2e_wait_until "$1" _editor_gone; }

stored_alarms()
{
    local n=1 value
    while value=$(e2e_ini_get Alarms $n) && [[ -n $value ]]; do
        printf '%s\n' "$value"
        n=$((n + 1))
    done
}
