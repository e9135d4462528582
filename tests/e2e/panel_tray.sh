#!/usr/bin/env bash
# The tray icon under real panels: the right button opens the program's menu and an item chosen
# from it runs; the left button does nothing.
#   panel_tray.sh xfce first     xfce4-panel runs before the program: a StatusNotifier item whose
#                                menu the panel draws from the items the program exports; a
#                                picture chosen there reloads the program, which registers again
#   panel_tray.sh xfce late      xfce4-panel starts after the program: the icon docks (XEmbed)
#   panel_tray.sh xfce restart   as first; the panel ends and starts again, then ends for good
#   panel_tray.sh tint2 first|late   tint2, XEmbed only, before or after the program
# Where the icon docks, the program draws the menu itself, at the pointer once the right button
# is released.
set -euo pipefail
here=$(dirname "$0")
E2E_NOTIFICATION_AREA=none
source "$here/harness.sh"
source "$here/tray_lib.sh"
source "$here/panel_lib.sh"
kind=${1:?usage: panel_tray.sh xfce|tint2 first|late|restart}
mode=${2:?usage: panel_tray.sh xfce|tint2 first|late|restart}

e2e_start_desktop
# 移动 unticked, so that the menu shows both ticks; a day time, so no health alert comes.
e2e_write_settings <<'INI'
[Settings]
canmove=False
INI
[[ $mode == late ]] || panel_start "$kind"
e2e_start_app '2026-12-14 10:00:00'
clock=$(e2e_wait_clock)
if [[ $mode == late ]]; then
    # The program sets up its icon before the clock fades in.
    e2e_wait_opacity "$clock" 254 || e2e_fail "the fade-in did not finish"
    panel_start "$kind"
fi

layer_is()
{
    local state
    state=$(e2e_net_wm_state "$clock")
    case $1 in
    above) [[ $state == *_NET_WM_STATE_ABOVE* && $state != *_NET_WM_STATE_BELOW* ]] ;;
    below) [[ $state == *_NET_WM_STATE_BELOW* && $state != *_NET_WM_STATE_ABOVE* ]] ;;
    esac
}
about_window() { e2e_find_windows --pid "$E2E_APP_PID" --name '^关于'; }

# The point to click: the docked icon's middle, or for an item the panel draws, the middle of
# the panel, which holds nothing else.
icon_point()
{
    local wid
    if wid=$(tray_wait_docked 0); then
        e2e_geometry "$wid"
    else
        e2e_geometry "$(panel_window)"
    fi
    ICON_X=$((E2E_X + E2E_W / 2)) ICON_Y=$((E2E_Y + E2E_H / 2))
}

# The program's windows but for tooltips, which resting over the icon may bring.
program_windows()
{
    local wid
    for wid in $(e2e_find_windows --pid "$E2E_APP_PID"); do
        [[ $(xprop -id "$wid" _NET_WM_WINDOW_TYPE 2>/dev/null) == *TOOLTIP* ]] || echo "$wid"
    done | sort
}

# A left click opens no menu and no window.
left_click_does_nothing()
{
    local windows
    windows=$(program_windows)
    icon_point
    xdotool mousemove "$ICON_X" "$ICON_Y" click 1
    # Nothing is to happen: the sleeps here are the time in which a menu would open.
    sleep 1.5
    [[ -z $(menu_windows) && -z $(panel_menu_windows) ]] || e2e_fail "a left click opened a menu"
    [[ $(program_windows) == "$windows" ]] ||
        e2e_fail "a left click opened a window"
}

# The program's menu, drawn by the program: nothing on the press, the menu on the release;
# then CAPTION chosen with a click.
own_menu_choose()
{
    icon_point
    xdotool mousemove "$ICON_X" "$ICON_Y" mousedown 3
    sleep 1 # the time in which a menu would open
    [[ -z $(menu_windows) ]] || e2e_fail "the menu opened on the press"
    xdotool mouseup 3
    local menu
    menu=$(menu_wait 10) || e2e_fail "no menu after the right button's release"
    [[ -z $(panel_menu_windows) ]] || e2e_fail "the panel showed a menu of its own too"
    menu_click "$menu" "$1"
    menu_wait_closed 5 || e2e_fail "the menu stayed open after $1"
}

# The program's menu, drawn by the panel from the exported items: CAPTION chosen with the
# keyboard (KEYS lead to it).
area_menu_choose()
{
    local caption=$1
    shift
    icon_point
    xdotool mousemove "$ICON_X" "$ICON_Y" click 3
    panel_menu_wait 10 >/dev/null || e2e_fail "the panel showed no menu for the right button"
    [[ -z $(menu_windows) ]] || e2e_fail "the program opened its own menu as well"
    [[ ${E2E_ARTIFACTS:-} ]] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/$kind-menu.png"
    xdotool key "$@" Return
    panel_menu_wait_closed 5 || e2e_fail "the panel's menu stayed open after $caption"
}

