#!/usr/bin/env bash
# FIFOs in place of help.txt, the character file and the background picture hold nothing: the
# clock starts and ticks, and "帮助" says help.txt cannot be read and then
# shows the built-in help, while the clock goes on ticking.
set -euo pipefail
here=$(dirname "$0")
source "$here/harness.sh"
source "$here/tray_lib.sh"

e2e_start_desktop

# A program folder of the test's own: the program with its pictures and sounds, and a FIFO for
# each file it reads, none with a writer.
built=$(dirname "$TOLVANE_BIN")
folder=$E2E_TMP/program
mkdir -p "$folder"
cp "$TOLVANE_BIN" "$folder/tolvane"
cp -r "$built/graph" "$built/sounds" "$folder/"
mkfifo "$folder/help.txt" "$folder/merlin.acs" "$E2E_TMP/picture.bmp"
TOLVANE_BIN=$folder/tolvane
printf '[Settings]\nBkPic=%s\n' "$E2E_TMP/picture.bmp" | e2e_write_settings

# At noon, so that no health alert comes in between.
e2e_start_app '2026-12-14 12:00:00'
clock=$(e2e_wait_clock)
e2e_wait_opacity "$clock" 254 30 || e2e_fail "the fade-in did not finish"
e2e_wait_position "$clock" 0 0 || e2e_fail "clock at $E2E_X,$E2E_Y"

# ticking: the face changes within a few seconds (the second hand moves).
ticking() { e2e_wait_repaint "$clock" 3; }
ticking || e2e_fail "the clock does not tick after the start"

# 帮助 from the clock's menu: the message about help.txt comes first.
xdotool mousemove 48 48 click 3
menu=$(menu_wait 10) || e2e_fail "no menu"
menu_click "$menu" 帮助
box=""
other_window()
{
    local wid
    for wid in $(e2e_find_windows --pid "$E2E_APP_PID" --name '^Tolvane$'); do
        [[ $wid != "$clock" ]] && box=$wid && return 0
    done
    return 1
}
e2e_wait_until 10 other_window || e2e_fail "no message about help.txt"
[[ ${E2E_ARTIFACTS:-} ]] && mkdir -p "$E2E_ARTIFACTS" && e2e_screenshot "$E2E_ARTIFACTS/message.png"
ticking || e2e_fail "the clock does not tick while the message is open"
[[ -z $(e2e_find_windows --pid "$E2E_APP_PID" --name '^帮助$') ]] ||
    e2e_fail "the help window showed before its message was answered"
xdotool windowactivate --sync "$box" key Return
help=$(e2e_wait_window 10 --pid "$E2E_APP_PID" --name '^帮助$') ||
    e2e_fail "no help window after the message"
[[ ${E2E_ARTIFACTS:-} ]] && e2e_screenshot "$E2E_ARTIFACTS/help.png"
ticking || e2e_fail "the clock does not tick with the help window open"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "FIFOs refused; the clock ticks; the help window opened after its message ($help)"
