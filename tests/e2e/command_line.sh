#!/usr/bin/env bash
# --help and --version print and end at once, without a display, the second-copy message or the
# settings store; an unknown option prints the usage to standard error and ends with status 2.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

# run ARGS...: the program without a display; sets OUT, ERR and STATUS.
run()
{
    STATUS=0
    env -u DISPLAY timeout 20 "$TOLVANE_BIN" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || STATUS=$?
    OUT=$(cat "$E2E_TMP/out")
    ERR=$(cat "$E2E_TMP/err")
}

version=$(awk '/^project\(/ { for (i = 1; i <= NF; i++) if ($i == "VERSION") print $(i + 1) }' \
    "$E2E_ROOT/CMakeLists.txt")
run --version
[[ $STATUS == 0 && $OUT == "tolvane $version" && -z $ERR ]] ||
    e2e_fail "--version: status $STATUS, out '$OUT', err '$ERR'"
run -h
[[ $STATUS == 0 && $OUT == 用法：tolvane* && -z $ERR ]] ||
    e2e_fail "-h: status $STATUS, out '$OUT', err '$ERR'"
run --frobnicate
[[ $STATUS == 2 && -z $OUT && $ERR == *frobnicate*用法：tolvane* ]] ||
    e2e_fail "--frobnicate: status $STATUS, out '$OUT', err '$ERR'"
[[ ! -e $(e2e_settings_file) ]] || e2e_fail "the settings store was written"
[[ -z $(ls -A "$XDG_RUNTIME_DIR" | grep -v '^bus$' || true) ]] ||
    e2e_fail "files left in the runtime folder: $(ls -A "$XDG_RUNTIME_DIR")"

# With a copy running, --help still answers, with no message box of a second copy.
e2e_start_app
e2e_wait_clock >/dev/null
STATUS=0
timeout 20 "$TOLVANE_BIN" --help >"$E2E_TMP/out" 2>&1 || STATUS=$?
[[ $STATUS == 0 && $(head -n1 "$E2E_TMP/out") == 用法：tolvane* ]] ||
    e2e_fail "--help beside a running copy: status $STATUS, $(cat "$E2E_TMP/out")"
kill -0 "$E2E_APP_PID" || e2e_fail "the running copy ended"
echo "command line: ok"
