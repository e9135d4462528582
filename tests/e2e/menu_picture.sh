#!/usr/bin/env bash
# A picture chosen in the menu's background submenu is stored as BkPic at once and the clock,
# rebuilt, shows it; the tray icon comes back once, not twice.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/tray_lib.sh"

e2e_start_desktop
e2e_start_app
clock=$(e2e_wait_clock)
tray_wait_docked 20 >/dev/null || e2e_fail "the icon did not dock"
e2e_wait_opacity "$clock" 254 || e2e_fail "the fade-in did not finish"
e2e_wait_position "$clock" 0 0 || e2e_fail "clock at $E2E_X,$E2E_Y"
face() { e2e_screenshot "$E2E_TMP/screen.png" && convert "$E2E_TMP/screen.png" -crop 96x96+0+0 +repage "$1"; }
face "$E2E_TMP/before.png"

# 背景选择 is the fifth item that can be chosen; its submenu opens on 浏览.., then the pictures
# follow in file-name order: dial, ocean, ...
xdotool mousemove 48 48 click 3
menu_wait 10 >/dev/null || e2e_fail "no menu"
xdotool key Down Down Down Down Down Right
two_menus() { [[ $(menu_windows | wc -l) == 2 ]]; }
e2e_wait_until 5 two_menus || e2e_fail "the picture submenu did not open"
[[ ${E2E_ARTIFACTS:-} ]] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/pictures.png"
xdotool key Down Down Return

picture=$(cd "$(dirname "$TOLVANE_BIN")" && pwd)/graph/ocean.bmp
stored() { [[ $(e2e_ini_get Settings BkPic) == "$picture" ]]; }
e2e_wait_until 10 stored || e2e_fail "BkPic is '$(e2e_ini_get Settings BkPic || true)', not $picture"
menu_wait_closed 5 || e2e_fail "the menu stayed open"

# The reload fades the clock in again, now on the blue of the ocean picture.
bluish_face()
{
    local r g b
    face "$E2E_TMP/after.png"
    [[ $(e2e_opacity "$clock") == 254 ]] || return 1
    read -r r g b < <(convert "$E2E_TMP/after.png" -resize 1x1 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
    ((b > r + 40))
}
e2e_wait_until 20 bluish_face || e2e_fail "the clock does not show the ocean picture"
changed=$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/after.png" /dev/null 2>&1 || true)
((${changed%% *} > 2000)) || e2e_fail "the face hardly changed ($changed pixels)"
[[ ${E2E_ARTIFACTS:-} ]] && cp "$E2E_TMP/after.png" "$E2E_ARTIFACTS/clock-after.png"

icon=$(tray_wait_docked 10) || e2e_fail "the icon did not come back after the reload"
[[ $(tray_icon_windows | wc -l) == 1 ]] || e2e_fail "two icons after the reload"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "picture chosen, stored and shown"
