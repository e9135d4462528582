#!/usr/bin/env bash
# What the menu starts outside the program, shown by fakes that come first on PATH: the
# desktop's date-and-time tool, and through xdg-open the maker's two web pages.
#   menu_launch.sh HOME ANSWERS   the program was built with these addresses: each item opens
#                                 its page
#   menu_launch.sh                built without addresses: both items are disabled
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/tray_lib.sh"
home=${1:-}
answers=${2:-}

e2e_start_desktop
mkdir -p "$E2E_TMP/bin"
log=$E2E_TMP/started.log
: >"$log"
for fake in gnome-control-center xdg-open; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$fake" "$log" >"$E2E_TMP/bin/$fake"
    chmod +x "$E2E_TMP/bin/$fake"
done
export PATH=$E2E_TMP/bin:$PATH
# Qt asks these first for a browser.
unset BROWSER DEFAULT_BROWSER
e2e_start_app
clock=$(e2e_wait_clock)
e2e_wait_position "$clock" 0 0 || e2e_fail "clock at $E2E_X,$E2E_Y"

logged() { grep -qxF "$1" "$log"; }
open_menu()
{
    xdotool mousemove 48 48 click 3
    menu=$(menu_wait 10) || e2e_fail "no menu"
}

# 设置 > 修改系统时间: the fourth item that can be chosen, then the third of its submenu.
open_menu
xdotool key Down Down Down Down Right Down Down Return
e2e_wait_until 10 logged "gnome-control-center datetime" ||
    e2e_fail "the date-and-time tool was not started: $(cat "$log")"

if [[ -n $home ]]; then
    open_menu
    menu_click "$menu" 我们的网站
    e2e_wait_until 10 logged "xdg-open $home/?us" || e2e_fail "home page not opened: $(cat "$log")"
    open_menu
    menu_click "$menu" 建站解答
    e2e_wait_until 10 logged "xdg-open $answers/" ||
        e2e_fail "answers page not opened: $(cat "$log")"
else
    open_menu
    menu_click "$menu" 我们的网站
    menu_click "$menu" 建站解答
    # Nothing is to happen: the sleep is the time in which the menu would close or a page open.
    sleep 2
    [[ -n $(menu_windows) ]] || e2e_fail "a click on a disabled item closed the menu"
    ! grep -q xdg-open "$log" || e2e_fail "a page opened without an address: $(cat "$log")"
    xdotool key Escape
fi
[[ $(wc -l <"$log") == $((${home:+2} + 1)) ]] || e2e_fail "more was started: $(cat "$log")"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "started: $(tr '\n' ';' <"$log")"
