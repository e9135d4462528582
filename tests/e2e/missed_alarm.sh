#!/usr/bin/env bash
# An alarm at 07:05 on a wall clock that the test moves while the program runs, as a sleeping
# laptop or a change of the system time does. From 07:03 to 07:07: the usual alert "07:05的闹钟".
# The next day from 07:03 to 07:30: one alert "07:05的闹钟(已错过)". Once it is closed, the clock
# set back to 07:03 and run on past 07:05 raises nothing.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

e2e_write_settings <<'INI'
[Alarms]
1=07:05!起床
INI

alerts() { e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$'; }
no_alert() { [[ -z $(alerts) ]]; }
# The right end of the caption's ink in the alert's header strip, in pixels from the alert's
# left edge; the strip runs from the left edge to the close symbol at 211.
caption_end()
{
    local shot=$E2E_TMP/alert.png box
    e2e_geometry "$1"
    e2e_screenshot "$shot"
    box=$(convert "$shot" -crop "200x18+$((E2E_X + 2))+$((E2E_Y + 3))" +repage -colorspace gray \
        -threshold 50% -format '%@' info:)
    [[ $box =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+ ]] || e2e_fail "no caption in the alert's header ($box)"
    echo $((2 + BASH_REMATCH[2] + BASH_REMATCH[1]))
}
# The OK button sits at (82, 112), 71 x 23, inside the alert.
close_alert()
{
    e2e_geometry "$1"
    xdotool mousemove $((E2E_X + 82 + 35)) $((E2E_Y + 112 + 11)) click 1
    e2e_wait_until 5 no_alert || e2e_fail "the OK button did not close the alert"
}
# Waits until the program has ticked on the time the test has just set: of two repaints of the
# face, the second comes from a tick that began after the first was on the screen, so after the
# clock was set. Each tick checks the alarms before it moves the hands.
ticked_on() { e2e_wait_repaint "$clock" && e2e_wait_repaint "$clock"; }
# Waits for the alert and checks that there is one window only, also a moment later (the sleep
# is the time in which a second one would show).
one_alert()
{
    local alert
    alert=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^提示$') || e2e_fail "no alert: $1"
    sleep 2
    [[ $(alerts | wc -l) == 1 ]] || e2e_fail "more than one alert window: $1"
    echo "$alert"
}

e2e_start_app_with_clock_file '2026-12-14 07:03:00'
clock=$(e2e_wait_clock)
ticked_on || e2e_fail "the clock does not tick"
no_alert || e2e_fail "an alert showed at 07:03"

e2e_set_clock '2026-12-14 07:07:00'
alert=$(one_alert "07:03 to 07:07")
on_time_end=$(caption_end "$alert")
close_alert "$alert"

# The next day the machine sleeps from 07:03 to 07:30.
e2e_set_clock '2026-12-15 07:03:00'
ticked_on || e2e_fail "the clock does not tick"
no_alert || e2e_fail "an alert showed at 07:03 the next day"
e2e_set_clock '2026-12-15 07:30:00'
alert=$(one_alert "07:03 to 07:30")
missed_end=$(caption_end "$alert")
# "(已错过)" is two parentheses and three characters wider.
((missed_end >= on_time_end + 35)) ||
    e2e_fail "the caption ends at $missed_end px, the on-time caption at $on_time_end: no (已错过) mark"
close_alert "$alert"

# Set back to 07:03, then run on past 07:05: the alarm was answered that day.
e2e_set_clock '2026-12-15 07:03:00'
ticked_on || e2e_fail "the clock does not tick"
e2e_set_clock '2026-12-15 07:04:57'
# The sleep is the test: the clock runs on to 07:05:05, and nothing is to show.
sleep 8
no_alert || e2e_fail "the answered alarm came back after the clock was set back"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "caption ends: on time $on_time_end px, missed $missed_end px"
