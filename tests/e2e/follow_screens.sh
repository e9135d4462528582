#!/usr/bin/env bash
# The program's windows follow the screens while it runs. The desktop is 3840 x 1080, made of two
# RandR monitors side by side, each a screen for the program; the clock starts on the right one
# and the alarm list is left partly off the left one's edge.
# - The right monitor goes: the clock moves at once to the nearest place where it shows whole,
#   the left monitor's edge, and stays there after the window manager's own move; the list,
#   whose monitor stays, stays. The store keeps the old place.
# - The monitor comes back: the clock stays where it was pulled to.
# - The screen shrinks to 1280 x 800 (a smaller mode and frame buffer): the clock, placed at
#   3000,700, and the list move inside it.
# - The save at the end stores the clock's new place.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
E2E_SCREEN=3840x1080x24
e2e_start_desktop

output=$(xrandr | awk '$2 == "connected" { print $1; exit }')
[[ -n $output ]] || e2e_fail "no RandR output: $(xrandr)"
# The left monitor takes the output, whose own monitor then goes. (--setmonitor prints its steps.)
xrandr --setmonitor left 1920/508x1080/286+0+0 "$output" >/dev/null
xrandr --setmonitor right 1920/508x1080/286+1920+0 none >/dev/null
[[ $(xrandr --listmonitors | head -n1) == "Monitors: 2" ]] ||
    e2e_fail "the two monitors are not set: $(xrandr --listmonitors)"

# 2500,400 in twips.
printf '[Settings]\nfrmleft=37500\nfrmtop=6000\n' | e2e_write_settings
e2e_start_app
clock=$(e2e_wait_clock)
e2e_wait_position "$clock" 2500 400 || e2e_fail "clock starts at $E2E_X,$E2E_Y, expected 2500,400"
e2e_wait_opacity "$clock" 254 || e2e_fail "the fade-in did not finish"

e2e_geometry "$clock"
xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click --repeat 2 --delay 120 1
list=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^闹钟$') ||
    e2e_fail "a double-click on the clock opened no alarm list"
xdotool windowmove "$list" -100 300
e2e_wait_position "$list" -100 300 || e2e_fail "the list could not be put at -100,300: $E2E_X,$E2E_Y"

# placed_still WID X Y WHAT: the window is at X,Y after two more ticks of the clock, the time
# the window manager's own move of a window off the screen's edge has to come after ours.
placed_still()
{
    if ! e2e_wait_repaint "$clock" || ! e2e_wait_repaint "$clock"; then
        e2e_fail "the clock does not tick"
    fi
    e2e_geometry "$1"
    [[ "$E2E_X,$E2E_Y" == "$2,$3" ]] || e2e_fail "$4 moved on to $E2E_X,$E2E_Y, expected $2,$3"
}

xrandr --delmonitor right
e2e_wait_position "$clock" 1824 400 ||
    e2e_fail "the right monitor went: clock at $E2E_X,$E2E_Y, expected 1824,400"
placed_still "$clock" 1824 400 "the clock"
placed_still "$list" -100 300 "the list left partly off the monitor that stays"
[[ $(e2e_ini_get Settings frmleft),$(e2e_ini_get Settings frmtop) == 37500,6000 ]] ||
    e2e_fail "the store changed when the monitor went: $(cat "$(e2e_settings_file)")"

xrandr --setmonitor right 1920/508x1080/286+1920+0 none >/dev/null
placed_still "$clock" 1824 400 "the clock, when the monitor came back,"

# Back to the one monitor of the output, 3840 x 1080; the clock is put where a drag would.
xrandr --delmonitor left
xrandr --delmonitor right
xdotool windowmove "$clock" 3000 700
e2e_wait_position "$clock" 3000 700 || e2e_fail "the clock could not be put at 3000,700: $E2E_X,$E2E_Y"
xrandr --newmode 1280x800 0 1280 0 0 0 800 0 0 0
xrandr --addmode "$output" 1280x800
xrandr --output "$output" --mode 1280x800 --fb 1280x800
e2e_wait_position "$clock" 1184 700 ||
    e2e_fail "the screen shrank: clock at $E2E_X,$E2E_Y, expected 1184,700"
e2e_wait_position "$list" 0 300 || e2e_fail "the screen shrank: list at $E2E_X,$E2E_Y, expected 0,300"
placed_still "$clock" 1184 700 "the clock"

kill -TERM "$E2E_APP_PID"
e2e_wait_exit "$E2E_APP_PID" 10 || e2e_fail "still running after SIGTERM"
e2e_wait_app
E2E_APP_PID=""
left=$(e2e_ini_get Settings frmleft) || e2e_fail "frmleft not stored"
top=$(e2e_ini_get Settings frmtop) || e2e_fail "frmtop not stored"
[[ "$left,$top" == "$((1184 * 15)),$((700 * 15))" ]] ||
    e2e_fail "stored frmleft=$left frmtop=$top, expected the place the screen's change left"
echo "follow screens: ok"
