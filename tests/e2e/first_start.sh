#!/usr/bin/env bash
# First start with nothing stored: a 96 x 96 clock at the top-left corner, above other windows,
# kept out of the taskbar, fading in to the default alpha (255 climbs to 254).
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

[[ ! -e $(e2e_settings_file) ]] || e2e_fail "settings exist before the first start"
e2e_start_app
wid=$(e2e_wait_clock)

e2e_wait_position "$wid" 0 0 || true
[[ "$E2E_X,$E2E_Y ${E2E_W}x$E2E_H" == "0,0 96x96" ]] ||
    e2e_fail "clock at $E2E_X,$E2E_Y size ${E2E_W}x$E2E_H, expected 0,0 96x96"

state=$(e2e_net_wm_state "$wid")
[[ $state == *_NET_WM_STATE_ABOVE* ]] || e2e_fail "not above other windows: $state"
[[ $state != *_NET_WM_STATE_BELOW* ]] || e2e_fail "also below: $state"
[[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || e2e_fail "shown in the taskbar: $state"

e2e_wait_opacity "$wid" 254 ||
    e2e_fail "fade-in ended at alpha $(e2e_opacity "$wid"), expected 254"
# It stays there once the fade-in is over (the sleep is the time in which it would move).
sleep 1
[[ $(e2e_opacity "$wid") == 254 ]] || e2e_fail "alpha moved to $(e2e_opacity "$wid") after the fade-in"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
echo "first start: ok"
