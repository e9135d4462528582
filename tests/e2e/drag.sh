#!/usr/bin/env bash
# Dragging with the left button moves the clock; the next save stores the new place in twips
# (15 per pixel). A pointer that merely passes over the clock, and a click without a move,
# leave it where it is.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

printf '[Settings]\nfrmleft=1500\nfrmtop=3000\n' | e2e_write_settings
e2e_start_app
wid=$(e2e_wait_clock)
e2e_wait_position "$wid" 100 200 || e2e_fail "clock starts at $E2E_X,$E2E_Y, expected 100,200"
e2e_wait_opacity "$wid" 254 || e2e_fail "the fade-in did not finish"

# The short sleeps between the pointer's steps below are the pace of a hand, not waits.
# Passing over, without a button.
xdotool mousemove 60 180
for step in 0 1 2 3 4 5 6; do
    xdotool mousemove $((110 + step * 15)) $((210 + step * 12))
    sleep 0.05
done
xdotool mousemove 400 500
# Nothing is to happen: the clock is given the time to go wrong.
sleep 0.5
e2e_geometry "$wid"
[[ "$E2E_X,$E2E_Y" == "100,200" ]] || e2e_fail "a passing pointer moved the clock to $E2E_X,$E2E_Y"

# A click without moving.
xdotool mousemove 148 248 click 1
sleep 0.5 # the time to go wrong, as above
e2e_geometry "$wid"
[[ "$E2E_X,$E2E_Y" == "100,200" ]] || e2e_fail "a click moved the clock to $E2E_X,$E2E_Y"

# The drag: press on the face, move in steps, release.
xdotool mousemove 148 248
sleep 0.2
xdotool mousedown 1
sleep 0.2
for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((148 + step * 25)) $((248 + step * 15))
    sleep 0.05
done
sleep 0.3
xdotool mouseup 1
# The pointer went 250, 150 px. The move is handed to the window manager at the first motion
# with the button held, from where the pointer is then, so the clock follows all but that first
# step (25, 15 px).
dragged_there() { e2e_geometry "$wid" && ((E2E_X >= 310 && E2E_X <= 350 && E2E_Y >= 320 && E2E_Y <= 350)); }
e2e_wait_until 5 dragged_there ||
    e2e_fail "dragged clock at $E2E_X,$E2E_Y, expected within 310..350, 320..350"
x=$E2E_X
y=$E2E_Y
# The release ends the drag: moving on leaves the clock in place.
xdotool mousemove 700 600
sleep 0.5 # the time to go wrong, as above
e2e_geometry "$wid"
[[ "$E2E_X,$E2E_Y" == "$x,$y" ]] || e2e_fail "the clock kept following the pointer to $E2E_X,$E2E_Y"

kill -TERM "$E2E_APP_PID"
e2e_wait_exit "$E2E_APP_PID" 10 || e2e_fail "still running after SIGTERM"
e2e_wait_app
E2E_APP_PID=""
left=$(e2e_ini_get Settings frmleft) || e2e_fail "frmleft not stored"
top=$(e2e_ini_get Settings frmtop) || e2e_fail "frmtop not stored"
[[ "$left,$top" == "$((x * 15)),$((y * 15))" ]] ||
    e2e_fail "stored frmleft=$left frmtop=$top, expected $((x * 15)),$((y * 15)) for $x,$y"
echo "drag: ok"
