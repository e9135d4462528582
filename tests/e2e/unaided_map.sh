#!/usr/bin/env bash
# The clock shows at every start with nothing else happening on the desktop: no pointer moves,
# no other client, no other window of the program, nothing that would wake a window manager that
# holds a map request back.
#   repeat       20 starts in a row, each ended before the next; each clock shows within 3 s.
#   wm-starting  the clock is started while openbox is still starting (held between taking over
#                the screen and serving events); it shows within 3 s of openbox being ready.
set -euo pipefail
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
mode=${1:?repeat or wm-starting}

# wait_clock_shown SECONDS: the clock window of E2E_APP_PID is mapped within SECONDS.
wait_clock_shown()
{
    e2e_wait_window "$1" --pid "$E2E_APP_PID" --name '^Tolvane$' --class '^tolvane$' >/dev/null
}

# end_app: the program ends as at a logout (SIGTERM: it fades out and ends).
end_app()
{
    kill -TERM "$E2E_APP_PID"
    e2e_wait_exit "$E2E_APP_PID" 15 || e2e_fail "the program did not end after SIGTERM"
    e2e_wait_app
}

e2e_start_desktop
# No health alert either: its window would be such an unrelated event.
printf '[Settings]\nEnableHealthHelp=False\n' | e2e_write_settings

case $mode in
repeat)
    for start in $(seq 1 20); do
        e2e_start_app
        wait_clock_shown 3 || e2e_fail "start $start: no clock within 3 s"
        end_app
    done
    ;;
wm-starting)
    # openbox is started again and stopped as soon as it has taken over the screen (it names
    # itself in _OPENBOX_PID), before it has finished starting. A start that came too late for
    # that is tried again.
    e2e_start_app
    wait_clock_shown 3 || e2e_fail "no clock on the running desktop"
    end_app
    # The notification area goes too: being taken over by the new openbox, it answers with
    # requests of its own, which would wake openbox.
    _e2e_kill "$E2E_TRAY_PID"
    held=0
    for attempt in 1 2 3 4 5; do
        _e2e_kill "$E2E_WM_PID"
        xprop -root -remove _OPENBOX_PID
        _e2e_launch_wm
        deadline=$((SECONDS + 15))
        until [[ $(xprop -root _OPENBOX_PID 2>/dev/null) == *" = $E2E_WM_PID" ]]; do
            ((SECONDS < deadline)) || e2e_fail "openbox did not start again"
            sleep 0.01
        done
        kill -STOP "$E2E_WM_PID"
        if [[ ! -e $E2E_TMP/openbox.ready ]]; then
            held=1
            break
        fi
        kill -CONT "$E2E_WM_PID"
        e2e_log "openbox was ready before it could be held (attempt $attempt)"
    done
    ((held)) || e2e_fail "openbox could not be held during its start"

    e2e_start_app
    # The program creates its clock window and asks for the map while openbox stands still.
    has_clock() { [[ -n $(xdotool search --pid "$E2E_APP_PID" --name '^Tolvane$' 2>/dev/null) ]]; }
    e2e_wait_until 10 has_clock || e2e_fail "the program made no clock window"
    # Its map request waits unseen in the server while openbox stands still: nothing tells when
    # it has been sent, so the program is given a second for it.
    sleep 1
    kill -CONT "$E2E_WM_PID"
    e2e_wait_until 15 _e2e_wm_ready || e2e_fail "openbox did not finish starting"
    wait_clock_shown 3 || e2e_fail "no clock within 3 s of openbox being ready"
    ;;
*)
    e2e_fail "unknown mode $mode"
    ;;
esac
e2e_log "passed"
