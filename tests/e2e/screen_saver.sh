#!/usr/bin/env bash
# The X server's screen saver turned on (`xset s activate`): the clock stops painting, an alarm at
# 07:05 still rings on its minute (its alert and its sound) without ending the saver, and once the
# saver ends the clock ticks again.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop
[[ -x ${E2E_SAVER_STATE:-} ]] || e2e_fail "E2E_SAVER_STATE names no program"
saver_is() { [[ $("$E2E_SAVER_STATE") == "$1" ]]; }
saver_is off || e2e_fail "the screen saver is $("$E2E_SAVER_STATE") before the test"

e2e_write_settings <<'INI'
[Alarms]
1=07:05!起床
INI
started=$SECONDS
e2e_start_app '2026-12-14 07:04:42'
clock=$(e2e_wait_clock)

# The clock's own pixels: the compositor keeps each window's picture apart, saver or not.
shots=0
face() { shots=$((shots + 1)); import -silent -window "$clock" "$E2E_TMP/face$shots.png"; }
# Whether the face changes within SECONDS: two pictures that far apart differ. While the saver is
# on, nothing is to change: the sleep is the time in which the face would.
face_changes_within()
{
    face
    sleep "$1"
    face
    [[ $(compare -metric AE "$E2E_TMP/face$((shots - 1)).png" "$E2E_TMP/face$shots.png" null: 2>&1) != 0 ]]
}

e2e_wait_repaint "$clock" 3 || e2e_fail "the clock does not tick before the screen saver"

xset s activate
e2e_wait_until 5 saver_is on || e2e_fail "the screen saver did not come on"
# The news reaches the clock at once; a picture taken a moment later stays.
face_still=0
for _ in 1 2 3; do
    if ! face_changes_within 2.2; then
        face_still=1
        break
    fi
done
((face_still)) || e2e_fail "the clock still paints while the screen saver is on"
((SECONDS - started < 18)) || e2e_fail "too slow a machine: 07:05 came before the saver was checked"

alert=$(e2e_wait_window $((started + 26 - SECONDS)) --pid "$E2E_APP_PID" --name '^提示$') ||
    e2e_fail "no alert by 07:05:01 while the screen saver is on"
sound_plays() { grep -qs '^SDLAudio' /proc/"$E2E_APP_PID"/task/*/comm; }
e2e_wait_until 3 sound_plays || e2e_fail "the alarm's sound does not play"
saver_is on || e2e_fail "the alert ended the screen saver"

xset s reset
e2e_wait_until 5 saver_is off || e2e_fail "the screen saver did not end"
e2e_wait_repaint "$clock" 3 || e2e_fail "the clock does not tick again after the screen saver"
[[ -n $(e2e_find_windows --pid "$E2E_APP_PID" --name '^提示$') ]] ||
    e2e_fail "the alert went with the screen saver"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended"
e2e_log "no paints under the screen saver, the alarm rang on its minute, the clock ticks again"