# The items the panel is given: captions, ticks, submenus and the disabled web items (this build
# has no web addresses); the background submenu lists the program's pictures.
check_exported_menu()
{
    local expected picture
    expected=$(
        cat <<'MENU'
.移动||true|checkmark|0|
.置顶          ||true|checkmark|1|
.|separator||||
.提醒||true|||submenu
..定制提醒||true|||
..开启健康提醒||true|checkmark|1|
.|separator||||
.设置||true|||submenu
..时钟设置||true|||
..颜色选择||true|||
..修改系统时间||true|||
..随系统启动||true|checkmark|0|
.背景选择||true|||submenu
..浏览..||true|||
MENU
        for picture in "$(dirname "$TOLVANE_BIN")"/graph/*.bmp; do
            picture=$(basename "$picture")
            echo "..${picture%.*}||true|||"
        done
        cat <<'MENU'
.|separator||||
.建站解答||false|||
.我们的网站||false|||
.帮助||true|||
.关于||true|||
.|separator||||
.退出||true|||
MENU
    )
    local layout
    layout=$(sni_menu_layout) || e2e_fail "the item exports no menu: Menu is $(sni_get Menu)"
    [[ $layout == "$expected" ]] ||
        e2e_fail "exported menu differs:$(diff <(echo "$expected") <(echo "$layout") | sed 's/^/\n  /')"
    [[ $(sni_get ItemIsMenu) == '(<false>,)' ]] || e2e_fail "ItemIsMenu: $(sni_get ItemIsMenu)"
    [[ $(sni_get ToolTip) == *"'$TRAY_TIP'"* ]] || e2e_fail "tip: $(sni_get ToolTip)"
}

statusnotifier_round()
{
    e2e_wait_until 15 sni_item || e2e_fail "no StatusNotifier item registered"
    [[ -z $(tray_icon_windows) ]] || e2e_fail "an XEmbed icon as well"
    check_exported_menu
    left_click_does_nothing
    area_menu_choose 置顶 Down Down
    e2e_wait_until 20 layer_is below || e2e_fail "not below after 置顶: $(e2e_net_wm_state "$clock")"
    e2e_wait_until 5 eval '[[ $(sni_menu_layout) == *".置顶          ||true|checkmark|0|"* ]]' ||
        e2e_fail "the exported tick of 置顶 did not follow"
    # From the bottom: 退出, then 关于 above it.
    area_menu_choose 关于 Up Up
    e2e_wait_until 20 eval '[[ -n $(about_window) ]]' || e2e_fail "关于 opened no About window"
}

xembed_round()
{
    tray_wait_docked 20 >/dev/null || e2e_fail "the icon did not dock in $kind"
    if [[ $kind == xfce ]]; then
        ! sni_item >/dev/null || e2e_fail "a StatusNotifier item as well: $(sni_item)"
    fi
    left_click_does_nothing
    own_menu_choose 置顶
    e2e_wait_until 20 layer_is below || e2e_fail "not below after 置顶: $(e2e_net_wm_state "$clock")"
    own_menu_choose 关于
    e2e_wait_until 20 eval '[[ -n $(about_window) ]]' || e2e_fail "关于 opened no About window"
}

# A picture chosen from the panel's menu reloads the program with a new icon and menu: the item
# comes back once, its menu with the pictures again.
statusnotifier_reload()
{
    local before picture
    before=$(sni_item)
    area_menu_choose ocean Down Down Down Down Down Right Down Down
    picture=$(cd "$(dirname "$TOLVANE_BIN")" && pwd)/graph/ocean.bmp
    e2e_wait_until 10 eval '[[ $(e2e_ini_get Settings BkPic) == "$picture" ]]' ||
        e2e_fail "BkPic is '$(e2e_ini_get Settings BkPic || true)', not $picture"
    e2e_wait_until 15 eval '[[ $(sni_item) != "$before" ]]' || e2e_fail "no new item after the reload"
    [[ $(_sni_watcher org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher \
        RegisteredStatusNotifierItems | grep -o StatusNotifierItem | wc -l) == 1 ]] ||
        e2e_fail "not one item after the reload"
    [[ $(sni_menu_layout) == *$'\n..ocean||true|||\n'* ]] || e2e_fail "no pictures after the reload"
    area_menu_choose 关于 Up Up
}

case $kind/$mode in
xfce/first)
    statusnotifier_round
    statusnotifier_reload
    ;;
xfce/restart)
    statusnotifier_round
    panel_stop
    sleep 2 # the time in which the program would end with the panel
    kill -0 "$E2E_APP_PID" || e2e_fail "the program ended with the panel"
    panel_start xfce
    e2e_wait_until 15 sni_item || e2e_fail "the item did not come back to the new panel"
    area_menu_choose 置顶 Down Down
    e2e_wait_until 20 layer_is above || e2e_fail "not above after 置顶: $(e2e_net_wm_state "$clock")"
    panel_stop
    sleep 2 # the time in which the program would end with the panel
    kill -0 "$E2E_APP_PID" || e2e_fail "the program ended with the panel"
    # Without a notification area the clock's own right button still opens the menu.
    e2e_geometry "$clock"
    xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 60)) click 3
    menu_wait 10 >/dev/null || e2e_fail "no menu from the clock's right button"
    xdotool key Escape
    ;;
*/first | */late) xembed_round ;;
*) e2e_fail "usage: panel_tray.sh xfce|tint2 first|late|restart" ;;
esac
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "$kind $mode: the right button opens the menu and its items run; the left does nothing"
