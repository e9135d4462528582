#!/usr/bin/env bash
# A weekday alarm does not ring on a Saturday, also where it is still Friday in UTC: the clock
# starts at Saturday 07:05:50 local time, eight hours ahead of UTC (Friday 23:05:50), in the
# minute of an alarm on Monday to Friday; a daily alarm at 07:06 shows that the alarms are
# checked.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

e2e_write_settings <<'INI'
[Alarms]
1=07:05!工作日
2=07:06!每天
[AlarmProperties]
1=days=mon-fri!07:05!工作日
INI
started=$SECONDS
TZ=TVL-8 e2e_start_app '2026-12-19 07:05:50'
e2e_wait_clock >/dev/null
# The alarm check runs in the tick before the clock first shows, so an alarm of the starting
# minute would be open now (checked only while surely still 07:05).
if ((SECONDS - started < 8)); then
    [[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$') ]] ||
        e2e_fail "the weekday alarm rang on a Saturday"
else
    e2e_log "the machine was too slow to look within 07:05"
fi
e2e_wait_window $((started + 25 - SECONDS)) --pid "$E2E_APP_PID" --name '^提示$' >/dev/null ||
    e2e_fail "the daily alarm did not ring at 07:06"
e2e_log "a weekday alarm is quiet on Saturday"
