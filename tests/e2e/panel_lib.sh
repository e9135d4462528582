# shellcheck shell=bash
# Real desktop panels as the notification area, sourced after harness.sh and tray_lib.sh by
# tests that set E2E_NOTIFICATION_AREA=none before e2e_start_desktop:
#   xfce   xfce4-panel with its systray plugin alone: a StatusNotifier host and watcher on the
#          test's session bus, and an XEmbed area as well
#   tint2  tint2 with its system tray alone: XEmbed only
# Each runs on the test's display and bus with its settings in the test's folders; the teardown
# ends it with everything else of the test.
#
#   panel_start KIND            starts the panel and waits until it shows (E2E_PANEL_PID)
#   panel_stop                  ends it
#   panel_window                the panel's window
#   panel_menu_windows          the menus the panel shows itself, one id a line
#   panel_menu_wait SECS        prints the first of them
#   panel_menu_wait_closed SECS
#   sni_item                    "BUS/PATH" of the one StatusNotifier item registered
#   sni_get PROPERTY            a property of that item, as gdbus prints it
#   sni_menu_layout             the item's exported menu, one line an entry (desktop_probe.py)

E2E_PANEL_PID=""
_PANEL_XFCONFD_PID=""

panel_start()
{
    case $1 in
    xfce) _panel_start_xfce ;;
    tint2) _panel_start_tint2 ;;
    *) e2e_fail "panel_start: unknown panel $1" ;;
    esac
    e2e_log "$1 panel shows (pid $E2E_PANEL_PID)"
}

panel_stop()
{
    _e2e_kill "$E2E_PANEL_PID"
    E2E_PANEL_PID=""
}

panel_window() { xdotool search --onlyvisible --class "^$TRAY_AREA_CLASS\$" 2>/dev/null | head -n1; }
_panel_shows() { [[ -n $(panel_window) ]]; }

# xfce4-panel reads its panels from xfconfd, which the test's bus cannot start by itself: it runs
# here on its own, once, and keeps the panel's settings in the test's config folder. The panel
# holds the systray plugin alone, at the top left, as long as its icons.
_panel_start_xfce()
{
    TRAY_AREA_CLASS=xfce4-panel
    local dir=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    if [[ -z $_PANEL_XFCONFD_PID ]]; then
        mkdir -p "$dir"
        cat >"$dir/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="1"/>
      <property name="length-adjust" type="bool" value="true"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="icon-size" type="uint" value="16"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray">
      <property name="square-icons" type="bool" value="true"/>
    </property>
  </property>
</channel>
XML
        local xfconfd
        xfconfd=$(_panel_find_xfconfd) || e2e_fail "xfconfd not found (package xfconf)"
        setsid "$xfconfd" >>"$E2E_TMP/xfconfd.log" 2>&1 &
        _PANEL_XFCONFD_PID=$!
        e2e_wait_until 10 _panel_on_bus org.xfce.Xfconf || e2e_fail "xfconfd did not start"
    fi
    setsid xfce4-panel --disable-wm-check >>"$E2E_TMP/panel.log" 2>&1 &
    E2E_PANEL_PID=$!
    e2e_wait_until 20 _panel_shows || e2e_fail "xfce4-panel did not show"
    e2e_wait_until 20 _panel_on_bus org.kde.StatusNotifierWatcher ||
        e2e_fail "xfce4-panel's StatusNotifier watcher is not on the bus"
}

_panel_find_xfconfd()
{
    local candidate
    for candidate in /usr/lib/*/xfce4/xfconf/xfconfd /usr/lib/xfce4/xfconf/xfconfd; do
        [[ -x $candidate ]] && { echo "$candidate"; return 0; }
    done
    return 1
}

_panel_on_bus()
{
    [[ $(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null) == '(true,)' ]]
}

# tint2: one panel along the bottom edge with the system tray alone.
_panel_start_tint2()
{
    TRAY_AREA_CLASS=tint2
    cat >"$E2E_TMP/tint2rc" <<'RC'
panel_items = S
panel_size = 100% 24
panel_position = bottom right horizontal
panel_layer = top
panel_background_id = 1
rounded = 0
border_width = 0
background_color = #303030 100
border_color = #303030 100
strut_policy = follow_size
systray_padding = 2 2 2
systray_icon_size = 16
systray_sort = ascending
RC
    setsid tint2 -c "$E2E_TMP/tint2rc" >>"$E2E_TMP/panel.log" 2>&1 &
    E2E_PANEL_PID=$!
    e2e_wait_until 20 _panel_shows || e2e_fail "tint2 did not show"
    e2e_wait_until 20 grep -q 'systray started' "$E2E_TMP/panel.log" || e2e_fail "tint2's tray did not start"
}

# The menus the panel shows: windows of the menu type of the panel or of its plugins' processes.
panel_menu_windows()
{
    [[ -n $E2E_PANEL_PID ]] || return 0
    local pid wid
    for pid in "$E2E_PANEL_PID" $(pgrep -P "$E2E_PANEL_PID"); do
        for wid in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [[ $(xprop -id "$wid" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_NET_WM_WINDOW_TYPE_POPUP_MENU* ]] &&
                echo "$wid"
        done
    done
    return 0
}

panel_menu_wait()
{
    local deadline=$((SECONDS + $1)) ids
    while :; do
        ids=$(panel_menu_windows)
        [[ -n $ids ]] && { head -n1 <<<"$ids"; return 0; }
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

_panel_menu_closed() { [[ -z $(panel_menu_windows) ]]; }
panel_menu_wait_closed() { e2e_wait_until "$1" _panel_menu_closed; }

_sni_watcher()
{
    gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
        --method "$@"
}

# sni_item: the one item the watcher holds, as "BUS/PATH"; status 1 when it holds none.
sni_item()
{
    local reply
    reply=$(_sni_watcher org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher \
        RegisteredStatusNotifierItems 2>/dev/null) || return 1
    [[ $reply =~ \'([^\']+)\' ]] || return 1
    echo "${BASH_REMATCH[1]}"
}

sni_get()
{
    local item
    item=$(sni_item) || return 1
    gdbus call --session --dest "${item%%/*}" --object-path "/${item#*/}" \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}

# sni_menu_layout: the item's exported menu, depth first, one line an entry (desktop_probe.py).
sni_menu_layout()
{
    local item path
    item=$(sni_item) || return 1
    path=$(sni_get Menu | sed -E "s/^\(<objectpath '(.*)'>,\)$/\1/")
    [[ $path == /* && $path != /NO_DBUSMENU ]] || return 1
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/desktop_probe.py" menu-layout "${item%%/*}" "$path"
}
