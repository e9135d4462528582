#!/usr/bin/env bash
# The Orca screen reader speaks an alert with no action of the person (argument: alarm or health).
# Orca runs on the test's accessibility bus (its speech read from its debug log, where it writes
# each utterance before it goes to the speech server), the person works in another program's
# window (xmessage), and at 23:00 an alarm stored for then, or the night's health alert, comes:
# Orca says "alert" with the alert's caption, then its message and the button the keyboard is on;
# for the health alert also the wizard's two lines, as notifications.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
kind=${1:?alarm or health}
# The night rule speaks at 23:00 on a system up for an hour; where the uptime cannot be set, the
# uptime rule may take the hour instead, with its own message.
E2E_UPTIME=3600
e2e_uptime_settable || e2e_log "the uptime cannot be set here: either health message counts"
E2E_ACCESSIBILITY=1
e2e_start_desktop

/usr/bin/python3 -c 'import orca.orca' 2>/dev/null || e2e_fail "no orca (scripts/lib.sh installs it)"

# Orca started from its module rather than by its command, which refuses to run beside another
# Orca of the same user anywhere on the machine and, told to replace it, kills it: tests and
# people share the machine. It speaks into its log only: with no speech server to wait for, it
# never stalls on one (a speech dispatcher without a voice holds every interruption of speech).
speech=$E2E_TMP/orca.debug
/usr/bin/python3 - "$speech" >"$E2E_TMP/orca.log" 2>&1 <<'PY' &
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)  # each line as it is said

from orca import orca, speech  # noqa: E402

speech.init = lambda: None
manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
PY
# spoke REGEX: Orca said an utterance that matches (as it logs it, between quotes; it may end the
# utterance with a full stop).
spoke() { grep -a -q -P "SPEECH OUTPUT: '$1\.?'" "$speech" 2>/dev/null; }
e2e_wait_until 60 spoke 'Screen reader on\.' ||
    e2e_fail "Orca did not start: $(tail -n 20 "$E2E_TMP/orca.log")"

if [[ $kind == alarm ]]; then
    e2e_write_settings <<'INI'
[Settings]
EnableHealthHelp=False
[Alarms]
1=23:00!该喝水了
INI
    expected=('alert 23:00的闹钟' '该喝水了' '确定 push button')
else
    e2e_write_settings <<'INI'
[Settings]
EnableHealthHelp=True
INI
    expected=('alert 该休息了~' '(现在是23点了,您该休息了,不要影响明天的学习或工作哦!|您的电脑已经连续工作[0-9]+小时了)'
        '确定 push button' 'notification 那确实！' 'notification 快去休息吧!')
fi
xmessage -title another-program -geometry 400x200+700+500 'another program' >/dev/null 2>&1 &
other=$(e2e_wait_window 20 --name '^another-program$') || e2e_fail "the other program's window did not show"
started=$SECONDS
e2e_start_app '2026-12-14 22:59:50'
e2e_wait_clock >/dev/null
e2e_geometry "$other"
xdotool mousemove $((E2E_X + E2E_W / 2)) $((E2E_Y + 20)) click 1
e2e_wait_active "$other" || e2e_fail "the other program's window did not take the focus"

# 22:59:50 plus ten seconds, a tick of the timers, and slack for a loaded machine and for Orca,
# which speaks from a queue of its own.
for utterance in "${expected[@]}"; do
    e2e_wait_until $((started + 60 - SECONDS)) spoke "$utterance" ||
        e2e_fail "Orca did not say '$utterance'; it said: $(grep -a 'SPEECH OUTPUT' "$speech")"
done
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "Orca said: $(grep -a -o -P "SPEECH OUTPUT: '\K[^']*" "$speech" | tr '\n' '|')"
