#!/usr/bin/env bash
# Every close request takes the exit path: the settings are saved (HowTM with its value from
# before the fade-out, the clock's place), the clock fades out and the process ends.
# Usage: close_request.sh wm|TERM|INT|HUP|menu   (menu: "退出" in the clock's pop-up menu)
set -euo pipefail
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/tray_lib.sh"
request=${1:?usage: $0 wm|TERM|INT|HUP|menu}
e2e_start_desktop

# Nothing stored: the save writes every setting with its default.
e2e_start_app
wid=$(e2e_wait_clock)
e2e_wait_opacity "$wid" 254 || e2e_fail "the fade-in did not finish"
e2e_wait_position "$wid" 0 0 || e2e_fail "the clock is at $E2E_X,$E2E_Y, not 0,0"
[[ ! -e $(e2e_settings_file) ]] || e2e_fail "settings written before the exit"

# Watch the alpha from before the request: the fade-out counts it down before the end. It takes
# a fraction of a second, so a reader started per sample could miss it on a loaded machine;
# xprop -spy reports every change as it comes.
spy_log=$E2E_TMP/opacity.log
xprop -spy -id "$wid" _NET_WM_WINDOW_OPACITY >"$spy_log" 2>/dev/null &
spy=$!
e2e_wait_until 10 test -s "$spy_log" || e2e_fail "the alpha cannot be watched"
case $request in
wm) e2e_close_window "$wid" ;;
TERM | INT | HUP) kill -s "$request" "$E2E_APP_PID" ;;
menu)
    xdotool mousemove 48 48 click 3
    menu=$(menu_wait 10) || e2e_fail "no menu from the clock"
    # The item runs on the button's release, which comes once the watch below has begun.
    menu_point "$menu" 退出
    xdotool mousedown 1
    (sleep 0.5 && xdotool mouseup 1) &
    ;;
*) e2e_fail "unknown request $request" ;;
esac
e2e_wait_exit "$E2E_APP_PID" 10 || e2e_fail "still running 10 s after the close request"
# The spy ends when the window goes; the last changes may still be on their way.
e2e_wait_exit "$spy" 5 || kill "$spy" 2>/dev/null || true
wait "$spy" 2>/dev/null || true
seen=()
while read -r line; do
    [[ $line =~ =\ *([0-9]+) ]] && seen+=($(((BASH_REMATCH[1] * 255 + 2147483647) / 4294967295)))
done <"$spy_log"
faded=0
prev=255
for level in "${seen[@]}"; do
    ((level <= prev)) || e2e_fail "alpha rose during the fade-out: ${seen[*]}"
    prev=$level
    ((level < 250)) && faded=1
done
((faded)) || e2e_fail "no fade-out seen before the end (alpha levels: ${seen[*]:-none})"
e2e_wait_app
status=$E2E_APP_STATUS
E2E_APP_PID=""
# A signal that killed the process outright would show as 128 + its number.
((status < 128)) || e2e_fail "the process was killed by the signal (status $status)"

f=$(e2e_settings_file)
[[ -f $f ]] || e2e_fail "no settings file after the exit"
grep -qi '^\[Settings\]' "$f" || e2e_fail "no [Settings] section: $(cat "$f")"
check()
{
    local got
    got=$(e2e_ini_get Settings "$1") || e2e_fail "$1 not stored: $(cat "$f")"
    [[ $got == "$2" ]] || e2e_fail "$1=$got stored, expected $2"
}
check HowTM 255
check frmleft 0
check frmtop 0
check ontop True
check canmove True
check AutoRun False
echo "close request $request: ok"
