#!/usr/bin/env bash
# A lock file that cannot be written, as in a full runtime folder, is no sign of another copy:
# the clock starts with no message, says on stderr why it runs unchecked, and leaves no lock file
# behind.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

# With a file size limit of 0 every write into a file fails, as on a full tmpfs; SIGXFSZ, ignored,
# makes that an error instead of the program's end. Its stderr goes to a pipe, which the limit
# does not touch.
(trap '' XFSZ && ulimit -f 0 && cd "$E2E_TMP" && exec setsid "$TOLVANE_BIN") \
    2> >(exec cat >"$E2E_TMP/stderr.txt") >/dev/null &
launched=$!
e2e_wait_until 10 _e2e_find_program "$launched" || e2e_fail "the program did not start"
E2E_APP_PID=$E2E_PROGRAM_PID

# The message of a second copy would come before any clock and end the program.
e2e_wait_clock >/dev/null
[[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$') ]] ||
    e2e_fail "a message box shows: the program took the unwritable lock for another copy"
said() { grep -q 'tolvane.lock.*starting without the check for another copy' "$E2E_TMP/stderr.txt"; }
e2e_wait_until 5 said || e2e_fail "nothing on stderr: $(cat "$E2E_TMP/stderr.txt")"
[[ ! -e $XDG_RUNTIME_DIR/tolvane.lock ]] || e2e_fail "a lock file was left behind"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "unwritable lock: started anyway, said so on stderr"
