# shellcheck shell=bash
# End-to-end harness: a private X desktop (Xvfb + openbox + trayer + xcompmgr) on a free display,
# a temporary HOME / XDG_CONFIG_HOME / XDG_RUNTIME_DIR, helpers to drive and read the real
# program, and a teardown of everything on EXIT, also when a test fails half-way.
#
# Usage in a test script:
#   source "$(dirname "$0")/harness.sh"
#   e2e_start_desktop
#   e2e_start_app                       # or: e2e_start_app '2026-12-13 03:00:00'  (faketime)
#   wid=$(e2e_wait_clock)
#   e2e_geometry "$wid"; [[ $E2E_X == 0 ]] || e2e_fail "..."
#
# Functions (each described where it is defined):
#   e2e_start_desktop            desktop, private folders, teardown on EXIT
#   e2e_start_app [TIME]         the program (under faketime when TIME is given) -> E2E_APP_PID
#   e2e_start_second_app         another copy -> E2E_SECOND_PID
#   e2e_wait_clock [SECS]        the program's clock window id
#   e2e_find_windows / e2e_wait_window SECS [--pid P] [--name RE] [--class RE]
#   e2e_geometry WID             E2E_X, E2E_Y, E2E_W, E2E_H
#   e2e_wait_position WID X Y [SECS]
#   e2e_prop WID PROP, e2e_net_wm_state WID
#   e2e_close_window WID         a window manager's close request (WM_DELETE_WINDOW)
#   e2e_screenshot FILE, e2e_pixel FILE X Y, e2e_is_whiteish "R G B" [MIN],
#   e2e_brightness_near FILE X Y [R], e2e_opacity WID
#   e2e_settings_file, e2e_write_settings < TEXT, e2e_ini_get SECTION KEY
#   e2e_wait_until SECS CMD..., e2e_wait_exit PID SECS, e2e_fail MESSAGE, e2e_log MESSAGE
#
# Environment read: TOLVANE_BIN (the program; default build/tolvane of this checkout),
# E2E_SCREEN (default 1280x800x24), E2E_KEEP=1 keeps the temporary folder for inspection,
# E2E_ISOLATE_HOME=0 keeps the caller's HOME and XDG_CONFIG_HOME (scripts/run uses this),
# E2E_ARTIFACTS names a folder for pictures worth keeping (a screenshot when a test fails).

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
: "${TOLVANE_BIN:=$E2E_ROOT/build/tolvane}"
: "${E2E_SCREEN:=1280x800x24}"
: "${E2E_ISOLATE_HOME:=1}"

E2E_TMP=""
E2E_APP_PID=""
E2E_WRAPPER_PID=""
E2E_SECOND_PID=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_TRAY_PID=""
E2E_COMP_PID=""
E2E_FAILED=0

e2e_log() { printf '[e2e %s] %s\n' "$(date +%H:%M:%S)" "$*" >&2; }

e2e_fail()
{
    E2E_FAILED=1
    printf '[e2e] FAIL: %s\n' "$*" >&2
    exit 1
}

