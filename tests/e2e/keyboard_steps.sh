#!/usr/bin/env bash
# The program from the keyboard, on the real window manager, as a table of steps: each step
# presses keys in the active window and waits for what must happen. Only the opening of the
# clock's focus (a click on it) and of the alarm list (a double-click) use the mouse; the
# menu's items are chosen with the arrow keys.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/tray_lib.sh"
e2e_start_desktop
e2e_write_settings <<'INI'
[Settings]
frmleft=3000
frmtop=3000
EnableHealthHelp=False
[Alarms]
1=07:30!alpha
2=09:01!beta
INI
# The clock stays an hour from the 09:01 alarm until the steps are done, however long they take.
e2e_start_app_with_clock_file '2026-12-14 08:00:30'
clock=$(e2e_wait_clock)
e2e_wait_position "$clock" 200 200 || e2e_fail "clock at $E2E_X,$E2E_Y, not 200,200"

window_titled() { e2e_find_windows --pid "$E2E_APP_PID" --name "$1"; }
list() { window_titled '^闹钟$'; }
editor() { window_titled '^Form1$'; }
settings() { window_titled '^时钟设置$'; }
about() { window_titled '^关于'; }
# A window is the active one, within five seconds.
active() { local w; w=$("$1") && [[ -n $w ]] && e2e_wait_active "$w" 5; }
gone() { e2e_wait_until 5 eval "[[ -z \$($1) ]]"; }
menu_open() { menu_wait 5 >/dev/null; }
menu_gone() { menu_wait_closed 5; }
focus_clock()
{
    xdotool mousemove 248 210 click 1
    e2e_wait_active "$clock" 5
}
open_list()
{
    xdotool mousemove 248 270 click --repeat 2 --delay 120 1
    e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^闹钟$' >/dev/null && active list
}
# The clock's menu from the keyboard, then the "设置" submenu (the fourth item) and its item
# after ROWS downs.
settings_item()
{
    xdotool key Menu
    menu_open
    xdotool key Down Down Down Down Right
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}
open_settings() { settings_item 0 && e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^时钟设置$' >/dev/null && active settings; }
# "关于..." is the menu's item after the separators; reached from the bottom with Up.
open_about()
{
    xdotool key Menu
    menu_open
    xdotool key Up Up Return
    e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^关于' >/dev/null && active about
}

# step KEYS CHECK: presses KEYS (xdotool key names, space-separated), then CHECK must hold.
steps=0
step()
{
    local keys=$1 check=$2
    steps=$((steps + 1))
    # shellcheck disable=SC2086
    [[ $keys == - ]] || xdotool key --delay 80 $keys
    eval "$check" || e2e_fail "step $steps: '$keys' then '$check' does not hold"
    e2e_log "step $steps: $keys -> $check"
}

step - focus_clock
step Menu menu_open
step Escape menu_gone
step shift+F10 menu_open
step Escape menu_gone
step - open_list
# The list opens with the focus on "添加 ": Enter opens the editor, Escape cancels it.
step Return 'e2e_wait_window 10 --pid "$E2E_APP_PID" --name "^Form1$" >/dev/null && active editor'
step Escape 'gone editor && active list'
# Tab goes round: 删除, 刷新, 选择声音, the sound check box (Space unticks it), the list (Enter
# opens its row 1 for a change), and back to 添加.
step 'Tab Tab Tab Tab space' true
step 'Tab Return' 'e2e_wait_window 10 --pid "$E2E_APP_PID" --name "^Form1$" >/dev/null && active editor'
step Escape 'gone editor && active list'
step 'Tab Return' 'e2e_wait_window 10 --pid "$E2E_APP_PID" --name "^Form1$" >/dev/null && active editor'
step Escape 'gone editor && active list'
step Escape 'gone list && [[ $(e2e_ini_get Settings PlaySound) == False ]]'
step - focus_clock
step - open_settings
step Escape 'gone settings'
step - focus_clock
step - open_settings
step Return 'gone settings'
step - focus_clock
step - open_about
step Return 'gone about'
# The alarm at 09:01 takes the focus on its own, on 确定: Space closes it.
alert() { window_titled '^提示$'; }
e2e_set_clock '2026-12-14 09:00:57'
step - 'e2e_wait_window 60 --pid "$E2E_APP_PID" --name "^提示$" >/dev/null && active alert'
step space 'gone alert'
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "$steps keyboard steps hold"
