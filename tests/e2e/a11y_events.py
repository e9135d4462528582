#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does: registers for the events named on
the command line (so that applications start sending them) and prints one line for each event
that arrives, with what a screen reader would read about its source at that moment:

    EVENT <TAB> DETAIL1 <TAB> APPLICATION <TAB> ROLE <TAB> NAME <TAB> DESCRIPTION

It prints "listening" once registered, and ends by itself after SECONDS.

Usage: a11y_events.py SECONDS EVENT...   (e.g. object:state-changed:showing window:activate)
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def one_line(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def on_event(event):
    source = event.source
    try:
        app = source.get_application()
        fields = [
            event.type,
            str(event.detail1),
            app.get_name() if app else "",
            source.get_role_name(),
            source.get_name(),
            source.get_description(),
        ]
    except GLib.Error:
        return  # the object went before it could be read
    print("\t".join(one_line(f) for f in fields), flush=True)


def main():
    seconds = float(sys.argv[1])
    Atspi.init()
    listener = Atspi.EventListener.new(on_event)
    for name in sys.argv[2:]:
        listener.register(name)
    print("listening", flush=True)
    GLib.timeout_add(int(seconds * 1000), lambda: Atspi.event_quit())
    Atspi.event_main()


if __name__ == "__main__":
    main()
