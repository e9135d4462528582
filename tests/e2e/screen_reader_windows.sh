#!/usr/bin/env bash
# What a screen reader finds of the alarm list and its editor on the accessibility bus, in the
# program's language (argument: zh or en). The list window is a frame named by its caption, its
# buttons are named without the spaces that pad their captions, its sound check box is one named
# check box, and the list's cells are read after their column's header, the message once. Tab
# reaches the check box and goes on past it, Shift+Tab comes back, and Space is heard unticking
# it. The editor is a dialog named by the caption of its frame, in add mode and in modify mode.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/alarm_lib.sh"

language=${1:?zh or en}
case $language in
zh)
    list_name='闹钟' sound_box='开启闹钟声音' add_name='添加闹钟' change_name='修改闹钟'
    facts=$'frame\t闹钟\npush button\t添加\npush button\t删除\npush button\t刷新\npush button\t选择声音\ncheck box\t开启闹钟声音\ntable column header\t时间\ntable column header\t信息\ntable cell\t时间 09:00\ntable cell\t信息 alpha'
    ;;
en)
    list_name='Alarms' sound_box='Alarm sound' add_name='Add alarm' change_name='Change alarm'
    facts=$'frame\tAlarms\npush button\tAdd\npush button\tDel\npush button\tLoad\npush button\tSound\ncheck box\tAlarm sound\ntable column header\tTime\ntable column header\tMessage\ntable cell\tTime 09:00\ntable cell\tMessage alpha'
    ;;
*) e2e_fail "unknown language $language" ;;
esac

E2E_ACCESSIBILITY=1
e2e_start_desktop
events=$E2E_TMP/a11y-events.txt
e2e_listen_a11y "$events" object:state-changed:focused object:state-changed:checked

e2e_write_settings <<'INI'
[Settings]
PlaySound=True
[Alarms]
1=09:00!alpha
2=10:00!beta
INI
if [[ $language == en ]]; then
    TOLVANE_LANGUAGE=en e2e_start_app '2026-12-14 08:00:00'
else
    e2e_start_app '2026-12-14 08:00:00'
fi
clock=$(e2e_wait_clock)
# The list, opened by a double-click on the clock.
e2e_geometry "$clock"
xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click --repeat 2 --delay 120 1
list=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name "^$list_name\$") || e2e_fail "no alarm list window"
e2e_wait_active "$list" || e2e_fail "the alarm list did not become active"
e2e_geometry "$list"
LIST_X=$E2E_X LIST_Y=$E2E_Y

tree=$E2E_TMP/tree.txt
read_tree() { /usr/bin/python3 "$here/desktop_probe.py" a11y-tree tolvane >"$tree"; }
# has ROLE NAME: the window tree holds an object of that role and name.
has() { read_tree && grep -q -P "^\.+\t\Q$1\E\t\Q$2\E\t" "$tree"; }

# The table of what a screen reader finds in the list window.
while IFS=$'\t' read -r role name; do
    e2e_wait_until 10 has "$role" "$name" ||
        e2e_fail "no $role named '$name' in the list window: $(cat "$tree")"
done <<<"$facts"
# No name keeps a caption's padding, no message is read twice, no window is a filler.
if grep -q -P '^\.+\t[^\t]*\t( [^\t]*|[^\t]* )\t' "$tree"; then
    e2e_fail "a name keeps its padding: $(grep -P '^\.+\t[^\t]*\t( [^\t]*|[^\t]* )\t' "$tree")"
fi
! grep -q -P '\talpha\t' "$tree" || e2e_fail "the message is read on its own as well: $(cat "$tree")"
! grep -q -P '^\.\tfiller\t' "$tree" || e2e_fail "a window is a filler: $(grep -P '^\.\t' "$tree")"
grep -q -P "^\.+\tcheck box\t\Q$sound_box\E\t\tfocusable\t[^\t]*\t[^\t]*\tchecked\t" "$tree" ||
    e2e_fail "the sound box is not a focusable ticked check box: $(grep 'check box' "$tree")"

# focus_count NAME: how often the keyboard was heard arriving on an object named NAME.
focus_count() { grep -c -P "^object:state-changed:focused\t1\t\Q$1\E\t" "$events" || true; }
# The keyboard: Tab until the check box is heard, on past it, and back with Shift+Tab.
tabs=0
until (($(focus_count "$sound_box") > 0)); do
    ((++tabs <= 8)) || e2e_fail "eight Tabs never reached the check box: $(cat "$events")"
    seen=$(wc -l <"$events")
    xdotool key Tab
    _heard_focus() { tail -n +$((seen + 1)) "$events" | grep -q -P '^object:state-changed:focused\t1\t'; }
    e2e_wait_until 5 _heard_focus || e2e_fail "a Tab moved the focus nowhere: $(cat "$events")"
done
box_focus=$(focus_count "$sound_box")
seen=$(wc -l <"$events")
xdotool key Tab
_moved_on()
{
    tail -n +$((seen + 1)) "$events" | grep -q -P "^object:state-changed:focused\t1\t(?!\Q$sound_box\E\t)"
}
e2e_wait_until 5 _moved_on || e2e_fail "Tab did not leave the check box: $(tail -n +$((seen + 1)) "$events")"
xdotool key shift+Tab
_back() { (($(focus_count "$sound_box") > box_focus)); }
e2e_wait_until 5 _back || e2e_fail "Shift+Tab did not come back to the check box: $(cat "$events")"
xdotool key space
_unticked() { grep -q -P "^object:state-changed:checked\t0\t\Q$sound_box\E\tcheck box\t" "$events"; }
e2e_wait_until 5 _unticked || e2e_fail "Space was not heard unticking the check box: $(cat "$events")"

# The editor, in add mode ("添加 " at 6, 28) and closed with its cancel button (146, 142, 80 x 22),
# then in modify mode (a double-click on row 1).
xdotool mousemove $((LIST_X + 34)) $((LIST_Y + 40)) click 1
e2e_wait_until 10 has dialog "$add_name" || e2e_fail "no dialog '$add_name': $(cat "$tree")"
editor=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^Form1$') || e2e_fail "no editor"
e2e_geometry "$editor"
xdotool mousemove $((E2E_X + 146 + 40)) $((E2E_Y + 142 + 11)) click 1
wait_editor_closed 10 || e2e_fail "the editor did not close"
xdotool mousemove $((LIST_X + 30)) $((LIST_Y + 98)) click --repeat 2 --delay 120 1
e2e_wait_until 10 has dialog "$change_name" || e2e_fail "no dialog '$change_name': $(cat "$tree")"
! grep -q -P '\tForm1\t' "$tree" || e2e_fail "a window is named Form1: $(cat "$tree")"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "list window and editor read as a screen reader finds them ($language)"
