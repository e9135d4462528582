#!/usr/bin/env bash
# At device pixel ratio 2 (QT_SCALE_FACTOR=2) the clock is 192 x 192 screen pixels and is drawn
# at that resolution: its slanted hands and tick marks have edge pixels that differ within a
# 2 x 2 block, which a 96-pixel face enlarged pixel by pixel never has. So has the caption of a
# themed button in the alarm list.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop
export QT_SCALE_FACTOR=2

# 10:08:34: no hand lies along an axis.
e2e_start_app '2026-12-13 10:08:34'
wid=$(e2e_wait_clock)
e2e_wait_opacity "$wid" 254 || e2e_fail "the fade-in did not finish"
e2e_wait_position "$wid" 0 0 || e2e_fail "the clock is at $E2E_X,$E2E_Y, not 0,0"
[[ ${E2E_W}x$E2E_H == 192x192 ]] || e2e_fail "the clock is ${E2E_W}x$E2E_H, expected 192x192"

shot=$E2E_TMP/hidpi.png
e2e_screenshot "$shot"
[[ -z ${E2E_ARTIFACTS:-} ]] || { mkdir -p "$E2E_ARTIFACTS" && cp "$shot" "$E2E_ARTIFACTS/"; }

# mixed_pixels W H X Y: in that part of the window (screen pixels, X and Y even), the number of
# pixels that differ from the top-left pixel of their 2 x 2 block.
mixed_pixels()
{
    local part=$E2E_TMP/part.png
    convert "$shot" -crop "$1x$2+$((E2E_X + $3))+$((E2E_Y + $4))" +repage "$part"
    convert "$part" -sample 50% -sample 200% "$E2E_TMP/blocks.png"
    compare -metric AE "$part" "$E2E_TMP/blocks.png" null: 2>&1 || true
}
# The minute hand at 8 minutes runs up and to the right of the centre (96, 96).
hand=$(mixed_pixels 40 60 96 28)
((hand > 0)) || e2e_fail "the minute hand looks enlarged from 96 pixels"
# The 1 o'clock tick mark, on the static face.
tick=$(mixed_pixels 24 24 132 16)
((tick > 0)) || e2e_fail "the tick marks look enlarged from 96 pixels"
# And they are the face's white, not noise on a blank window.
(($(e2e_brightness_near "$shot" $((E2E_X + 126)) $((E2E_Y + 69)) 3) >= 200)) ||
    e2e_fail "no white minute hand up and to the right"
clock_size=${E2E_W}x$E2E_H

# The alarm list, twice its size; its "添加 " button at (6, 28), 57 x 25, has its caption in
# the right part, beside the picture.
xdotool mousemove $((E2E_X + 96)) $((E2E_Y + 140)) click --repeat 2 --delay 120 1
list=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^闹钟$') || e2e_fail "no alarm list window"
e2e_geometry "$list"
[[ ${E2E_W}x$E2E_H == 842x538 ]] || e2e_fail "the alarm list is ${E2E_W}x$E2E_H, not 842x538"
# Until the list is painted, the caption's place shows what was there before.
caption_drawn()
{
    e2e_screenshot "$shot" && caption=$(mixed_pixels 60 40 $((12 + 50)) $((56 + 6))) && ((caption > 0))
}
e2e_wait_until 5 caption_drawn || e2e_fail "the button caption looks enlarged from its 1:1 drawing"
echo "ratio 2: clock $clock_size, hand $hand, tick $tick, caption $caption pixels at full resolution"
