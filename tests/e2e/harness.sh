# shellcheck shell=bash
# End-to-end harness: a private X desktop (Xvfb + openbox + trayer + xcompmgr) on a free display,
# a private D-Bus session bus, a temporary HOME / XDG_CONFIG_HOME / XDG_RUNTIME_DIR, no sound
# server, helpers to drive and read the real program, and a teardown of every process the test
# started on EXIT, also when a test fails half-way or is interrupted.
#
# Usage in a test script:
#   source "$(dirname "$0")/harness.sh"
#   e2e_start_desktop
#   e2e_start_app                       # or: e2e_start_app '2026-12-13 03:00:00'  (faketime)
#   wid=$(e2e_wait_clock)
#   e2e_geometry "$wid"; [[ $E2E_X == 0 ]] || e2e_fail "..."
#
# Functions (each described where it is defined):
#   e2e_start_desktop            desktop, bus, private folders, teardown on EXIT
#   e2e_start_app [TIME]         the program (under faketime when TIME is given) -> E2E_APP_PID
#   e2e_start_app_with_clock_file TIME  the program on a clock the test moves -> E2E_APP_PID
#   e2e_set_clock TIME           moves that clock (forward or back) to TIME while it runs
#   e2e_start_second_app         another copy -> E2E_SECOND_PID
#   e2e_wait_app                 waits for the program's end -> E2E_APP_STATUS
#   e2e_wait_clock [SECS]        the program's clock window id
#   e2e_find_windows / e2e_wait_window SECS [--pid P] [--name RE] [--class RE]
#   e2e_geometry WID             E2E_X, E2E_Y, E2E_W, E2E_H
#   e2e_wait_position WID X Y [SECS]
#   e2e_wait_active WID [SECS]   until keys typed reach the window
#   e2e_prop WID PROP, e2e_net_wm_state WID
#   e2e_close_window WID         a window manager's close request (WM_DELETE_WINDOW)
#   e2e_listen_a11y FILE EVENT...  a screen reader's listener for the program's events -> FILE
#   e2e_screenshot FILE, e2e_pixel FILE X Y, e2e_is_whiteish "R G B" [MIN],
#   e2e_brightness_near FILE X Y [R], e2e_opacity WID
#   e2e_wait_opacity WID LEVEL [SECS]   e.g. the end of the fade-in
#   e2e_wait_repaint WID [SECS]  until the window's picture changes (the clock's next tick)
#   e2e_settings_file, e2e_write_settings < TEXT, e2e_ini_get SECTION KEY
#   e2e_wait_until SECS CMD..., e2e_wait_exit PID SECS, e2e_fail MESSAGE, e2e_log MESSAGE
#   e2e_uptime_settable          whether the program's uptime can be set (E2E_UPTIME)
#   e2e_zone_where_it_is CLOCK EPOCH, e2e_zone_past_noon   POSIX TZ values for the program
#   e2e_test_processes           the processes this test started that still run (-> E2E_PIDS)
#   e2e_display_is_ours N PID    whether X server PID holds display :N alone and answers there
#
# Isolation: every program the test starts carries E2E_TMP in its environment, and the teardown
# ends every process that does, whoever started it (a bus-activated service, a daemon that
# detached itself). A subshell of the test script shows the script's own starting environment
# in /proc, so a test ends a background subshell of its own itself (or runs a program there). The session bus is the test's own (DBUS_SESSION_BUS_ADDRESS, also at
# $XDG_RUNTIME_DIR/bus), so nothing autolaunches a bus or reaches the caller's session; it
# activates no services unless accessibility is asked for. Sound goes to SDL's silent driver and
# no PulseAudio client may reach or spawn a server.
#
# Language: the program runs in the C locale (LANG=C.UTF-8; LANGUAGE, LC_ALL, LC_MESSAGES and
# TOLVANE_LANGUAGE unset), so it shows its Chinese texts; E2E_KEEP_LANGUAGE=1 keeps the caller's
# (scripts/run, which shows the clock to a person).
#
# Environment read: TOLVANE_BIN (the program; default build/tolvane of this checkout),
# E2E_SCREEN (default 1280x800x24), E2E_KEEP=1 keeps the temporary folder for inspection,
# E2E_ISOLATE_HOME=0 keeps the caller's HOME and XDG_CONFIG_HOME (scripts/run uses this),
# E2E_ARTIFACTS names a folder for pictures worth keeping (a screenshot when a test fails),
# E2E_ACCESSIBILITY=1 (before e2e_start_desktop) gives the test an accessibility bus (at-spi,
# from the at-spi2-core package) with accessibility switched on for the program,
# E2E_NOTIFICATION_AREA=none (before e2e_start_desktop) starts no notification area, for tests
# that start a panel of their own (panel_lib.sh),
# E2E_UPTIME (seconds, default 3600) is the uptime the program sees where the system allows a
# time namespace (E2E_UPTIME_SET tells whether it did), so the health alerts' uptime rule does not
# depend on this machine. Likewise the night rule: a program started on the real clock (no TIME)
# runs in a time zone in which it is now past noon, so that no test run between 23:00 and 6:00
# meets a night-time health alert it did not ask for; E2E_REAL_LOCAL_TIME=1 keeps the machine's
# own zone (scripts/run, which shows the clock to a person).

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
: "${TOLVANE_BIN:=$E2E_ROOT/build/tolvane}"
: "${E2E_SCREEN:=1280x800x24}"
: "${E2E_ISOLATE_HOME:=1}"
: "${E2E_NOTIFICATION_AREA:=trayer}"

