#!/usr/bin/env bash
# The alarm list's on/off boxes and its note of a snooze, on the real program under faketime from
# 07:03:30, with an accessibility bus so that the list's cells are read as a screen reader reads
# them. A click on the box of the 07:04 alarm unticks it: it is stored "off" at once, its cell
# reads unchecked, and 07:04 passes without an alert, while the alarm at 07:05 rings. Then
# `tolvane --snooze` closes that alert, and the open list shows when it comes back,
# "(稍后 07:15)" before its message.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"

E2E_ACCESSIBILITY=1
e2e_start_desktop
e2e_write_settings <<'INI'
[Alarms]
1=07:04!甲
2=07:05!乙
INI
started=$SECONDS
e2e_start_app '2026-12-14 07:03:30'
clock=$(e2e_wait_clock)
e2e_geometry "$clock"
xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click --repeat 2 --delay 120 1
list=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^闹钟$') || e2e_fail "no alarm list window"
e2e_wait_active "$list" || e2e_fail "the alarm list did not become active"
e2e_geometry "$list"
lx=$E2E_X ly=$E2E_Y

tree=$E2E_TMP/tree.txt
read_tree() { /usr/bin/python3 "$here/desktop_probe.py" a11y-tree tolvane >"$tree"; }
# cell NAME STATE: the list has a cell of that name whose checked state is STATE.
cell() { read_tree && grep -q -P "\ttable cell\t\Q$1\E\t[^\t]*\t[^\t]*\t[^\t]*\t[^\t]*\t\Q$2\E\t" "$tree"; }
e2e_wait_until 10 cell '时间 07:04' checked || e2e_fail "row 1 is not shown ticked: $(cat "$tree")"

# Row 1's box: the list's left edge (6, 74), the header, and the box at the cell's left.
xdotool mousemove $((lx + 17)) $((ly + 99)) click 1
stored_off() { [[ $(e2e_ini_get AlarmProperties 1 || true) == 'off!07:04!甲' ]]; }
e2e_wait_until 5 stored_off || e2e_fail "the unticked alarm is not stored off: $(cat "$(e2e_settings_file)")"
((SECONDS - started < 28)) || e2e_fail "too slow: unticked only $((SECONDS - started)) s after 07:03:30"
e2e_wait_until 5 cell '时间 07:04' - || e2e_fail "row 1 still reads ticked: $(cat "$tree")"
[[ $(e2e_ini_get Alarms 1) == '07:04!甲' ]] || e2e_fail "the unticked alarm lost its place"

# The first alert is the 07:05 one: nothing rang at 07:04. 07:03:30 plus ninety seconds, with
# some slack for a loaded machine.
alerts() { e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'; }
e2e_wait_window $((started + 120 - SECONDS)) --pid "$E2E_APP_PID" --name '^提示$' >/dev/null ||
    e2e_fail "no alert by 07:05"
((SECONDS - started >= 89)) || e2e_fail "an alert came $((SECONDS - started)) s after 07:03:30"

env -u DISPLAY timeout 20 "$TOLVANE_BIN" --snooze || e2e_fail "--snooze failed"
no_alert() { [[ -z $(alerts) ]]; }
e2e_wait_until 5 no_alert || e2e_fail "--snooze left the alert open"
e2e_wait_until 10 cell '信息 (稍后 07:15) 乙' - ||
    e2e_fail "the list does not show the snooze: $(grep 'table cell' "$tree")"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "alarm unticked in the list stayed quiet; the list showed a snooze from the command line"
