#!/usr/bin/env bash
# On an English desktop (LANG=en_US.UTF-8) the program speaks English, as a screen reader hears
# it on the accessibility bus: an alarm stored for 23:00 comes at 23:00 as an alert named
# "Alarm at 23:00" and described by its message; in the clock's menu the keyboard meets "Move",
# "On top", "Reminders", "Settings" and "Clock settings", and that item opens the dialog
# "Clock settings". --help answers in English too.
set -euo pipefail
here=$(dirname "$0")
E2E_ACCESSIBILITY=1
source "$here/harness.sh"
source "$here/tray_lib.sh"

e2e_start_desktop

# The program's language only: the test's own tools keep the harness's locale, which this machine
# surely has.
usage=$(LANG=en_US.UTF-8 "$TOLVANE_BIN" --help)
[[ $usage == 'Usage: tolvane [options]'* ]] || e2e_fail "--help answered: $usage"

events=$E2E_TMP/a11y-events.txt
e2e_listen_a11y "$events" object:state-changed:focused object:state-changed:showing window:create window:activate

e2e_write_settings <<'INI'
[Settings]
EnableHealthHelp=False
[Alarms]
1=23:00!Drink some water
INI
started=$SECONDS
LANG=en_US.UTF-8 e2e_start_app '2026-12-14 22:59:58'
clock=$(e2e_wait_clock)

# shown NAME [DESCRIPTION-REGEX]: a window of the program named NAME was heard showing (with a
# description that matches).
shown()
{
    local event detail name description
    while IFS=$'\t' read -r event detail name _ _ _ description; do
        [[ $event =~ ^(object:state-changed:showing|window:create|window:activate)$ ]] || continue
        [[ $event != object:state-changed:showing || $detail == 1 ]] || continue
        [[ $name == "$1" && $description =~ ${2:-.*} ]] && return 0
    done <"$events"
    return 1
}
# focused NAME: the keyboard was heard on an item named NAME.
focused() { grep -q -P "^object:state-changed:focused\t1\t\Q$1\E\t" "$events"; }

e2e_wait_until $((started + 20 - SECONDS)) shown 'Alarm at 23:00' '^Drink some water$' ||
    e2e_fail "no English alarm alert was heard: $(cat "$events")"

# Until the program learns of the listener a key press may go unheard: the menu is opened again
# until its first item is heard.
open_menu()
{
    e2e_geometry "$clock"
    xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 60)) click 3
    menu_wait 10 >/dev/null || e2e_fail "no menu from the clock's right button"
}
for attempt in 1 2 3; do
    open_menu
    xdotool key Down
    e2e_wait_until 5 focused Move && break
    xdotool key Escape
    menu_wait_closed 5 || true
done
focused Move || e2e_fail "no menu item 'Move' heard: $(cat "$events")"
xdotool key Down
e2e_wait_until 10 focused 'On top' || e2e_fail "no 'On top' heard"
xdotool key Down
e2e_wait_until 10 focused Reminders || e2e_fail "no 'Reminders' heard"
xdotool key Down
e2e_wait_until 10 focused Settings || e2e_fail "no 'Settings' heard"
xdotool key Right
e2e_wait_until 10 focused 'Clock settings' || e2e_fail "no 'Clock settings' heard"
xdotool key Return
e2e_wait_until 10 shown 'Clock settings' ||
    e2e_fail "the dialog 'Clock settings' was not heard: $(cat "$events")"
e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^Clock settings$' >/dev/null ||
    e2e_fail "no window 'Clock settings'"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "alert, menu and dialog heard in English"
