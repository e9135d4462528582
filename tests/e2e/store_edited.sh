#!/usr/bin/env bash
# The store edited by hand while the clock runs: alarms added to the file then are kept by the
# alarm list's save (beside the one added through the editor) and by the exit save.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/alarm_lib.sh"
e2e_start_desktop

store=$(e2e_settings_file)
printf '[Settings]\nHowTM=200\n[Alarms]\n1=06:00!first\n' | e2e_write_settings
e2e_start_app '2026-12-14 07:04:20'
clock=$(e2e_wait_clock)

printf '2=06:30!by hand\n' >>"$store"
open_alarm_list
# While the list is open, after it read the alarms.
printf '3=06:45!by hand, list open\n' >>"$store"
add_alarm '9:30' 'from the list'
wait_editor_closed 10 || e2e_fail "Enter did not close the editor"
expected=$'06:00!first\n06:30!by hand\n06:45!by hand, list open\n09:30!from the list'
_alarms_are() { [[ $(stored_alarms) == "$1" ]]; }
e2e_wait_until 5 _alarms_are "$expected" ||
    e2e_fail "the list's save stored: $(stored_alarms | paste -sd '|')"

printf '5=10:00!by hand, before the end\n' >>"$store"
kill -TERM "$E2E_APP_PID"
e2e_wait_exit "$E2E_APP_PID" 10 || e2e_fail "still running 10 s after SIGTERM"
e2e_ini_get Settings frmleft >/dev/null || e2e_fail "no exit save: $(cat "$store")"
[[ $(e2e_ini_get Settings HowTM) == 200 ]] || e2e_fail "HowTM changed: $(cat "$store")"
# Number 5 followed 4, so the hand-added alarm is part of the list.
_alarms_are "$expected"$'\n10:00!by hand, before the end' ||
    e2e_fail "the exit save left: $(stored_alarms | paste -sd '|')"
e2e_log "hand-made alarms survived the list's save and the exit save"
