#!/usr/bin/env bash
# The alarm commands. With no clock running, --add-alarm, --list-alarms and --remove-alarm edit
# the store themselves, without a display; bad input ends with status 2 and stores nothing. With
# the clock running (on a clock started at 07:03:50) the commands reach it over the session bus:
# an alarm added for 07:04 rings at 07:04 without a restart, --snooze closes its alert and
# brings it back a minute later (SnoozeMinutes=1), --dismiss closes it.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

# cli ARGS...: the command without a display; sets OUT, ERR and STATUS.
cli()
{
    STATUS=0
    env -u DISPLAY timeout 20 "$TOLVANE_BIN" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || STATUS=$?
    OUT=$(cat "$E2E_TMP/out")
    ERR=$(cat "$E2E_TMP/err")
}
store=$(e2e_settings_file)

# --- No clock running: the store file itself.
cli --add-alarm 7:30 --days mon-fri 起床 了
[[ $STATUS == 0 && -z $ERR ]] || e2e_fail "add without a clock: status $STATUS, err '$ERR'"
[[ $(e2e_ini_get Alarms 1) == '07:30!起床 了' ]] || e2e_fail "not stored: $(cat "$store")"
[[ $(e2e_ini_get AlarmProperties 1) == 'days=mon,tue,wed,thu,fri!07:30!起床 了' ]] ||
    e2e_fail "days not stored: $(cat "$store")"
cli --add-alarm 07:30 --days sat,sun 周末
[[ $STATUS == 0 ]] || e2e_fail "a weekend alarm beside the weekday one: status $STATUS, '$ERR'"
cli --add-alarm 07:30 每天
[[ $STATUS == 1 && $ERR == *这个时间已经设置过闹钟了* ]] ||
    e2e_fail "a daily alarm at a taken time: status $STATUS, err '$ERR'"
before=$(md5sum <"$store")
for bad in "--add-alarm 7:60 x" "--add-alarm 08:00 --days someday x" "--add-alarm 08:00" \
    "--add-alarm 08:00 --days 2001-01-01 x" "--add-alarm 08:00 --sound $E2E_TMP/none.wav x" \
    "--remove-alarm noon" "--list-alarms --snooze" "--days mon x"; do
    # shellcheck disable=SC2086 # the words are the arguments
    cli $bad
    [[ $STATUS == 2 && -n $ERR && -z $OUT ]] || e2e_fail "'$bad': status $STATUS, err '$ERR'"
done
[[ $(md5sum <"$store") == "$before" ]] || e2e_fail "bad input changed the store"
cli --list-alarms
expected=$(printf '07:30\tmon,tue,wed,thu,fri\ton\t-\t-\t起床 了\n07:30\tsat,sun\ton\t-\t-\t周末')
[[ $STATUS == 0 && $OUT == "$expected" ]] || e2e_fail "list: status $STATUS, '$OUT'"
cli --snooze
[[ $STATUS == 1 && -n $ERR ]] || e2e_fail "--snooze without a clock: status $STATUS"
cli --remove-alarm 07:30
[[ $STATUS == 0 && -z $(e2e_ini_get Alarms 1 || true) ]] || e2e_fail "not removed: $(cat "$store")"

# --- A running clock.
e2e_write_settings <<'INI'
[Settings]
SnoozeMinutes=1
INI
e2e_start_app '2026-12-14 07:03:50'
clock=$(e2e_wait_clock)
bus_ready() { env -u DISPLAY timeout 10 "$TOLVANE_BIN" --list-alarms >/dev/null 2>&1 &&
    gdbus call --session --dest org.tolvane.Tolvane --object-path /org/tolvane/Tolvane \
        --method org.tolvane.Tolvane.Alarms.ListAlarms >/dev/null 2>&1; }
e2e_wait_until 20 bus_ready || e2e_fail "the clock's alarm service is not on the bus"
cli --add-alarm 07:04 --days mon-fri 会议
[[ $STATUS == 0 ]] || e2e_fail "add to the running clock: status $STATUS, err '$ERR'"
[[ $(e2e_ini_get Alarms 1) == '07:04!会议' ]] || e2e_fail "the running clock did not store it"

alerts() { e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'; }
no_alert() { [[ -z $(alerts) ]]; }
# Only the running clock's own table makes it ring: the file alone is read at start.
e2e_wait_window 45 --pid "$E2E_APP_PID" --name '^提示$' >/dev/null ||
    e2e_fail "the alarm added to the running clock did not ring at 07:04"
cli --snooze
[[ $STATUS == 0 ]] || e2e_fail "--snooze: status $STATUS, err '$ERR'"
e2e_wait_until 5 no_alert || e2e_fail "--snooze left the alert open"
cli --list-alarms
[[ $OUT == $'07:04\tmon,tue,wed,thu,fri\ton\t2026-12-14T07:05\t-\t会议' ]] ||
    e2e_fail "the snooze is not listed: '$OUT'"
e2e_wait_window 75 --pid "$E2E_APP_PID" --name '^提示$' >/dev/null ||
    e2e_fail "the snoozed alarm did not come back at 07:05"
cli --dismiss
[[ $STATUS == 0 ]] || e2e_fail "--dismiss: status $STATUS, err '$ERR'"
e2e_wait_until 5 no_alert || e2e_fail "--dismiss left the alert open"
cli --dismiss
[[ $STATUS == 1 ]] || e2e_fail "--dismiss with nothing ringing: status $STATUS"
cli --remove-alarm 07:04
[[ $STATUS == 0 && -z $(e2e_ini_get Alarms 1 || true) ]] || e2e_fail "not removed from the clock"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "alarm commands: ok"
