# shellcheck shell=bash
# Helpers for the tray icon and the pop-up menu, sourced after harness.sh.
#
#   tray_icon_windows            the program's icon windows (named by the tip), one id a line
#   tray_is_docked WID           true when the window sits inside the notification area
#   tray_wait_docked SECS        prints the docked icon's id
#   tray_stop_area / tray_start_area   end or start the notification area (trayer)
#   menu_windows                 the program's open menu windows, one id a line
#   menu_wait SECS               prints the first open menu's id
#   menu_wait_closed SECS
#   menu_row_y INDEX             the middle of row INDEX of m_pop, from the menu's top edge
#   menu_row CAPTION             that row's index
#   menu_point MENU CAPTION      the pointer onto that row of the open menu
#   menu_click MENU CAPTION      a left click on it

TRAY_TIP='Korvel电脑闹钟'
# The WM_CLASS of the notification area's window (panel_lib.sh sets it for the panels it starts).
TRAY_AREA_CLASS=trayer

tray_icon_windows() { e2e_find_windows --pid "$E2E_APP_PID" --name "^${TRAY_TIP}\$"; }

# The icon is docked when one of its ancestors is the notification area's window.
tray_is_docked()
{
    local wid=$1 root parent
    while :; do
        read -r root parent < <(xwininfo -tree -id "$wid" 2>/dev/null |
            awk '/Root window id:/ {r = $4} /Parent window id:/ {p = $4} END {print r, p}')
        [[ -n $parent && $parent != "$root" ]] || return 1
        [[ $(xprop -id "$parent" WM_CLASS 2>/dev/null) == *"\"$TRAY_AREA_CLASS\""* ]] && return 0
        wid=$parent
    done
}

_tray_docked_icon()
{
    local wid
    for wid in $(tray_icon_windows); do
        tray_is_docked "$wid" && echo "$wid" && return 0
    done
    return 1
}

tray_wait_docked()
{
    local deadline=$((SECONDS + $1)) wid
    while :; do
        wid=$(_tray_docked_icon) && { echo "$wid"; return 0; }
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

tray_stop_area()
{
    _e2e_kill "$E2E_TRAY_PID"
    E2E_TRAY_PID=""
}

# The same notification area as the harness starts; the teardown ends it.
tray_start_area()
{
    setsid trayer --edge bottom --align right --widthtype request --height 24 --transparent false \
        --SetDockType true --SetPartialStrut true >>"$E2E_TMP/trayer.log" 2>&1 &
    E2E_TRAY_PID=$!
    e2e_wait_until 15 xdotool search --classname '^trayer$' || e2e_fail "trayer did not start again"
}

# Menus are the program's override-redirect windows other than tooltips and the docked icon.
menu_windows()
{
    local wid
    for wid in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null); do
        xwininfo -id "$wid" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        [[ $(xprop -id "$wid" _NET_WM_WINDOW_TYPE 2>/dev/null) != *TOOLTIP* ]] || continue
        [[ $(xdotool getwindowname "$wid" 2>/dev/null) != "$TRAY_TIP" ]] || continue
        echo "$wid"
    done
}

menu_wait()
{
    local deadline=$((SECONDS + $1)) ids
    while :; do
        ids=$(menu_windows)
        [[ -n $ids ]] && { head -n1 <<<"$ids"; return 0; }
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

_menu_closed() { [[ -z $(menu_windows) ]]; }
menu_wait_closed() { e2e_wait_until "$1" _menu_closed; }

# Rows of m_pop from the top: the frame and margin (2 px), then items of 22 px and separators
# of 7 px.
MENU_ROWS=(移动 置顶 - 提醒 - 设置 背景选择 - 建站解答 我们的网站 帮助 关于 - 退出)
menu_row_y()
{
    local y=2 i height
    for ((i = 0; i <= $1; i++)); do
        [[ ${MENU_ROWS[i]} == - ]] && height=7 || height=22
        ((i < $1)) && ((y += height))
    done
    echo $((y + height / 2))
}

# menu_row CAPTION: the index of a caption in MENU_ROWS.
menu_row()
{
    local i
    for i in "${!MENU_ROWS[@]}"; do
        [[ ${MENU_ROWS[i]} == "$1" ]] && { echo "$i"; return 0; }
    done
    e2e_fail "no menu row $1"
}

# menu_point MENU CAPTION: the pointer to the middle of that row of the open menu.
menu_point()
{
    e2e_geometry "$1"
    xdotool mousemove $((E2E_X + 60)) $((E2E_Y + $(menu_row_y "$(menu_row "$2")")))
}

# menu_click MENU CAPTION: a left click there.
menu_click()
{
    menu_point "$1" "$2"
    xdotool click 1
}
