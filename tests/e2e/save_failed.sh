#!/usr/bin/env bash
# A save that fails is said: with the config folder read-only, an alarm added through the
# editor stays in the list and one message box titled 提示 says where the settings could not be
# saved and why; the next failing save says nothing more. Once the folder can be written again,
# the next save stores every alarm the program holds, and a later failure is told again.
set -euo pipefail
# Root writes into a read-only folder all the same: the test runs without that power.
if ((EUID == 0)) && [[ -z ${E2E_WITHOUT_DAC:-} ]]; then
    drop=(setpriv --bounding-set=-dac_override,-dac_read_search --)
    "${drop[@]}" true 2>/dev/null || { echo "cannot drop root's file access override"; exit 77; }
    E2E_WITHOUT_DAC=1 exec "${drop[@]}" "$BASH" "$0" "$@"
fi
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_start_desktop

store=$(e2e_settings_file)
folder=$(dirname "$store")
mkdir -p "$folder"
chmod 555 "$folder"
e2e_start_app '2026-12-14 07:04:20'
clock=$(e2e_wait_clock)
message="无法保存设置到 $store：没有写入权限"

_boxes() { e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'; }
_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
# Presses Return in the box until it is gone; a press that comes while the box is being
# activated can be lost.
answer()
{
    local i
    for ((i = 0; i < 10; i++)); do
        _gone "$1" && return 0
        xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
        xdotool key --clearmodifiers Return
        e2e_wait_until 2 _gone "$1" && return 0
    done
    return 1
}

open_alarm_list
add_alarm '9:30' 'one'
box=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^提示$') ||
    e2e_fail "no message box when the alarm could not be stored"
grep -qF "$message" "$E2E_TMP/app.log" || e2e_fail "the failure was not told as '$message'"
answer "$box" || e2e_fail "the message box stays after Return"
wait_editor_closed 10 || e2e_fail "the editor did not close"
[[ ! -e $store ]] || e2e_fail "a store appeared in the read-only folder"

add_alarm '9:40' 'two'
wait_editor_closed 10 || e2e_fail "the editor did not close after the second alarm"
# Nothing is to happen: the sleep is the time in which a second box would show.
sleep 2
[[ -z $(_boxes) ]] || e2e_fail "the second failing save was told again"

chmod 755 "$folder"
add_alarm '9:50' 'three'
wait_editor_closed 10 || e2e_fail "the editor did not close after the third alarm"
expected=$'09:30!one\n09:40!two\n09:50!three'
_alarms_are() { [[ $(stored_alarms) == "$1" ]]; }
e2e_wait_until 5 _alarms_are "$expected" ||
    e2e_fail "once writable, the store holds: $(stored_alarms | paste -sd '|')"
[[ -z $(_boxes) ]] || e2e_fail "a message box after a save that worked"

chmod 555 "$folder"
add_alarm '10:00' 'four'
box=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^提示$') || box=""
chmod 755 "$folder" # the teardown removes the folder with the store in it
[[ -n $box ]] || e2e_fail "a failure after a save that worked was not told"
answer "$box" || e2e_fail "the second message box stays after Return"
[[ $(grep -cF "$message" "$E2E_TMP/app.log") == 2 ]] || e2e_fail "not told twice in the log"

kill -TERM "$E2E_APP_PID"
e2e_wait_exit "$E2E_APP_PID" 10 || e2e_fail "still running 10 s after SIGTERM"
_alarms_are "$expected"$'\n10:00!four' ||
    e2e_fail "the exit save left: $(stored_alarms | paste -sd '|')"
e2e_log "failed saves told once per run of failures, and stored once the folder could be written"
