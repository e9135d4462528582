#!/usr/bin/python3
"""Reads what desktop services see of the program, for the end-to-end tests.

  desktop_probe.py menu-layout BUS PATH
      The dbusmenu a StatusNotifier item exports at BUS PATH on the session bus, as a panel
      reads it: depth first, one line an entry, the depth in dots, then
      label|type|enabled|toggle-type|toggle-state|children-display (empty where not given),
      e.g. ".置顶          ||true|checkmark|1|".

  desktop_probe.py a11y-events APPLICATION EVENT...
      Listens on the accessibility bus, as a screen reader does, to the given events (e.g.
      object:state-changed:focused) of the application with that name, and prints one line
      an event, flushed at once: the event type, detail1, then what a screen reader would read
      of the source at that moment, its name, role, whether it is checkable and checked, and
      its description, tab-separated, e.g.
      "object:state-changed:focused\t1\t置顶          \tcheck box\tcheckable\tchecked\t".
      It prints "listening" once its listeners are registered, and runs until it is ended.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


def menu_layout(bus_name, path):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync(bus_name, path, "com.canonical.dbusmenu", "GetLayout",
                          GLib.Variant("(iias)", (0, -1, [])), GLib.VariantType("(u(ia{sv}av))"),
                          Gio.DBusCallFlags.NONE, 5000, None)
    _revision, root = reply.unpack()

    def walk(node, depth):
        _ident, props, children = node
        if depth:
            fields = []
            for key in ("label", "type", "enabled", "toggle-type", "toggle-state",
                        "children-display"):
                value = props.get(key, "")
                fields.append(str(value).lower() if isinstance(value, bool) else str(value))
            print("." * depth + "|".join(fields))
        for child in children:
            walk(child, depth + 1)

    walk(root, 0)


def a11y_events(application, events):
    def describe(event):
        source = event.source
        try:
            owner = source.get_application()
            if owner is None or owner.get_name() != application:
                return None
            states = source.get_state_set()
            fields = [
                event.type, str(event.detail1), source.get_name(), source.get_role_name(),
                "checkable" if states.contains(Atspi.StateType.CHECKABLE) else "-",
                "checked" if states.contains(Atspi.StateType.CHECKED) else "-",
                source.get_description(),
            ]
            return "\t".join((f or "").replace("\t", " ").replace("\n", " ") for f in fields)
        except GLib.Error:
            return None  # the object went away before it could be read

    def on_event(event):
        line = describe(event)
        if line is not None:
            print(line, flush=True)

    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    for event in events:
        listener.register(event)
    print("listening", flush=True)
    Atspi.event_main()


def main(argv):
    if len(argv) == 4 and argv[1] == "menu-layout":
        menu_layout(argv[2], argv[3])
    elif len(argv) >= 4 and argv[1] == "a11y-events":
        a11y_events(argv[2], argv[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
