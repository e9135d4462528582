#!/usr/bin/env bash
# The clock settings and colour dialogs, opened from the clock's menu.
#   settings: "置顶显示" unticked and 128 typed as the transparency, OK: the clock sits beneath
#             the other windows at alpha 128 and both values are stored; 256 then gives the
#             message "透明度为0-255。" and stores nothing.
#   colours:  a blue second hand chosen and OK: the clock draws its second hand blue, and the
#             colour is stored.
set -euo pipefail
mode=${1:?usage: settings_dialogs.sh settings|colours}
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/tray_lib.sh"

e2e_start_desktop
e2e_write_settings <<'INI'
[Settings]
frmleft=3000
frmtop=3000
EnableHealthHelp=False
INI
e2e_start_app
clock=$(e2e_wait_clock)
e2e_wait_position "$clock" 200 200 || e2e_fail "clock at $E2E_X,$E2E_Y, not 200,200"

# open_from_menu ROWS: the clock's menu, then the "设置" submenu's item after ROWS downs.
open_from_menu()
{
    xdotool mousemove 250 260 click 3
    menu_wait 10 >/dev/null || e2e_fail "no menu from the clock's right button"
    # 移动, 置顶, 提醒, 设置: the fourth item; its submenu opens on the right arrow.
    xdotool key Down Down Down Down Right
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

# click_in WID X Y: a left click at a point of a window.
click_in()
{
    e2e_geometry "$1"
    xdotool mousemove $((E2E_X + $2)) $((E2E_Y + $3)) click 1
}

if [[ $mode == settings ]]; then
    open_from_menu 0
    dialog=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^时钟设置$') ||
        e2e_fail "the settings dialog did not open"
    # ifontop's box (240, 825 twips: 16, 55 px, the box 13 px high, centred in 25 px), then the
    # transparency box (990, 1320 twips: 66, 88 px), whose text is selected when it is clicked.
    click_in "$dialog" 22 67
    click_in "$dialog" 90 96
    xdotool type --delay 50 128
    # OK: 1590, 3435 twips, 1125 x 330.
    click_in "$dialog" 143 240
    e2e_wait_until 10 eval '[[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name "^时钟设置$") ]]' ||
        e2e_fail "OK did not close the dialog"
    below() { [[ $(e2e_net_wm_state "$clock") == *_NET_WM_STATE_BELOW* ]]; }
    e2e_wait_until 10 below || e2e_fail "the clock is not beneath: $(e2e_net_wm_state "$clock")"
    e2e_wait_opacity "$clock" 128 || e2e_fail "the clock's alpha is $(e2e_opacity "$clock"), not 128"
    [[ $(e2e_ini_get Settings ontop) == False ]] || e2e_fail "ontop stored as $(e2e_ini_get Settings ontop)"
    [[ $(e2e_ini_get Settings HowTM) == 128 ]] || e2e_fail "HowTM stored as $(e2e_ini_get Settings HowTM)"

    # 256 is refused with the message; the dialog stays and nothing is stored.
    stored=$(cat "$(e2e_settings_file)")
    open_from_menu 0
    dialog=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^时钟设置$') ||
        e2e_fail "the settings dialog did not open again"
    click_in "$dialog" 90 96
    xdotool type --delay 50 256
    click_in "$dialog" 143 240
    box=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^提示$') || e2e_fail "no message box"
    xdotool windowactivate --sync "$box" key Return
    e2e_wait_until 10 eval '[[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name "^提示$") ]]' ||
        e2e_fail "the message box stayed"
    [[ -n $(e2e_find_windows --pid "$E2E_APP_PID" --name '^时钟设置$') ]] ||
        e2e_fail "the dialog closed after the refused transparency"
    [[ $(cat "$(e2e_settings_file)") == "$stored" ]] || e2e_fail "a refused transparency was stored"
    e2e_log "settings: beneath at alpha 128, stored; 256 refused with the message"
    exit 0
fi

# A blue second hand: the colour dialog's third picker (1215, 1245 twips: 81, 83 px), then the
# colour chooser's HTML box (Alt+H), then OK in both.
open_from_menu 1
dialog=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^颜色选择$') ||
    e2e_fail "the colour dialog did not open"
click_in "$dialog" 150 92
# Qt's own chooser reads in Chinese as the program's texts do.
chooser=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --class 'tolvane' --name '^选择颜色$') ||
    e2e_fail "the colour chooser did not open"
xdotool windowactivate --sync "$chooser" key alt+h ctrl+a
xdotool type --delay 50 '#0000ff'
xdotool key Return
e2e_wait_until 10 eval '[[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name "^选择颜色$") ]]' ||
    e2e_fail "the colour chooser stayed"
# OK: 570, 2115 twips, 1125 x 330.
click_in "$dialog" 75 152
e2e_wait_until 10 eval '[[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name "^颜色选择$") ]]' ||
    e2e_fail "OK did not close the colour dialog"
[[ $(e2e_ini_get Settings Sline) == 16711680 ]] ||
    e2e_fail "Sline stored as $(e2e_ini_get Settings Sline)"

# The face now has blue pixels (the second hand, wherever it points); the white hands and ticks
# have none.
blue_on_face()
{
    e2e_screenshot "$E2E_TMP/face.png"
    local blue
    blue=$(convert "$E2E_TMP/face.png" -crop 96x96+200+200 +repage \
        -fx 'b > 0.5 && r < 0.35 && g < 0.35 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:)
    ((blue >= 5))
}
e2e_wait_until 10 blue_on_face || e2e_fail "no blue second hand on the clock"
e2e_log "colours: the second hand is drawn blue and Sline is stored"
