#!/usr/bin/env bash
# A stored position (twips, 15 per pixel) places the clock there at start.
# Usage: stored_position.sh LEFT_KEY=TWIPS TOP_KEY=TWIPS X Y
set -euo pipefail
source "$(dirname "$0")/harness.sh"
(($# == 4)) || e2e_fail "usage: $0 LEFT_KEY=TWIPS TOP_KEY=TWIPS X Y"
e2e_start_desktop

printf '[Settings]\n%s\n%s\n' "$1" "$2" | e2e_write_settings
e2e_start_app
wid=$(e2e_wait_clock)
e2e_wait_position "$wid" "$3" "$4" || e2e_fail "clock at $E2E_X,$E2E_Y, expected $3,$4 for $1 $2"
# The fade-in and the first ticks do not move it.
e2e_wait_opacity "$wid" 254 || e2e_fail "the fade-in did not finish"
e2e_wait_repaint "$wid" || e2e_fail "the clock does not tick"
e2e_wait_repaint "$wid" || e2e_fail "the clock does not tick"
e2e_geometry "$wid"
[[ "$E2E_X,$E2E_Y ${E2E_W}x$E2E_H" == "$3,$4 96x96" ]] ||
    e2e_fail "clock moved to $E2E_X,$E2E_Y (${E2E_W}x$E2E_H) after start"
echo "stored position $1 $2: ok"
