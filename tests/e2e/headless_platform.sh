#!/usr/bin/env bash
# On a platform without a window manager to ask (Qt's offscreen or minimal one, as a native
# Wayland session is for placement), the program starts, keeps running and ends cleanly on a
# close request, with its settings saved.
# Usage: headless_platform.sh offscreen|minimal
set -euo pipefail
source "$(dirname "$0")/harness.sh"
platform=${1:?usage: $0 offscreen|minimal}
e2e_start_desktop
export QT_QPA_PLATFORM=$platform

e2e_start_app
# Nothing here shows that the program has started, and the test is that it keeps running: the
# sleep is the time in which it would end.
sleep 3
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended on the $platform platform"
kill -TERM "$E2E_APP_PID"
e2e_wait_exit "$E2E_APP_PID" 15 || e2e_fail "still running 15 s after SIGTERM"
e2e_wait_app
status=$E2E_APP_STATUS
E2E_APP_PID=""
((status == 0)) || e2e_fail "the program ended with status $status"
[[ $(e2e_ini_get Settings HowTM || true) == 255 ]] || e2e_fail "the settings were not saved"
echo "$platform platform: ok"
