#!/usr/bin/env bash
# TOLVANE_LANGUAGE=zh_CN on an English desktop (LANG=en_US.UTF-8) keeps the Chinese texts: --help
# answers in Chinese, and a double-click on the clock opens the alarm list "闹钟".
set -euo pipefail
source "$(dirname "$0")/harness.sh"

e2e_start_desktop
# The program's language only: the test's own tools keep the harness's locale, which this machine
# surely has.
usage=$(LANG=en_US.UTF-8 TOLVANE_LANGUAGE=zh_CN "$TOLVANE_BIN" --help)
[[ $usage == '用法：tolvane [选项]'* ]] || e2e_fail "--help answered: $usage"

LANG=en_US.UTF-8 TOLVANE_LANGUAGE=zh_CN e2e_start_app
clock=$(e2e_wait_clock)
e2e_geometry "$clock"
xdotool mousemove $((E2E_X + 48)) $((E2E_Y + 70)) click --repeat 2 --delay 120 1
# Titles as the program gives them (_NET_WM_NAME): where the English locale is not installed, the
# program's WM_NAME, which a search by name reads, is not UTF-8.
titles() { e2e_find_windows --pid "$E2E_APP_PID" | xargs -r -n1 xdotool getwindowname; }
e2e_wait_until 10 eval 'titles | grep -x 闹钟 >/dev/null' || e2e_fail "no alarm list '闹钟'; windows: $(titles)"
e2e_log "Chinese under an English locale"