# e2e_wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; 1 on timeout.
e2e_wait_until()
{
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# _e2e_kill PID [SECONDS]: SIGTERM, then SIGKILL if it still runs after SECONDS (default 3).
_e2e_kill()
{
    local pid=$1 grace=${2:-3}
    [[ -n $pid ]] || return 0
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    local i
    for i in $(seq 1 $((grace * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_teardown()
{
    local status=$?
    # An interrupt (Ctrl-C, SIGTERM to the script) is an ending, not a failure to report.
    ((status == 0 || status == 130 || status == 143)) || E2E_FAILED=1
    trap - EXIT INT TERM HUP
    if ((E2E_FAILED)); then
        local name pid
        for name in XVFB WM TRAY COMP APP; do
            pid=$(eval echo "\${E2E_${name}_PID}")
            [[ -z $pid ]] || kill -0 "$pid" 2>/dev/null || echo "[e2e] note: ${name,,} (pid $pid) had already ended" >&2
        done
        local log
        for log in xvfb openbox trayer xcompmgr; do
            if [[ -n $E2E_TMP && -s $E2E_TMP/$log.log ]]; then
                echo "---- $log output ----" >&2
                tail -n 20 "$E2E_TMP/$log.log" >&2 || true
            fi
        done
        if [[ -n $E2E_APP_PID ]] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
            echo "---- windows of the program ----" >&2
            local w
            for w in $(xdotool search --pid "$E2E_APP_PID" 2>/dev/null); do
                echo "$w '$(xdotool getwindowname "$w" 2>/dev/null)' $(xwininfo -id "$w" 2>/dev/null | grep -E 'Map State|geometry' | tr -s ' \n' ' ') $(xprop -id "$w" WM_STATE _NET_WM_STATE 2>/dev/null | tr -s ' \n' ' ')" >&2
            done
            if [[ -n ${E2E_ARTIFACTS:-} ]] && mkdir -p "$E2E_ARTIFACTS" 2>/dev/null; then
                e2e_screenshot "$E2E_ARTIFACTS/failure.png" 2>/dev/null || true
            fi
        fi
    fi
    if ((E2E_FAILED)) && [[ -n $E2E_TMP && -s $E2E_TMP/app.log ]]; then
        echo "---- program output (last 40 lines) ----" >&2
        tail -n 40 "$E2E_TMP/app.log" >&2 || true
    fi
    # The program fades out before it ends; give it the time to do so on the live display.
    _e2e_kill "$E2E_APP_PID" 10
    _e2e_kill "$E2E_WRAPPER_PID"
    _e2e_kill "$E2E_SECOND_PID"
    _e2e_kill "$E2E_COMP_PID"
    _e2e_kill "$E2E_TRAY_PID"
    _e2e_kill "$E2E_WM_PID"
    _e2e_kill "$E2E_XVFB_PID"
    if [[ -n $E2E_TMP && -d $E2E_TMP ]]; then
        if [[ ${E2E_KEEP:-0} == 1 ]]; then
            e2e_log "kept $E2E_TMP"
        else
            rm -rf "$E2E_TMP"
        fi
    fi
    exit "$status"
}

# e2e_start_desktop: creates the temporary folder and starts the X server, window manager,
# notification area and compositor. Exports DISPLAY, HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR.
e2e_start_desktop()
{
    trap e2e_teardown EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP

    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-e2e.XXXXXX")
    export E2E_TMP
    if [[ $E2E_ISOLATE_HOME == 1 ]]; then
        export HOME=$E2E_TMP/home
        export XDG_CONFIG_HOME=$HOME/.config
        export XDG_DATA_HOME=$HOME/.local/share
        export XDG_CACHE_HOME=$HOME/.cache
        mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    fi
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 0700 "$XDG_RUNTIME_DIR"
    # The desktop's own session bus would lead Qt to a tray protocol this desktop lacks.
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    export QT_QPA_PLATFORM=xcb

    # The server picks a free display number itself and reports it once it accepts clients.
    # Each service runs in a session of its own, so a Ctrl-C at the terminal reaches only the
    # script, whose teardown then ends them in order (the X server last). -noreset: the server
    # would otherwise reset whenever its last client leaves (as the probing xdpyinfo does) and
    # drop whoever connects during the reset.
    local fdfile=$E2E_TMP/displayfd
    : >"$fdfile"
    setsid Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -dpi 96 -nolisten tcp -noreset \
        +extension Composite 3>"$fdfile" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local deadline=$((SECONDS + 20))
    until [[ $(cat "$fdfile" 2>/dev/null) == [0-9]* ]]; do
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || { cat "$E2E_TMP/xvfb.log" >&2; e2e_fail "Xvfb did not start"; }
        ((SECONDS < deadline)) || e2e_fail "Xvfb did not report a display"
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$fdfile" | tr -dc 0-9)"
    e2e_wait_until 10 xdpyinfo || e2e_fail "display $DISPLAY does not answer"

    setsid openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_wait_until 15 _e2e_wm_ready || e2e_fail "openbox did not start"

    setsid trayer --edge bottom --align right --widthtype request --height 24 --transparent false \
        --SetDockType true --SetPartialStrut true >"$E2E_TMP/trayer.log" 2>&1 &
    E2E_TRAY_PID=$!
    e2e_wait_until 15 _e2e_tray_ready || e2e_fail "trayer did not start"

    setsid xcompmgr >"$E2E_TMP/xcompmgr.log" 2>&1 &
    E2E_COMP_PID=$!
    e2e_wait_until 10 _e2e_compositor_ready || e2e_fail "xcompmgr did not start"
    e2e_log "desktop ready on $DISPLAY"
}

_e2e_wm_ready() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }
_e2e_tray_ready() { [[ -n $(xdotool search --classname '^trayer$' 2>/dev/null) ]]; }
# xcompmgr makes no window and its selection cannot be read from the shell: it is taken as
# ready once it has got past connecting and redirecting (it exits at once when that fails).
_e2e_compositor_ready()
{
    sleep 0.5
    kill -0 "$E2E_COMP_PID" 2>/dev/null
}

# e2e_settings_file: the program's settings store under the temporary config folder.
e2e_settings_file() { printf '%s/Tolvane/Tolvane.ini\n' "${XDG_CONFIG_HOME:-$HOME/.config}"; }

# e2e_write_settings < text: writes the settings store before the program starts.
e2e_write_settings()
{
    local f
    f=$(e2e_settings_file)
    mkdir -p "$(dirname "$f")"
    cat >"$f"
}

# e2e_ini_get SECTION KEY: the stored text of KEY in [SECTION] (both matched ignoring case);
# status 1 when absent.
e2e_ini_get()
{
    local f
    f=$(e2e_settings_file)
    [[ -f $f ]] || return 1
    awk -v sec="$1" -v key="$2" '
        BEGIN { sec = tolower(sec); key = tolower(key); found = 0 }
        { sub(/\r$/, "") }
        /^[ \t]*\[/ { s = $0; gsub(/^[ \t]*\[|\][ \t]*$/, "", s); insec = (tolower(s) == sec); next }
        insec {
            i = index($0, "="); if (i == 0) next
            k = substr($0, 1, i - 1); gsub(/^[ \t]+|[ \t]+$/, "", k)
            if (tolower(k) != key) next
            v = substr($0, i + 1); gsub(/^[ \t]+|[ \t]+$/, "", v)
            if (v ~ /^".*"$/) v = substr(v, 2, length(v) - 2)
            print v; found = 1; exit
        }
        END { exit found ? 0 : 1 }' "$f"
}

# e2e_start_app [FAKETIME]: starts the program in the background, under faketime when a time
# is given (e.g. '2026-12-13 03:00:00': starts there and runs on). Sets E2E_APP_PID to the
# program's own process (faketime's wrapper runs it as a child).
e2e_start_app()
{
    [[ -x $TOLVANE_BIN ]] || e2e_fail "program not found: $TOLVANE_BIN"
    if [[ -n ${1:-} ]]; then
        (cd "$E2E_TMP" && exec setsid faketime "$1" "$TOLVANE_BIN") >>"$E2E_TMP/app.log" 2>&1 &
        E2E_WRAPPER_PID=$!
        e2e_wait_until 10 _e2e_child_of "$E2E_WRAPPER_PID" || e2e_fail "faketime did not start the program"
        E2E_APP_PID=$(pgrep -P "$E2E_WRAPPER_PID" | head -n1)
        [[ -n $E2E_APP_PID ]] || E2E_APP_PID=$E2E_WRAPPER_PID
    else
        (cd "$E2E_TMP" && exec setsid "$TOLVANE_BIN") >>"$E2E_TMP/app.log" 2>&1 &
        E2E_APP_PID=$!
    fi
    e2e_log "started $TOLVANE_BIN${1:+ under faketime '$1'} (pid $E2E_APP_PID)"
}
_e2e_child_of()
{
    # faketime may also exec the program in place, leaving no child.
    pgrep -P "$1" >/dev/null || [[ $(readlink "/proc/$1/exe" 2>/dev/null) == "$(readlink -f "$TOLVANE_BIN")" ]]
}

# e2e_start_second_app: another copy of the program, in the same session; sets E2E_SECOND_PID
# (ended by the teardown if it still runs).
e2e_start_second_app()
{
    (cd "$E2E_TMP" && exec setsid "$TOLVANE_BIN") >>"$E2E_TMP/app2.log" 2>&1 &
    E2E_SECOND_PID=$!
}

# e2e_find_windows [--pid PID] [--name REGEX] [--class REGEX]: visible windows matching every
# criterion given, one id a line. (xdotool takes one pattern for all fields, so the class and
# process are searched and the title is then checked window by window.)
e2e_find_windows()
{
    local pid="" name="" class=""
    while (($#)); do
        case $1 in
        --pid) pid=$2 ;;
        --name) name=$2 ;;
        --class) class=$2 ;;
        *) e2e_fail "e2e_find_windows: unknown option $1" ;;
        esac
        shift 2
    done
    local -a args=(search --all --onlyvisible)
    [[ -n $pid ]] && args+=(--pid "$pid")
    if [[ -n $class ]]; then
        args+=(--class "$class")
    else
        args+=(--name "${name:-.}")
    fi
    local wid title
    for wid in $(xdotool "${args[@]}" 2>/dev/null); do
        if [[ -n $name ]]; then
            title=$(xdotool getwindowname "$wid" 2>/dev/null) || continue
            [[ $title =~ $name ]] || continue
        fi
        echo "$wid"
    done
}

# e2e_wait_window TIMEOUT [criteria as e2e_find_windows]: prints the first matching window id.
e2e_wait_window()
{
    local timeout=$1
    shift
    local deadline=$((SECONDS + timeout)) ids
    while :; do
        ids=$(e2e_find_windows "$@") || true
        if [[ -n $ids ]]; then
            head -n1 <<<"$ids"
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# e2e_wait_clock [TIMEOUT]: the clock window of the program started by e2e_start_app.
e2e_wait_clock()
{
    e2e_wait_window "${1:-20}" --pid "$E2E_APP_PID" --name '^Tolvane$' --class '^tolvane$' ||
        e2e_fail "no clock window within ${1:-20} s"
}

# e2e_geometry WID: sets E2E_X, E2E_Y (absolute upper-left), E2E_W, E2E_H from xwininfo.
e2e_geometry()
{
    local info
    info=$(xwininfo -id "$1") || return 1
    E2E_X=$(awk -F: '/Absolute upper-left X/ {gsub(/ /, "", $2); print $2}' <<<"$info")
    E2E_Y=$(awk -F: '/Absolute upper-left Y/ {gsub(/ /, "", $2); print $2}' <<<"$info")
    E2E_W=$(awk -F: '/^ *Width/ {gsub(/ /, "", $2); print $2}' <<<"$info")
    E2E_H=$(awk -F: '/^ *Height/ {gsub(/ /, "", $2); print $2}' <<<"$info")
}

# e2e_wait_position WID X Y [SECONDS]: waits until the window's upper-left corner is at X, Y
# (default 10 s); E2E_X.. hold the last reading either way. The program maps its window off
# screen first and then moves it, so a position read right after the map is not yet its own.
e2e_wait_position()
{
    local deadline=$((SECONDS + ${4:-10}))
    while :; do
        e2e_geometry "$1" || return 1
        [[ "$E2E_X,$E2E_Y" == "$2,$3" ]] && return 0
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# e2e_prop WID PROPERTY: xprop's line for one property of a window.
e2e_prop() { xprop -id "$1" "$2"; }

# e2e_net_wm_state WID: the window's _NET_WM_STATE atoms, as the window manager keeps them.
e2e_net_wm_state() { xprop -id "$1" _NET_WM_STATE; }

# e2e_screenshot FILE: the whole screen as the compositor shows it.
e2e_screenshot() { import -silent -window root "$1"; }

# e2e_pixel FILE X Y: prints "R G B" (0..255) of one pixel of a picture.
e2e_pixel()
{
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# e2e_brightness_near FILE X Y [R]: the brightest pixel within R (default 1) of (X, Y), as the
# smallest of its three channels, so only near-white pixels score high (0..255).
e2e_brightness_near()
{
    local r=${4:-1}
    convert "$1" -crop "$((2 * r + 1))x$((2 * r + 1))+$(($2 - r))+$(($3 - r))" +repage \
        -channel RGB -separate -evaluate-sequence min -format '%[fx:int(255*maxima+0.5)]' info:
}

# e2e_opacity WID: the window's alpha level 0..255 from _NET_WM_WINDOW_OPACITY (255 when the
# property is absent, which means opaque).
e2e_opacity()
{
    local line
    line=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null) || return 1
    if [[ $line =~ =\ *([0-9]+) ]]; then
        echo $(((BASH_REMATCH[1] * 255 + 2147483647) / 4294967295))
    else
        echo 255
    fi
}

# e2e_is_whiteish "R G B" [MIN]: true when every channel is at least MIN (default 200).
e2e_is_whiteish()
{
    local r g b min=${2:-200}
    read -r r g b <<<"$1"
    ((r >= min && g >= min && b >= min))
}

# e2e_wait_exit PID TIMEOUT: waits for a process to end; 1 when it still runs at the timeout.
e2e_wait_exit() { e2e_wait_until "$2" _e2e_gone "$1"; }
_e2e_gone() { ! kill -0 "$1" 2>/dev/null; }

# e2e_close_window WID: a close request from the window manager (the window receives
# WM_DELETE_WINDOW), as when the user closes it or the session ends.
e2e_close_window() { wmctrl -i -c "$1"; }
