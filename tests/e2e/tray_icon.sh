#!/usr/bin/env bash
# The tray icon docks in the notification area with its tip; it answers only the right button,
# and only its release, with the pop-up menu at the pointer.
#   tray_icon.sh first   the notification area runs before the program starts
#   tray_icon.sh late    the area starts after the program: the icon docks once it is there
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/tray_lib.sh"
mode=${1:?usage: tray_icon.sh first|late}

e2e_start_desktop
[[ $mode == late ]] && tray_stop_area
e2e_start_app
clock=$(e2e_wait_clock)
if [[ $mode == late ]]; then
    # The program sets up its icon before the clock fades in.
    e2e_wait_opacity "$clock" 254 || e2e_fail "the fade-in did not finish"
    [[ -z $(_tray_docked_icon) ]] || e2e_fail "an icon docked without a notification area"
    tray_start_area
fi
icon=$(tray_wait_docked 20) || e2e_fail "the icon did not dock"
[[ $(tray_icon_windows | wc -l) == 1 ]] || e2e_fail "more than one icon: $(tray_icon_windows | tr '\n' ' ')"
[[ $(xprop -id "$icon" _NET_WM_NAME) == *"\"$TRAY_TIP\""* ]] || e2e_fail "icon name: $(xprop -id "$icon" _NET_WM_NAME)"

# Resting over the icon shows the tip.
e2e_geometry "$icon"
ix=$((E2E_X + E2E_W / 2)) iy=$((E2E_Y + E2E_H / 2))
xdotool mousemove "$ix" "$iy"
tip_shown()
{
    local w
    for w in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null); do
        [[ $(xprop -id "$w" _NET_WM_WINDOW_TYPE) == *TOOLTIP* ]] && return 0
    done
    return 1
}
e2e_wait_until 10 tip_shown || e2e_fail "no tip over the icon"

# A left click and moves open nothing.
xdotool click 1
xdotool mousemove $((ix - 3)) "$iy" mousemove "$ix" "$iy"
# Nothing is to happen: the sleeps here are the time in which a menu would open.
sleep 1.5
[[ -z $(menu_windows) ]] || e2e_fail "a left click opened a menu"

# The right button: nothing while it is held, the menu at the pointer once it is released.
xdotool mousedown 3
sleep 1.5
[[ -z $(menu_windows) ]] || e2e_fail "the menu opened on the press"
xdotool mouseup 3
menu=$(menu_wait 10) || e2e_fail "no menu after the right button's release"
e2e_geometry "$menu"
# Near the bottom right corner the menu opens up and to the left of the pointer, and it keeps
# clear of the 24-pixel panel that holds the icon.
gap() { (($1 < $2)) && echo $(($2 - $1)) || { (($1 > $3)) && echo $(($1 - $3)) || echo 0; }; }
dx=$(gap "$ix" "$E2E_X" $((E2E_X + E2E_W)))
dy=$(gap "$iy" "$E2E_Y" $((E2E_Y + E2E_H)))
((dx <= 2 && dy <= 26)) ||
    e2e_fail "menu at $E2E_X,$E2E_Y ${E2E_W}x$E2E_H is away from the pointer $ix,$iy"
[[ ${E2E_ARTIFACTS:-} ]] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/menu.png"
xdotool key Escape
menu_wait_closed 5 || e2e_fail "Escape did not close the menu"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "icon docked ($mode) with its tip; right-button release opens the menu"
