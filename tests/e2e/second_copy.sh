#!/usr/bin/env bash
# A second copy shows "程序已经在运行了" titled "提示", ends once it is answered, and leaves the
# first copy and the stored settings as they were.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

printf '[Settings]\nfrmleft=1500\nfrmtop=3000\n' | e2e_write_settings
e2e_start_app
wid=$(e2e_wait_clock)
e2e_wait_position "$wid" 100 200 || e2e_fail "the first copy is at $E2E_X,$E2E_Y, not 100,200"
e2e_wait_opacity "$wid" 254 || e2e_fail "the first copy's fade-in did not finish"
e2e_geometry "$wid"
before="$E2E_X,$E2E_Y ${E2E_W}x$E2E_H"
settings_before=$(cat "$(e2e_settings_file)")
ls -lR --time-style=full-iso "$XDG_CONFIG_HOME" >"$E2E_TMP/config-before.txt"

e2e_start_second_app
second=$E2E_SECOND_PID
box=$(e2e_wait_window 20 --pid "$second" --name '^提示$') ||
    e2e_fail "the second copy shows no window titled 提示"
# The box carries the message; its text is drawn, so check the copy is still waiting on it,
# also a moment later: the sleep gives it the time to end, which it must not use.
sleep 0.5
kill -0 "$second" 2>/dev/null || e2e_fail "the second copy ended before its message was answered"
[[ -z $(e2e_find_windows --pid "$second" --name '^Tolvane$') ]] ||
    e2e_fail "the second copy shows a clock"

e2e_answer_and_wait_exit "$box" "$second" 10 ||
    e2e_fail "the second copy still runs after its message was answered"
wait "$second" 2>/dev/null || true
E2E_SECOND_PID=""

kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the first copy ended"
[[ $(e2e_wait_clock 5) == "$wid" ]] || e2e_fail "the first copy's clock window changed"
e2e_geometry "$wid"
[[ "$E2E_X,$E2E_Y ${E2E_W}x$E2E_H" == "$before" ]] ||
    e2e_fail "the first clock moved from $before to $E2E_X,$E2E_Y ${E2E_W}x$E2E_H"
[[ $(cat "$(e2e_settings_file)") == "$settings_before" ]] || e2e_fail "the settings changed"
ls -lR --time-style=full-iso "$XDG_CONFIG_HOME" >"$E2E_TMP/config-after.txt"
diff -u "$E2E_TMP/config-before.txt" "$E2E_TMP/config-after.txt" >&2 ||
    e2e_fail "the second copy wrote into the config folder"
echo "second copy: ok"
