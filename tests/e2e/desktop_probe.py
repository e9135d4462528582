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

  desktop_probe.py a11y-tree APPLICATION
      What a screen reader finds of the application's showing windows on the accessibility bus,
      depth first, one line an object: the depth in dots, then role, name, description, the
      states focusable, focused, checkable, checked (or "-"), and for a cell of a table its
      column's header, tab-separated, e.g. ".\tframe\t闹钟\t\t-\t-\t-\t-\t".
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
        if not any(event.type == e or event.type.startswith(e + ":") for e in events):
            return  # heard only to keep what is known of names up to date
        line = describe(event)
        if line is not None:
            print(line, flush=True)

    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    # A screen reader learns of every change of a name or description: the program tells them
    # only to a listener that asks, and what is kept of an object is read out otherwise.
    for event in set(events) | {"object:property-change:accessible-name",
                                "object:property-change:accessible-description"}:
        listener.register(event)
    print("listening", flush=True)
    Atspi.event_main()


def a11y_tree(application):
    Atspi.init()
    desktop = Atspi.get_desktop(0)
    apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
    app = next((a for a in apps if a is not None and a.get_name() == application), None)
    if app is None:
        sys.exit(f"no application {application} on the accessibility bus")

    # As a screen reader finds a cell's column header: from the cell, else from its table.
    def header_of(obj):
        if obj.get_role() not in (Atspi.Role.TABLE_CELL, Atspi.Role.TREE_ITEM):
            return ""
        try:
            cell = obj.get_table_cell()
            if cell is not None:
                headers = cell.get_column_header_cells()
                if headers:
                    return headers[0].get_name()
        except (GLib.Error, AttributeError):
            pass
        try:
            parent = obj.get_parent()
            table = parent.get_table() if parent is not None else None
            if table is None:
                return ""
            column = table.get_column_at_index(obj.get_index_in_parent())
            header = table.get_column_header(column)
            return header.get_name() if header is not None else ""
        except (GLib.Error, AttributeError):
            return ""

    def walk(obj, depth):
        try:
            states = obj.get_state_set()
        except GLib.Error:
            return
        if depth == 1 and not states.contains(Atspi.StateType.SHOWING):
            return  # a window that is not shown
        if depth > 1 and not states.contains(Atspi.StateType.SHOWING) \
                and obj.get_role() != Atspi.Role.TABLE_CELL:
            return
        flags = [("focusable", Atspi.StateType.FOCUSABLE), ("focused", Atspi.StateType.FOCUSED),
                 ("checkable", Atspi.StateType.CHECKABLE), ("checked", Atspi.StateType.CHECKED)]
        fields = ["." * depth, obj.get_role_name(), obj.get_name(), obj.get_description()]
        fields += [word if states.contains(state) else "-" for word, state in flags]
        fields.append(header_of(obj))
        print("\t".join((f or "").replace("\t", " ").replace("\n", " ") for f in fields))
        count = obj.get_child_count()
        for i in range(min(count, 200)):
            child = obj.get_child_at_index(i)
            if child is not None:
                walk(child, depth + 1)

    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is not None:
            walk(window, 1)


def main(argv):
    if len(argv) == 4 and argv[1] == "menu-layout":
        menu_layout(argv[2], argv[3])
    elif len(argv) >= 4 and argv[1] == "a11y-events":
        a11y_events(argv[2], argv[3:])
    elif len(argv) == 3 and argv[1] == "a11y-tree":
        a11y_tree(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
