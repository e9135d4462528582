#!/usr/bin/env bash
# Keeping an alarm through the windows, under faketime from 07:04:20: a double-click on the
# clock opens the alarm list (centred, 421 x 269, in the taskbar with the program's icon); its
# "添加 " button opens the editor, where "7:5" and a message are typed and Enter confirms; the
# list shows the new row and the store holds 07:05 with the message; at 07:05 the alarm fires.
# Then "删除 " removes it and the Alarms section is gone. The minimise picture iconifies the
# list and a double-click on the clock brings it back.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

# The darkest grey (0..255) inside a rectangle of the screen: text shows as a low value.
darkest()
{
    local shot=$E2E_TMP/shot.png
    e2e_screenshot "$shot"
    convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace gray -format '%[fx:int(255*minima)]' info:
}
# How far the greys inside a rectangle spread (0..255): text on any background spreads them, a
# blank cell, selected or not, does not.
spread()
{
    local shot=$E2E_TMP/shot.png
    e2e_screenshot "$shot"
    convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace gray \
        -format '%[fx:int(255*(maxima-minima))]' info:
}
list_window() { e2e_find_windows --pid "$E2E_APP_PID" --name '^闹钟$'; }
wm_state_is() { [[ $(xprop -id "$1" WM_STATE 2>/dev/null) == *"window state: $2"* ]]; }
# The alert, told apart from a message box (same title) by its size.
alert_window()
{
    local w
    for w in $(e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'); do
        e2e_geometry "$w"
        if [[ $E2E_W == 238 && $E2E_H == 139 ]]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
double_click_clock()
{
    e2e_geometry "$clock"
    xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click --repeat 2 --delay 120 1
}

started=$SECONDS
e2e_start_app '2026-12-14 07:04:20'
clock=$(e2e_wait_clock)

double_click_clock
list=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^闹钟$') || e2e_fail "no alarm list window"
e2e_geometry "$list"
[[ $E2E_W == 421 && $E2E_H == 269 ]] || e2e_fail "list window is ${E2E_W}x$E2E_H, not 421x269"
lx=$E2E_X ly=$E2E_Y
((lx >= 429 && lx <= 430 && ly >= 265 && ly <= 266)) || e2e_fail "list at $lx,$ly is not centred"
[[ $(e2e_net_wm_state "$list") != *SKIP_TASKBAR* ]] || e2e_fail "the list is kept out of the taskbar"
[[ $(e2e_prop "$list" _NET_WM_ICON) == *'Icon ('* ]] || e2e_fail "the list window has no icon"
# Row 1's time cell: the list's left edge (6, 74) plus the header; nothing in it yet. Until the
# list is painted the cell shows what was there before.
row_x=$((lx + 30)) row_y=$((ly + 98))
row_empty() { (($(darkest $row_x $row_y 60 14) > 200)); }
e2e_wait_until 5 row_empty ||
    e2e_fail "the empty list shows something in row 1 (darkest $(darkest $row_x $row_y 60 14))"

# "添加 " at (6, 28), 57 x 25.
xdotool mousemove $((lx + 34)) $((ly + 40)) click 1
editor=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^Form1$') || e2e_fail "no editor"
e2e_wait_active "$editor" || e2e_fail "the editor did not become active"
# The time box has the focus with its proposal selected, so typing replaces it; so does the
# message box when Tab takes the focus there.
xdotool type --delay 80 '7:5'
xdotool key Tab
xdotool type --delay 60 'get up! now'
xdotool key Return
editor_gone() { [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^Form1$') ]]; }
e2e_wait_until 10 editor_gone || e2e_fail "Enter did not close the editor"
stored=$(e2e_ini_get Alarms 1) || e2e_fail "nothing stored under [Alarms]"
[[ $stored == '07:05!get up! now' ]] || e2e_fail "stored '$stored', not '07:05!get up! now'"
# The new row is row 1, which "删除 " removes: it shows selected, its text on the highlight.
row_ink() { (($(spread $row_x $row_y 60 14) > 60)); }
row_selected() { (($(darkest $((row_x + 40)) $row_y 20 14) < 200)); }
e2e_wait_until 5 row_ink || e2e_fail "row 1 of the list shows no time"
e2e_wait_until 5 row_selected || e2e_fail "row 1 does not show selected"
e2e_log "alarm 07:05 added after $((SECONDS - started)) s"
[[ -z $(alert_window) ]] || e2e_fail "the alert showed before 07:05"

# 07:04:20 plus forty seconds; some slack for a loaded machine. The alarm fires only in its own
# minute, so it must not come before forty seconds have passed.
alert=$(e2e_wait_window $((started + 60 - SECONDS)) --pid "$E2E_APP_PID" --name '^提示$') ||
    e2e_fail "no alert by 07:05"
alert=$(alert_window) || e2e_fail "a message box showed instead of the alert"
((SECONDS - started >= 39)) || e2e_fail "the alert came $((SECONDS - started)) s after 07:04:20"
e2e_geometry "$alert"
xdotool mousemove $((E2E_X + 82 + 35)) $((E2E_Y + 112 + 11)) click 1
alert_gone() { [[ -z $(alert_window) ]]; }
e2e_wait_until 5 alert_gone || e2e_fail "the alert's OK did not close it"

# Row 1, then "删除 " at (62, 28), 55 x 25: the section goes. Both clicks reach the list's
# window in this order, and too far apart to make a double-click: no wait between them.
xdotool mousemove $row_x $((row_y + 7)) click 1
xdotool mousemove $((lx + 89)) $((ly + 40)) click 1
section_gone() { ! grep -qi '^\[Alarms\]' "$(e2e_settings_file)"; }
e2e_wait_until 5 section_gone || e2e_fail "the Alarms section is still stored after the delete"
e2e_wait_until 5 row_empty || e2e_fail "row 1 still shows something after the delete"

# The minimise picture at (374, 4), 16 x 16; the clock's double-click brings the window back.
xdotool mousemove $((lx + 382)) $((ly + 12)) click 1
e2e_wait_until 5 wm_state_is "$list" Iconic || e2e_fail "the minimise picture did not iconify"
double_click_clock
e2e_wait_until 5 wm_state_is "$list" Normal || e2e_fail "the double-click did not restore the list"
[[ $(list_window) == "$list" ]] || e2e_fail "the double-click opened another list window"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "alarm added, fired at 07:05 and deleted through the alarm list and editor"
