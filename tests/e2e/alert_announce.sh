#!/usr/bin/env bash
# Screen readers hear the alerts. An alarm stored for 23:00 and health alerts on, the program
# started at 22:59:58: a listener on the accessibility bus, registered as a screen reader
# registers, hears each of the two windows show (object:state-changed:showing, or its window
# being created or activated) as an object of the program with the role of an alert, named by
# its caption and described by its message, the words a screen reader then says.
set -euo pipefail
source "$(dirname "$0")/harness.sh"

# The night rule speaks at 23:00 on a system up for an hour; where the uptime cannot be set,
# the uptime rule may take the hour instead, with its own message.
E2E_UPTIME=3600
e2e_uptime_settable || e2e_log "the uptime cannot be set here: either health message counts"
E2E_ACCESSIBILITY=1
e2e_start_desktop

events=$E2E_TMP/a11y-events.txt
e2e_listen_a11y "$events" object:state-changed:showing window:create window:activate

e2e_write_settings <<'INI'
[Settings]
EnableHealthHelp=True
[Alarms]
1=23:00!该喝水了
INI
started=$SECONDS
e2e_start_app '2026-12-14 22:59:58'
e2e_wait_clock >/dev/null

night='现在是23点了,您该休息了,不要影响明天的学习或工作哦!'
# heard CAPTION MESSAGE-REGEX: an announcement of a shown alert of the program with that name and
# a description that matches.
heard()
{
    local event detail name role description
    while IFS=$'\t' read -r event detail name role _ _ description; do
        [[ $event =~ ^(object:state-changed:showing|window:create|window:activate)$ ]] || continue
        [[ $event != object:state-changed:showing || $detail == 1 ]] || continue
        [[ $role =~ ^(alert|dialog)$ ]] || continue
        [[ $name == "$1" && $description =~ $2 ]] && return 0
    done <"$events"
    return 1
}

# 22:59:58 plus two seconds to 23:00, a tick of each timer, and slack for a loaded machine.
e2e_wait_until $((started + 20 - SECONDS)) heard '23:00的闹钟' '^该喝水了$' ||
    e2e_fail "no alarm alert was announced; heard: $(cat "$events")"
if ((E2E_UPTIME_SET)); then
    health="^${night}\$"
else
    health="^(${night}|您的电脑已经连续工作[0-9]+小时了)\$"
fi
e2e_wait_until $((started + 20 - SECONDS)) heard '该休息了~' "$health" ||
    e2e_fail "no health alert was announced; heard: $(cat "$events")"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "both alerts announced: $(($(wc -l <"$events") - 1)) events of the program heard"
