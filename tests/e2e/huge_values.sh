#!/usr/bin/env bash
# A hand-edited store with a megabyte in the picture path, the sound path and an alarm's message:
# the clock starts, the alarm's alert shows, the alarm list opens and closes (storing its rows),
# a close request ends the program, and the store still holds all three values whole.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

big=$(head -c 1048576 /dev/zero | tr '\0' 'a')
printf '[Settings]\nBkPic=/tmp/%s\nSoundFile=/tmp/%s.wav\n[Alarms]\n1=07:05!%s\n' \
    "$big" "$big" "$big" | e2e_write_settings

e2e_start_app '2026-12-14 07:04:58'
clock=$(e2e_wait_clock 30)
alert=$(e2e_wait_window 30 --pid "$E2E_APP_PID" --name '^提示$') || e2e_fail "no alert at 07:05"

e2e_geometry "$clock"
xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click --repeat 2 --delay 120 1
list=$(e2e_wait_window 30 --pid "$E2E_APP_PID" --name '^闹钟$') || e2e_fail "no alarm list"
list_gone() { [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^闹钟$') ]]; }
e2e_close_window "$list"
e2e_wait_until 30 list_gone || e2e_fail "the alarm list did not close"
e2e_close_window "$alert"

e2e_close_window "$clock"
e2e_wait_exit "$E2E_APP_PID" 30 || e2e_fail "the program did not end after a close request"
[[ $(e2e_ini_get Settings BkPic) == "/tmp/$big" ]] || e2e_fail "BkPic was not kept whole"
[[ $(e2e_ini_get Settings SoundFile) == "/tmp/$big.wav" ]] || e2e_fail "SoundFile was not kept whole"
[[ $(e2e_ini_get Alarms 1) == "07:05!$big" ]] || e2e_fail "the alarm's message was not kept whole"
e2e_log "a megabyte in three values: started, alerted, listed, ended, kept"