E2E_TMP=""
E2E_APP_PID=""
E2E_WRAPPER_PID=""
E2E_SECOND_PID=""
E2E_CLOCK_FILE=""
E2E_XVFB_PID=""
E2E_BUS_PID=""
E2E_WM_PID=""
E2E_TRAY_PID=""
E2E_COMP_PID=""
E2E_FAILED=0
E2E_PIDS=()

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

# e2e_test_processes: sets E2E_PIDS to the processes that carry this test's E2E_TMP in their
# environment, whatever started them, leaving out this shell; status 1 when there are none.
# /proc is read in this shell itself, so the scan does not count a helper process of its own.
e2e_test_processes()
{
    E2E_PIDS=()
    [[ -n $E2E_TMP ]] || return 1
    local dir pid entry mark="E2E_TMP=$E2E_TMP"
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        ((pid != $$ && pid != BASHPID)) || continue
        {
            while IFS= read -r -d '' entry; do
                if [[ $entry == "$mark" ]]; then
                    E2E_PIDS+=("$pid")
                    break
                fi
            done <"$dir/environ"
        } 2>/dev/null || true
    done
    ((${#E2E_PIDS[@]}))
}

# _e2e_end_test_processes [KEEP_PID]: ends every process of the test but KEEP_PID, children
# before their parents (so a parent still reaps them and no orphan lingers as a zombie):
# SIGTERM to those with no child left among them, round by round; SIGKILL to all still there
# after 3 s.
_e2e_end_test_processes()
{
    local keep=${1:-} pid round line
    local -a targets leaves
    local -A parents
    for ((round = 0; round < 50; round++)); do
        e2e_test_processes || return 0
        targets=()
        parents=()
        for pid in "${E2E_PIDS[@]}"; do
            [[ $pid != "$keep" ]] || continue
            targets+=("$pid")
            line=""
            { while IFS= read -r line && [[ $line != PPid:* ]]; do :; done <"/proc/$pid/status"; } 2>/dev/null || true
            [[ $line == PPid:* ]] && parents[${line//[^0-9]/}]=1
        done
        ((${#targets[@]})) || return 0
        if ((round >= 30)); then
            kill -KILL "${targets[@]}" 2>/dev/null || true
        else
            leaves=()
            for pid in "${targets[@]}"; do
                [[ -n ${parents[$pid]:-} ]] || leaves+=("$pid")
            done
            ((${#leaves[@]})) || leaves=("${targets[@]}")
            kill -TERM "${leaves[@]}" 2>/dev/null || true
        fi
        sleep 0.1
    done
}

# _e2e_any_alive PID...: true while one of them runs (a zombie waiting for its parent does not).
_e2e_any_alive()
{
    local pid line
    for pid in "$@"; do
        line=""
        { while IFS= read -r line && [[ $line != State:* ]]; do :; done <"/proc/$pid/status"; } 2>/dev/null || true
        [[ $line == State:* && $line != *'(zombie)'* ]] && return 0
    done
    return 1
}

e2e_teardown()
{
    local status=$?
    # An interrupt (Ctrl-C, SIGTERM to the script) is an ending, not a failure to report.
    ((status == 0 || status == 130 || status == 143)) || E2E_FAILED=1
    trap - EXIT INT TERM HUP
    if ((E2E_FAILED)); then
        local name pid
        for name in XVFB BUS WM TRAY COMP APP; do
            pid=$(eval echo "\${E2E_${name}_PID}")
            [[ -z $pid ]] || kill -0 "$pid" 2>/dev/null || echo "[e2e] note: ${name,,} (pid $pid) had already ended" >&2
        done
        local log
        for log in xvfb dbus openbox trayer panel xcompmgr; do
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
    # Then whatever else the test started, by whom ever (the buses, services they started,
    # helpers of the program), and the X server last, so no client sees it vanish early.
    _e2e_end_test_processes "$E2E_XVFB_PID"
    _e2e_kill "$E2E_XVFB_PID"
    _e2e_end_test_processes
    if e2e_test_processes; then
        echo "[e2e] FAIL: processes of the test survive its teardown:" >&2
        ps -o pid,stat,args -p "$(IFS=,; echo "${E2E_PIDS[*]}")" >&2 || true
        ((status != 0)) || status=1
    fi
    if [[ -n $E2E_TMP && -d $E2E_TMP ]]; then
        if [[ ${E2E_KEEP:-0} == 1 ]]; then
            e2e_log "kept $E2E_TMP"
        else
            rm -rf "$E2E_TMP"
        fi
    fi
    exit "$status"
}

# e2e_start_desktop: creates the temporary folder and starts the X server, the session bus
# (and the accessibility bus when E2E_ACCESSIBILITY=1), window manager, notification area and
# compositor. Exports DISPLAY, DBUS_SESSION_BUS_ADDRESS, HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR.
e2e_start_desktop()
{
    trap e2e_teardown EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP

    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-e2e.XXXXXX")
    # Inherited by everything the test starts: the teardown finds its processes by it.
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
    # Nothing of the caller's session reaches the test: its display, buses, session manager,
    # sound server, or modules that would load an accessibility bridge.
    unset DISPLAY XAUTHORITY WAYLAND_DISPLAY SESSION_MANAGER \
        DBUS_SESSION_BUS_ADDRESS DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE AT_SPI_BUS_ADDRESS \
        GTK_MODULES QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY \
        PULSE_SERVER PULSE_SINK PULSE_SOURCE PIPEWIRE_REMOTE AUDIODEV
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    export QT_QPA_PLATFORM=xcb
    # The program speaks the language of the locale: the tests read its Chinese texts whatever the
    # caller's locale is. A test of another language sets LANG (or TOLVANE_LANGUAGE) after this.
    if [[ ${E2E_KEEP_LANGUAGE:-0} != 1 ]]; then
        unset LANGUAGE LC_ALL LC_MESSAGES TOLVANE_LANGUAGE
        # UTF-8 all the same: in plain C, Qt writes the Chinese window titles into WM_NAME as
        # something else than UTF-8, and a search by title finds none of them.
        export LANG=C.UTF-8
    fi
    # GSettings (the accessibility bus reads and writes some) stays in memory, off the caller's
    # dconf database.
    export GSETTINGS_BACKEND=memory
    # A bus address that is set is the only one a client tries: until the test's own bus
    # listens there, a client finds no bus, and libdbus never autolaunches one for the display
    # (dbus-launch --autolaunch, which would outlive the test).
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    # No system bus: the program would find the caller's login session there and stop painting
    # whenever the caller's screen locks.
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$E2E_TMP/no-system-bus
    _e2e_mute_sound

    # Each service runs in a session of its own, so a Ctrl-C at the terminal reaches only the
    # script, whose teardown then ends them in order (the X server last).
    _e2e_start_x
    _e2e_start_bus

    _e2e_launch_wm
    e2e_wait_until 15 _e2e_wm_ready || e2e_fail "openbox did not start"

    if [[ $E2E_NOTIFICATION_AREA == trayer ]]; then
        setsid trayer --edge bottom --align right --widthtype request --height 24 --transparent false \
            --SetDockType true --SetPartialStrut true >"$E2E_TMP/trayer.log" 2>&1 &
        E2E_TRAY_PID=$!
        e2e_wait_until 15 _e2e_tray_ready || e2e_fail "trayer did not start"
    fi

    setsid xcompmgr >"$E2E_TMP/xcompmgr.log" 2>&1 &
    E2E_COMP_PID=$!
    e2e_wait_until 10 _e2e_compositor_ready || e2e_fail "xcompmgr did not start"
    e2e_log "desktop ready on $DISPLAY"
}

# _e2e_mute_sound: no test makes a sound or talks to a sound server. SDL plays into its silent
# driver (which still takes the samples at the real rate); a PulseAudio client, should one come
# up anyway, finds no server and may not spawn one; PipeWire's socket is looked for in the
# private runtime folder, where there is none.
_e2e_mute_sound()
{
    export SDL_AUDIODRIVER=dummy
    # faketime moves the wall clock only: the uptime stays the time namespace's (E2E_UPTIME).
    export FAKETIME_DONT_FAKE_MONOTONIC=1
    export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/none
    export PULSE_CLIENTCONFIG=$E2E_TMP/pulse-client.conf
    printf 'autospawn = no\ndefault-server = %s\n' "$PULSE_SERVER" >"$PULSE_CLIENTCONFIG"
    export PIPEWIRE_RUNTIME_DIR=$XDG_RUNTIME_DIR
}

# _e2e_start_x: an Xvfb on the lowest display number that nobody holds, checked to be the server
# that answers there (see e2e_display_is_ours); when another server gets the number first, ours
# is stopped and the next number tried. Exports DISPLAY. -noreset: the server would otherwise
# reset whenever its last client leaves (as the probing xdpyinfo does) and drop whoever connects
# during the reset.
_e2e_start_x()
{
    local n tries=0 deadline
    : >"$E2E_TMP/xvfb.log"
    for ((n = 0; n < 1000 && tries < 30; n++)); do
        _e2e_display_taken "$n" && continue
        tries=$((tries + 1))
        echo "-- display :$n" >>"$E2E_TMP/xvfb.log"
        setsid Xvfb ":$n" -screen 0 "$E2E_SCREEN" -dpi 96 -nolisten tcp -noreset \
            +extension Composite >>"$E2E_TMP/xvfb.log" 2>&1 &
        E2E_XVFB_PID=$!
        deadline=$((SECONDS + 20))
        until e2e_display_is_ours "$n" "$E2E_XVFB_PID"; do
            # A server that lost the display to another one exits by itself.
            if ! _e2e_any_alive "$E2E_XVFB_PID" || ((SECONDS >= deadline)); then break; fi
            sleep 0.05
        done
        if e2e_display_is_ours "$n" "$E2E_XVFB_PID"; then
            export DISPLAY=:$n
            return 0
        fi
        e2e_log "display :$n is not ours, trying the next"
        _e2e_kill "$E2E_XVFB_PID"
        E2E_XVFB_PID=""
    done
    cat "$E2E_TMP/xvfb.log" >&2
    e2e_fail "no display for Xvfb"
}

# _e2e_display_taken N: true when display :N has a lock, a socket file or a listening socket
# (an X server of another mount namespace shows only the last). A new server would take over a
# socket file it finds without a lock, and with it the display of whoever made that file.
_e2e_display_taken()
{
    [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 || -L /tmp/.X11-unix/X$1 ]] && return 0
    local path
    while read -r _ _ _ _ _ _ _ path; do
        [[ $path == "@/tmp/.X11-unix/X$1" || $path == "/tmp/.X11-unix/X$1" ]] && return 0
    done </proc/net/unix
    return 1
}

# e2e_display_is_ours N PID: true when the X server PID holds display :N alone and answers
# there: the display's lock names PID, every socket listening as /tmp/.X11-unix/XN (the file
# and its abstract twin) is one of PID's, and a client is served on :N.
e2e_display_is_ours()
{
    local n=$1 pid=$2 lock fd target
    _e2e_any_alive "$pid" || return 1
    lock=$(tr -dc 0-9 2>/dev/null <"/tmp/.X$n-lock") || return 1
    [[ -n $lock && $lock == "$pid" ]] || return 1
    local -A held=()
    for fd in /proc/"$pid"/fd/*; do
        target=$(readlink "$fd" 2>/dev/null) || continue
        [[ $target == 'socket:['*']' ]] && held[${target//[^0-9]/}]=1
    done
    local flags inode path found=0
    while read -r _ _ _ flags _ _ inode path; do
        [[ $path == "@/tmp/.X11-unix/X$n" || $path == "/tmp/.X11-unix/X$n" ]] || continue
        [[ $flags == 00010000 ]] || continue # listening; accepted connections show the name too
        [[ -n ${held[$inode]:-} ]] || return 1
        found=1
    done </proc/net/unix
    ((found)) || return 1
    xdpyinfo -display ":$n" >/dev/null 2>&1
}

# _e2e_start_bus: the test's own session bus, on $XDG_RUNTIME_DIR/bus. It can start no service,
# except, with E2E_ACCESSIBILITY=1, the accessibility bus, which is then started and switched on
# (as a desktop session with accessibility on does). Without dbus-daemon the test runs with no
# bus at all.
_e2e_start_bus()
{
    local dir=$E2E_TMP/dbus socket=${DBUS_SESSION_BUS_ADDRESS#unix:path=}
    if ! command -v dbus-daemon >/dev/null; then
        e2e_log "no dbus-daemon: the program runs without a session bus"
        return 0
    fi
    ((${#socket} < 100)) || e2e_fail "bus socket path too long: $socket (set TMPDIR to a shorter folder)"
    mkdir -p "$dir/services"
    if [[ ${E2E_ACCESSIBILITY:-0} == 1 ]]; then
        local service
        service=$(_e2e_find_dbus_service org.a11y.Bus) ||
            e2e_fail "accessibility asked for, but no org.a11y.Bus service (at-spi2-core) is installed"
        cp "$service" "$dir/services/"
    else
        # GTK programs (trayer) would otherwise load their accessibility bridge.
        export NO_AT_BRIDGE=1
    fi
    cat >"$dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:path=$socket</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    : >"$dir/address"
    setsid dbus-daemon --config-file="$dir/session.conf" --nofork --nopidfile --print-address=3 \
        3>"$dir/address" >"$E2E_TMP/dbus.log" 2>&1 &
    E2E_BUS_PID=$!
    local deadline=$((SECONDS + 10))
    until [[ -s $dir/address ]]; do
        _e2e_any_alive "$E2E_BUS_PID" || e2e_fail "the session bus did not start: $(cat "$E2E_TMP/dbus.log")"
        ((SECONDS < deadline)) || e2e_fail "the session bus did not start within 10 s"
        sleep 0.05
    done
    if [[ ${E2E_ACCESSIBILITY:-0} == 1 ]]; then
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null || e2e_fail "the accessibility bus did not start"
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
            variant:boolean:true >/dev/null || e2e_fail "accessibility could not be switched on"
    fi
}

# _e2e_find_dbus_service NAME: the path of NAME's session service file in the data folders.
_e2e_find_dbus_service()
{
    local d
    local -a dirs
    IFS=: read -r -a dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
    for d in "${dirs[@]}"; do
        [[ -f $d/dbus-1/services/$1.service ]] && { echo "$d/dbus-1/services/$1.service"; return 0; }
    done
    return 1
}

# _e2e_launch_wm: starts openbox (E2E_WM_PID); it runs its --startup command once it has taken
# over the screen and is about to serve events (see _e2e_wm_ready).
_e2e_launch_wm()
{
    rm -f "$E2E_TMP/openbox.ready"
    setsid openbox --sm-disable --startup "touch '$E2E_TMP/openbox.ready'" \
        >>"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
}

# _e2e_wm_ready: openbox 3.6 counts as started once it has run its --startup command, not when
# it first announces itself (_NET_SUPPORTING_WM_CHECK): until then it is still loading its
# configuration and fonts, and at the end of that it moves every event already waiting (a map
# request of a client started meanwhile) into a queue of its own and then sleeps until the next
# event arrives; such a window stays unmapped. A client started after the --startup command is
# served at once.
_e2e_wm_ready() { [[ -e $E2E_TMP/openbox.ready ]]; }
# The notification area counts once its panel shows (the window manager has mapped it).
_e2e_tray_ready() { [[ -n $(xdotool search --onlyvisible --class '^trayer$' 2>/dev/null) ]]; }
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
# is given (e.g. '2026-12-13 03:00:00': starts there and runs on; faketime moves the wall clock
# only, not the uptime). Sets E2E_APP_PID to the program's own process, below whatever wrappers
# run it.
e2e_start_app()
{
    _e2e_launch "$E2E_TMP/app.log" "${1:-}"
    E2E_WRAPPER_PID=$E2E_LAUNCHED_PID
    E2E_APP_PID=$E2E_PROGRAM_PID
    e2e_log "started $TOLVANE_BIN${1:+ under faketime '$1'} (pid $E2E_APP_PID)"
}

# e2e_wait_app: waits for the program started by e2e_start_app to end and sets E2E_APP_STATUS
# to its exit status (128 + N when signal N killed it); the wrappers it runs in hand the status
# on. (Not in a command substitution: a subshell cannot wait for this shell's children.)
e2e_wait_app()
{
    E2E_APP_STATUS=0
    wait "$E2E_WRAPPER_PID" 2>/dev/null || E2E_APP_STATUS=$?
}

# e2e_start_app_with_clock_file TIME: starts the program under libfaketime on a wall clock that
# runs on from TIME ('YYYY-MM-DD hh:mm:ss', local time) and that e2e_set_clock moves while the
# program runs, as a suspend or a change of the system time would. The monotonic clock stays
# real (a wall-clock change leaves it alone; the program's timers run on it), the uptime is
# E2E_UPTIME's as for e2e_start_app. Sets E2E_APP_PID.
e2e_start_app_with_clock_file()
{
    [[ -x $TOLVANE_BIN ]] || e2e_fail "program not found: $TOLVANE_BIN"
    _e2e_libfaketime
    _e2e_time_namespace
    E2E_CLOCK_FILE=$E2E_TMP/faketime.rc
    e2e_set_clock "$1"
    # The file is read again at every call for the time, so a change applies at once.
    (cd "$E2E_TMP" && exec setsid "${E2E_TIME_NS[@]}" env LD_PRELOAD="$E2E_LIBFAKETIME" \
        FAKETIME_TIMESTAMP_FILE="$E2E_CLOCK_FILE" FAKETIME_NO_CACHE=1 \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "$TOLVANE_BIN") >>"$E2E_TMP/app.log" 2>&1 &
    E2E_WRAPPER_PID=$!
    e2e_wait_until 10 _e2e_find_program "$E2E_WRAPPER_PID" || e2e_fail "the program did not start"
    E2E_APP_PID=$E2E_PROGRAM_PID
    e2e_log "started $TOLVANE_BIN on a movable clock from '$1' (pid $E2E_APP_PID)"
}

# _e2e_libfaketime: sets E2E_LIBFAKETIME to the path of libfaketime. The program runs with it
# preloaded rather than under the faketime command: that command keeps a semaphore and a
# shared-memory file named after its process id in /dev/shm, which a killed test leaves behind,
# and a later command given the same process id then refuses to start ("sem_open: File exists").
_e2e_libfaketime()
{
    local candidate
    for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
        [[ -f $candidate ]] && { E2E_LIBFAKETIME=$candidate; return 0; }
    done
    e2e_fail "libfaketime.so.1 not found (package libfaketime)"
}

# e2e_set_clock TIME: the program's wall clock now shows TIME and runs on from there (an offset
# from the real time, to the second, in the file e2e_start_app_with_clock_file gave it).
e2e_set_clock()
{
    local target now
    target=$(date -d "$1" +%s) || e2e_fail "e2e_set_clock: not a time: $1"
    now=$(date +%s)
    printf '%+d\n' $((target - now)) >"$E2E_CLOCK_FILE.new"
    mv -f "$E2E_CLOCK_FILE.new" "$E2E_CLOCK_FILE"
    e2e_log "clock set to $1"
}

# e2e_start_second_app: another copy of the program, in the same session; sets E2E_SECOND_PID
# (ended by the teardown if it still runs).
e2e_start_second_app()
{
    _e2e_launch "$E2E_TMP/app2.log" ""
    E2E_SECOND_PID=$E2E_PROGRAM_PID
}

# The uptime the program sees: E2E_UPTIME seconds (default one hour), so that the health alerts'
# uptime rule does not depend on how long this machine has been up. The program then runs in a
# time namespace of its own; where the system allows none, it sees the machine's uptime, and
# E2E_UPTIME_SET is 0 (else 1) for tests that depend on it.
: "${E2E_UPTIME:=3600}"
E2E_UPTIME_SET=0
_e2e_time_namespace()
{
    local booted offset
    booted=$(cut -d. -f1 /proc/uptime)
    offset=$((E2E_UPTIME - booted))
    E2E_TIME_NS=()
    local -a ns
    for ns in "unshare --time" "unshare --user --map-root-user --time"; do
        # shellcheck disable=SC2206
        local -a try=($ns --boottime "$offset" --fork --kill-child=SIGTERM)
        if "${try[@]}" true 2>/dev/null; then
            E2E_TIME_NS=("${try[@]}")
            E2E_UPTIME_SET=1
            return 0
        fi
    done
    E2E_UPTIME_SET=0
}

# e2e_uptime_settable: whether the program can be given E2E_UPTIME here.
e2e_uptime_settable()
{
    _e2e_time_namespace
    ((E2E_UPTIME_SET == 1))
}

# _e2e_launch LOG [FAKETIME]: starts the program (in its time namespace, under faketime when a
# time is given) in a session of its own; E2E_LAUNCHED_PID is the outermost process,
# E2E_PROGRAM_PID the program itself.
_e2e_launch()
{
    [[ -x $TOLVANE_BIN ]] || e2e_fail "program not found: $TOLVANE_BIN"
    _e2e_time_namespace
    local -a cmd=("$TOLVANE_BIN")
    if [[ -n ${2:-} ]]; then
        # "@TIME": the clock starts at TIME when the program starts and runs on from there.
        _e2e_libfaketime
        cmd=(env LD_PRELOAD="$E2E_LIBFAKETIME" FAKETIME="@$2" "${cmd[@]}")
    elif [[ ${E2E_REAL_LOCAL_TIME:-0} != 1 ]]; then
        cmd=(env TZ="$(e2e_zone_past_noon)" "${cmd[@]}")
    fi
    (cd "$E2E_TMP" && exec setsid "${E2E_TIME_NS[@]}" "${cmd[@]}") >>"$1" 2>&1 &
    E2E_LAUNCHED_PID=$!
    e2e_wait_until 10 _e2e_find_program "$E2E_LAUNCHED_PID" || e2e_fail "the program did not start"
}

# e2e_zone_shifted_by SECONDS: a POSIX TZ value whose local time runs SECONDS ahead of UTC.
e2e_zone_shifted_by()
{
    local s=$1 sign=-
    ((s >= 0)) || { sign=+; s=$((-s)); }
    # The name is letters only: POSIX reads a name with a digit in it as no zone at all (UTC).
    printf 'TVL%s%d:%02d:%02d' "$sign" $((s / 3600)) $((s % 3600 / 60)) $((s % 60))
}

# e2e_zone_where_it_is CLOCK EPOCH: a zone in which the local time at EPOCH is CLOCK (hh:mm:ss).
e2e_zone_where_it_is()
{
    local at shift
    at=$((10#${1:0:2} * 3600 + 10#${1:3:2} * 60 + 10#${1:6:2}))
    shift=$(((at - $2 % 86400 + 2 * 86400) % 86400))
    ((shift <= 43200)) || shift=$((shift - 86400))
    e2e_zone_shifted_by "$shift"
}

# e2e_zone_past_noon: a zone in which it is now between 12:00 and 13:00, the minutes and seconds
# those of UTC, so whole minutes still begin when they begin.
e2e_zone_past_noon()
{
    local zone
    zone=$(e2e_zone_where_it_is "12:$(date -u +%M:%S)" "$(date +%s)")
    [[ $(TZ=$zone date +%H) == 1[23] ]] || e2e_fail "the zone $zone is not past noon here"
    echo "$zone"
}

# _e2e_find_program PID: sets E2E_PROGRAM_PID to PID or the first of its descendants that runs
# the program; 1 when none does yet.
_e2e_find_program()
{
    local program pid
    program=$(readlink -f "$TOLVANE_BIN")
    local -a queue=("$1")
    while ((${#queue[@]})); do
        pid=${queue[0]}
        queue=("${queue[@]:1}")
        if [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == "$program" ]]; then
            E2E_PROGRAM_PID=$pid
            return 0
        fi
        # shellcheck disable=SC2207
        queue+=($(pgrep -P "$pid"))
    done
    return 1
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
# (default 10 s); E2E_X.. hold the last reading either way. The program maps its window for the
# first time once it is placed, nearly transparent (alpha 1); the window manager then takes it
# into a frame of its own and may still move it, so a reading right after the map can come
# before the window has settled.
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

# e2e_wait_active WID [SECONDS]: waits until the window manager has made the window the active
# one (default 10 s), so that keys typed from now on reach it. A window that has just appeared
# may not have the focus yet.
e2e_wait_active() { e2e_wait_until "${2:-10}" _e2e_is_active "$1"; }
_e2e_is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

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

# e2e_wait_opacity WID LEVEL [SECONDS]: waits until the window's alpha level is LEVEL (default
# 10 s): 254 is the end of the fade-in to the default alpha.
e2e_wait_opacity() { e2e_wait_until "${3:-10}" _e2e_opacity_is "$1" "$2"; }
_e2e_opacity_is() { [[ $(e2e_opacity "$1") == "$2" ]]; }

# e2e_wait_repaint WID [SECONDS]: waits until the window's picture differs from the one it shows
# when called (default 5 s); for the clock, that is its next tick. The compositor keeps each
# window's picture apart, so what covers the window does not count.
e2e_wait_repaint()
{
    local before=$E2E_TMP/repaint-before.png
    import -silent -window "$1" "$before" || return 1
    e2e_wait_until "${2:-5}" _e2e_picture_differs "$1" "$before"
}
_e2e_picture_differs()
{
    local after=$E2E_TMP/repaint-after.png changed
    import -silent -window "$1" "$after" || return 1
    changed=$(compare -metric AE "$2" "$after" null: 2>&1 || true)
    [[ ${changed%% *} != 0 ]]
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

# e2e_answer_and_wait_exit WID PID TIMEOUT: presses Return in the message box WID, whose answer
# ends the process PID; 1 when it still runs at the timeout. A press that arrives while the box is
# being activated can be lost, so it is pressed again, each second, while the box is still there.
e2e_answer_and_wait_exit()
{
    local deadline=$((SECONDS + $3))
    while xwininfo -id "$1" >/dev/null 2>&1; do
        xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
        xdotool key --clearmodifiers Return
        e2e_wait_exit "$2" 1 && return 0
        ((SECONDS < deadline)) || return 1
    done
    e2e_wait_exit "$2" $((deadline > SECONDS ? deadline - SECONDS : 1))
}

# e2e_close_window WID: a close request from the window manager (the window receives
# WM_DELETE_WINDOW), as when the user closes it or the session ends.
e2e_close_window() { wmctrl -i -c "$1"; }

# e2e_listen_a11y FILE EVENT...: listens on the accessibility bus (E2E_ACCESSIBILITY=1), as a
# screen reader registers, for the program's EVENTs, written one a line into FILE by
# desktop_probe.py (its own messages into FILE.log); returns once the listener is registered.
e2e_listen_a11y()
{
    local file=$1
    shift
    # Debian's own Python, which the AT-SPI bindings are installed for.
    /usr/bin/python3 "$E2E_ROOT/tests/e2e/desktop_probe.py" a11y-events tolvane "$@" \
        >"$file" 2>"$file.log" &
    e2e_wait_until 20 grep -qx listening "$file" ||
        e2e_fail "the listener did not register: $(cat "$file.log")"
}
