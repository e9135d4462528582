#!/usr/bin/env bash
# An installed copy: `cmake --install` into a fresh prefix puts the program, its folder of
# pictures, sounds and help, the .desktop file, metainfo, man page and icons in place; the
# installed program finds its folder in share/tolvane, and the autostart entry it writes points
# at the installed executable and passes desktop-file-validate.
# Usage: installed.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/harness.sh"
build=${1:?usage: $0 BUILD_DIR}
e2e_start_desktop

prefix=$E2E_TMP/prefix
cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" ||
    e2e_fail "cmake --install failed: $(cat "$E2E_TMP/install.log")"
id=$(basename "$(ls "$prefix"/share/applications/*.desktop)" .desktop)
for f in bin/tolvane share/tolvane/help.txt share/tolvane/help.en.txt \
    share/tolvane/sounds/msg.wav share/tolvane/graph/dial.bmp share/metainfo/$id.metainfo.xml \
    share/man/man1/tolvane.1.gz share/icons/hicolor/scalable/apps/$id.svg; do
    [[ -s $prefix/$f ]] || e2e_fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format '%wx%h' "$png" 2>/dev/null) == "${size}x$size" ]] ||
        e2e_fail "no ${size}x$size icon"
done

TOLVANE_BIN=$prefix/bin/tolvane
e2e_write_settings <<'INI'
[Settings]
AutoRun=True
INI
e2e_start_app
wid=$(e2e_wait_clock)
entry=$XDG_CONFIG_HOME/autostart/tolvane.desktop
e2e_wait_until 10 test -s "$entry" || e2e_fail "no autostart entry"
grep -qxF "Exec=\"$TOLVANE_BIN\"" "$entry" || e2e_fail "Exec is not the installed program: $(grep Exec "$entry")"
out=$(desktop-file-validate "$entry" 2>&1) || e2e_fail "autostart entry invalid: $out"
[[ -z $out ]] || e2e_fail "autostart entry: $out"

e2e_close_window "$wid"
e2e_wait_exit "$E2E_APP_PID" 15 || e2e_fail "still running after the close request"
E2E_APP_PID=""
sound=$(e2e_ini_get Settings SoundFile) || e2e_fail "SoundFile not stored"
[[ $sound == "$prefix/share/tolvane/sounds/msg.wav" ]] || e2e_fail "SoundFile is $sound"
echo "installed copy: ok ($prefix)"
