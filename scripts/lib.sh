# shellcheck shell=bash
# Shared by the scripts: the Debian packages this project needs, the build into build/, and the
# configure-and-build that every build folder goes through.

TOLVANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TOLVANE_BUILD_DIR=${TOLVANE_BUILD_DIR:-$TOLVANE_ROOT/build}

# Build: compiler, CMake, Qt 6 Widgets, SDL2_mixer, libpulse's headers, XCB headers for the X11
# adapters, and Qt's translation tools (lrelease compiles translations/, lupdate checks it).
TOLVANE_BUILD_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev libgl-dev libxcb1-dev libsdl2-mixer-dev libpulse-dev
    libxcb-screensaver0-dev
    qt6-l10n-tools
)
# Everything else: the desktop for the virtual display and the end-to-end tests (X server, window
# manager, notification area, compositor, the real panels the tray tests run under (xfce4-panel, a
# StatusNotifier host, and tint2, an XEmbed one), tools that drive and read the screen, fake wall
# clock, the fonts the program substitutes, procps for pgrep, the test's own session bus and the
# accessibility bus with gdbus to read it and Python's AT-SPI bindings to listen to its events as
# a screen reader does, and the Orca screen reader itself, whose speech a test reads from its debug
# log, a PulseAudio server with pactl for the tests and the bench that play into one of their
# own), Qt's own translations, which the program loads, and the validators of the installed
# .desktop files and metainfo.
TOLVANE_PACKAGES=(
    "${TOLVANE_BUILD_PACKAGES[@]}"
    xvfb xauth openbox trayer xcompmgr
    xdotool x11-utils x11-xserver-utils wmctrl imagemagick faketime procps
    dbus at-spi2-core libglib2.0-bin python3-gi gir1.2-atspi-2.0 orca
    xfce4-panel xfconf tint2
    pulseaudio pulseaudio-utils
    fonts-arphic-uming fonts-dejavu-core
    qt6-translations-l10n
    desktop-file-utils appstream
)
# The .deb: dpkg-shlibdeps (dpkg-dev), and file, which CPack uses to find the binaries.
TOLVANE_PACKAGE_TOOLS=(dpkg-dev file)

tolvane_log() { printf '==> %s\n' "$*" >&2; }

_tolvane_as_root()
{
    if [[ $(id -u) == 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

# ensure_packages [PACKAGE...]: installs those of the given packages (default: all the project
# needs) that are not installed yet; does nothing, and needs no network, when none is missing.
ensure_packages()
{
    local -a wanted=("$@") missing=()
    ((${#wanted[@]})) || wanted=("${TOLVANE_PACKAGES[@]}")
    local pkg status
    for pkg in "${wanted[@]}"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
        [[ $status == installed ]] || missing+=("$pkg")
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    tolvane_log "installing missing packages: ${missing[*]}"
    _tolvane_as_root apt-get update
    _tolvane_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y \
        "${missing[@]}" </dev/null
}

# tolvane_configure_and_build DIR TYPE [CMAKE-OPTION...] [-- TARGET...]: configures DIR for
# the build type TYPE with the given options and builds the given targets (default: everything)
# with one job per core.
tolvane_configure_and_build()
{
    local dir=$1 type=$2
    shift 2
    local -a options=() targets=()
    while (($#)) && [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    (($#)) && shift
    local t
    for t in "$@"; do
        targets+=(--target "$t")
    done
    tolvane_log "configuring $dir ($type${options[*]:+, ${options[*]}})"
    cmake -S "$TOLVANE_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "${options[@]}" >/dev/null
    tolvane_log "building ${*:-everything}"
    cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)" "${targets[@]}"
}

# tolvane_build [TARGET...]: configures build/ (type TOLVANE_BUILD_TYPE, default Release) and
# builds the given targets, or everything.
tolvane_build()
{
    tolvane_configure_and_build "$TOLVANE_BUILD_DIR" "${TOLVANE_BUILD_TYPE:-Release}" -- "$@"
}
