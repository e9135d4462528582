#!/usr/bin/env bash
# The clock's right button opens the menu at the pointer; "置顶" puts the clock beneath every
# other window and, chosen again, back above them, without writing the settings.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/tray_lib.sh"

e2e_start_desktop
e2e_write_settings <<'INI'
[Settings]
frmleft=3000
frmtop=3000
INI
stored=$(cat "$(e2e_settings_file)")
e2e_start_app
clock=$(e2e_wait_clock)
e2e_wait_position "$clock" 200 200 || e2e_fail "clock at $E2E_X,$E2E_Y, not 200,200"

layer_is()
{
    local state
    state=$(e2e_net_wm_state "$clock")
    case $1 in
    above) [[ $state == *_NET_WM_STATE_ABOVE* && $state != *_NET_WM_STATE_BELOW* ]] ;;
    below) [[ $state == *_NET_WM_STATE_BELOW* && $state != *_NET_WM_STATE_ABOVE* ]] ;;
    esac
}
e2e_wait_until 10 layer_is above || e2e_fail "not above at the start: $(e2e_net_wm_state "$clock")"

# The menu's top-left corner at the pointer, where there is room for it.
xdotool mousemove 250 260 click 3
menu=$(menu_wait 10) || e2e_fail "no menu from the clock's right button"
e2e_geometry "$menu"
[[ "$E2E_X,$E2E_Y" == "250,260" ]] || e2e_fail "menu at $E2E_X,$E2E_Y, not at the pointer 250,260"
menu_click "$menu" 置顶
menu_wait_closed 5 || e2e_fail "the menu stayed open"
e2e_wait_until 10 layer_is below || e2e_fail "not below after 置顶: $(e2e_net_wm_state "$clock")"

# Again, through the keyboard this time: the second item.
xdotool mousemove 250 260 click 3
menu=$(menu_wait 10) || e2e_fail "no menu the second time"
xdotool key Down Down Return
e2e_wait_until 10 layer_is above || e2e_fail "not above again: $(e2e_net_wm_state "$clock")"

[[ $(cat "$(e2e_settings_file)") == "$stored" ]] || e2e_fail "the toggle wrote the settings"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "置顶 twice: below, then above again; nothing written"
