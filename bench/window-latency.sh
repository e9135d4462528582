#!/usr/bin/env bash
# How soon the clock's windows appear: from the click or key that asks for a window to its map
# (the MapNotify that the X server reports on the root window, read by xev), on a desktop of the
# end-to-end harness of its own. Called by scripts/bench; not a test.
#
#   bench/window-latency.sh ROUNDS
#
# TOLVANE_BIN names the program; E2E_ACCESSIBILITY=1 gives the desktop an accessibility bus
# with accessibility switched on, as a screen reader or an input method does. Each round is a
# fresh start of the clock, given two seconds after its first frame, in which every window is
# opened twice ("first", then "later" once it has been closed). Prints one line a measurement:
# "ROW first|later MS", where ROW is menu, list, editor, settings, colour, help or about. The
# time runs from just before xdotool is started to send the input, so it includes xdotool's own
# start (a few milliseconds).
set -euo pipefail
rounds=${1:?usage: bench/window-latency.sh ROUNDS}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/harness.sh"
source "$root/tests/e2e/tray_lib.sh"

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

e2e_start_desktop

# Every map on the screen, as the time (ms) at which xev told of it, one a line.
maps=$E2E_TMP/maps
: >"$maps"
stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
    [[ $line == MapNotify* ]] && now_ms
done >>"$maps" &

# map_after T0: the delay from T0 to the first map at or after it.
map_after()
{
    local t0=$1 t deadline=$((SECONDS + 15))
    while ((SECONDS < deadline)); do
        while read -r t; do
            ((t >= t0)) && { echo $((t - t0)); return 0; }
        done <"$maps"
        sleep 0.02
    done
    return 1
}

# record ROW WHEN T0: prints the measurement that began at T0.
record()
{
    local ms
    ms=$(map_after "$3") || e2e_fail "$1 ($2): nothing mapped within 15 s"
    echo "$1 $2 $ms"
}

# window NAME: the program's visible window of that title, waited for.
window()
{
    e2e_wait_window 10 --pid "$E2E_APP_PID" --name "^$1\$" || e2e_fail "no window $1"
}

# close_window NAME: closes it as its window manager's close button does, and waits until it
# has gone.
close_window()
{
    e2e_close_window "$(window "$1")"
    e2e_wait_until 10 eval "[[ -z \$(e2e_find_windows --pid $E2E_APP_PID --name '^$1\$') ]]" ||
        e2e_fail "$1 did not close"
}

# open_menu: the clock's menu at its middle (the right button's release), left open.
open_menu()
{
    xdotool mousemove 248 248 mousedown 3
    sleep 0.1
    local t0
    t0=$(now_ms)
    xdotool mouseup 3
    menu=$(menu_wait 10) || e2e_fail "no menu"
    T0=$t0
}

# from_menu ROW WHEN KEYS...|CAPTION: opens the menu, then chooses an item, by the keys given
# (for the items in submenus) or by a click on the caption; measures from the last key or the
# click to the map of the window that comes.
from_menu()
{
    local row=$1 when=$2 t0
    shift 2
    open_menu
    sleep 0.3
    if (($# > 1)); then
        xdotool key "${@:1:$#-1}"
        sleep 0.3
        t0=$(now_ms)
        xdotool key "${*: -1}"
    else
        menu_point "$menu" "$1"
        sleep 0.3
        t0=$(now_ms)
        xdotool click 1
    fi
    record "$row" "$when" "$t0"
}

for ((round = 1; round <= rounds; round++)); do
    e2e_write_settings <<'INI'
[Settings]
frmleft=3000
frmtop=3000
EnableHealthHelp=False
INI
    e2e_start_app
    e2e_wait_clock >/dev/null
    sleep 2

    for when in first later; do
        open_menu
        record menu "$when" "$T0"
        xdotool key Escape
        menu_wait_closed 10 || e2e_fail "the menu stayed"
        sleep 0.3
    done

    for when in first later; do
        # 移动, 置顶, 提醒: its submenu's first item, 定制提醒.
        from_menu list "$when" Down Down Down Right Return
        window 闹钟 >/dev/null
        sleep 0.5
        if [[ $when == first ]]; then
            # "添加 " at (6, 28), 57 x 25.
            list_window=$(window 闹钟)
            e2e_geometry "$list_window"
            xdotool mousemove $((E2E_X + 34)) $((E2E_Y + 40))
            for editor_when in first later; do
                t0=$(now_ms)
                xdotool click 1
                record editor "$editor_when" "$t0"
                sleep 0.3
                close_window Form1
                sleep 0.3
            done
        fi
        close_window 闹钟
        sleep 0.3
    done

    for when in first later; do
        # 设置's submenu: 时钟设置, then 颜色选择.
        from_menu settings "$when" Down Down Down Down Right Return
        sleep 0.3
        close_window 时钟设置
        from_menu colour "$when" Down Down Down Down Right Down Return
        sleep 0.3
        close_window 颜色选择
        from_menu help "$when" 帮助
        sleep 0.3
        close_window 帮助
        from_menu about "$when" 关于
        sleep 0.3
        close_window '关于 Dialora'
        sleep 0.3
    done

    _e2e_kill "$E2E_APP_PID" 10
    e2e_wait_exit "$E2E_APP_PID" 10 || e2e_fail "the clock did not end"
done
