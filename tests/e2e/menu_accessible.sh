#!/usr/bin/env bash
# A screen reader, listening on the accessibility bus, hears the menu's items as the keyboard
# moves through them: the items that carry a tick as check boxes, ticked or not (an unticked one
# is not a plain item), those that open a submenu as menus that pop up, the others as menu items,
# each named without the spaces that pad its caption; a tick changed in the menu is heard changed.
set -euo pipefail
here=$(dirname "$0")
E2E_ACCESSIBILITY=1
source "$here/harness.sh"
source "$here/tray_lib.sh"

e2e_start_desktop
# 移动 unticked, 置顶 and 开启健康提醒 ticked; a day time, so no health alert comes.
e2e_write_settings <<'INI'
[Settings]
canmove=False
INI
e2e_start_app '2026-12-14 10:00:00'
clock=$(e2e_wait_clock)

events=$E2E_TMP/a11y-events.txt
e2e_listen_a11y "$events" object:state-changed:focused object:state-changed:checked

# heard KEYS... -> NAME: presses the keys in the open menu and prints "role checked" of the item
# the program then reports focused, as the listener heard it; the program learns of the listener
# through the accessibility registry, so the first keys may come before it sends anything.
heard()
{
    local name=$1 seen line
    shift
    seen=$(wc -l <"$events")
    xdotool key "$@"
    _focus_heard() { tail -n +$((seen + 1)) "$events" | grep -q -P "^object:state-changed:focused\t1\t\Q$name\E\t"; }
    e2e_wait_until 10 _focus_heard || e2e_fail "no focus heard on $name: $(tail -n +$((seen + 1)) "$events")"
    line=$(tail -n +$((seen + 1)) "$events" | grep -P "^object:state-changed:focused\t1\t\Q$name\E\t" | tail -n1)
    awk -F'\t' '{print $4, $6}' <<<"$line"
}

open_menu()
{
    e2e_geometry "$clock"
    xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 60)) click 3
    menu_wait 10 >/dev/null || e2e_fail "no menu from the clock's right button"
}

expect() { [[ $1 == "$2" ]] || e2e_fail "$3 heard as '$1', not '$2'"; }

# Until the program sends events, a key press is lost to the listener: the first item is waited
# for by opening the menu again.
for attempt in 1 2 3; do
    open_menu
    got=$(heard 移动 Down 2>/dev/null) && break
    xdotool key Escape
    menu_wait_closed 5 || true
done
expect "${got:-}" "check box -" 移动
expect "$(heard 置顶 Down)" "check box checked" 置顶
expect "$(heard 提醒 Down)" "popup menu -" 提醒
expect "$(heard 定制提醒 Right)" "menu item -" 定制提醒
expect "$(heard 开启健康提醒 Down)" "check box checked" 开启健康提醒
xdotool key Escape # back to 提醒, its submenu closed
expect "$(heard 设置 Down)" "popup menu -" 设置
expect "$(heard 背景选择 Down)" "popup menu -" 背景选择
xdotool key Escape
menu_wait_closed 5 || e2e_fail "the menu stayed open"

# 置顶 chosen: heard unticked as it changes, and so the next time.
seen=$(wc -l <"$events")
open_menu
xdotool key Down Down Return
menu_wait_closed 5 || e2e_fail "the menu stayed open after 置顶"
_unticked_heard() { tail -n +$((seen + 1)) "$events" | grep -q -P '^object:state-changed:checked\t0\t置顶\tcheck box\t'; }
e2e_wait_until 10 _unticked_heard || e2e_fail "no change of 置顶's tick heard: $(tail -n +$((seen + 1)) "$events")"
open_menu
heard 移动 Down >/dev/null
expect "$(heard 置顶 Down)" "check box -" "置顶 after it was chosen"
xdotool key Escape
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "ticked and unticked items heard as check boxes, submenus as menus, the others as menu items"
