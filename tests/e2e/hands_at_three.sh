#!/usr/bin/env bash
# With the wall clock at 03:00:00 the hour hand points right (3 o'clock) and the minute hand
# points up; nothing points to the 9 or 6 o'clock side. Hands are white on the
# default dark grey face.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

e2e_start_app '2026-12-13 03:00:00'
wid=$(e2e_wait_clock)
e2e_wait_opacity "$wid" 254 || e2e_fail "the fade-in did not finish"
e2e_wait_position "$wid" 0 0 || e2e_fail "the clock is at $E2E_X,$E2E_Y, not 0,0"
shot=$E2E_TMP/three.png
e2e_screenshot "$shot"
# Kept beside the test's output when a folder for it is given.
[[ -z ${E2E_ARTIFACTS:-} ]] || { mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/"; }

# Points relative to the window; the face's centre is at (48, 48).
bright() { e2e_brightness_near "$shot" $((E2E_X + $1)) $((E2E_Y + $2)); }
expect_white() { (($(bright "$1" "$2") >= 200)) || e2e_fail "$3: no white hand at ($1, $2) (brightness $(bright "$1" "$2"))"; }
expect_face() { (($(bright "$1" "$2") < 150)) || e2e_fail "$3: white at ($1, $2) (brightness $(bright "$1" "$2"))"; }

expect_white 63 48 "hour hand towards 3 o'clock"
expect_white 48 18 "minute hand up"
expect_white 48 28 "minute hand up, near the centre"
expect_face 33 48 "9 o'clock side"
expect_face 48 70 "6 o'clock side"
expect_face 63 63 "between 4 and 5 o'clock"
echo "hands at 03:00: ok"
