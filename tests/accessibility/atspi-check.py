#!/usr/bin/python3
# The running game as a screen reader reads it over AT-SPI: started on a virtual X server with
# its own session and accessibility buses (see CMakeLists.txt), driven with real keys through
# xdotool. Every step waits for what it expects, up to a time-out, and fails naming what it saw.
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 30.0
failures = []
focus_events = []
renamed = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}", file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"FAIL: {what} did not come within {TIMEOUT:.0f} s")


def game():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == "Lexigrid":
            return app
    return None


def showing(obj):
    return obj.get_state_set().contains(Atspi.StateType.SHOWING)


def window(role, name):
    app = game()
    for index in range(app.get_child_count() if app else 0):
        top = app.get_child_at_index(index)
        if top is not None and top.get_role_name() == role and top.get_name() == name and showing(top):
            return top
    return None


def descendants(obj):
    for index in range(obj.get_child_count()):
        child = obj.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def find(top, role, name):
    return next((obj for obj in descendants(top) if obj.get_role_name() == role and obj.get_name() == name), None)


def labelled_by(obj):
    for relation in obj.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY and relation.get_n_targets():
            return relation.get_target(0).get_name()
    return None


def focused(obj):
    return obj.get_state_set().contains(Atspi.StateType.FOCUSED)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)


def on_focus(event):
    if event.detail1:
        focus_events.append((event.source.get_role_name(), event.source.get_name()))


def on_rename(event):
    renamed.append((event.source.get_role_name(), event.source.get_name()))


def main():
    home = tempfile.mkdtemp()
    # One score in the table, so that resetting it changes what the first row reads.
    os.makedirs(f"{home}/config/lexigrid")
    with open(f"{home}/config/lexigrid/Lexigrid.ini", "w") as settings:
        settings.write('[High]\n1=78.5\n1n="Ann     "\n')
    env = dict(os.environ, XDG_CONFIG_HOME=f"{home}/config", XDG_DATA_HOME=f"{home}/data",
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    listener = Atspi.EventListener.new(on_focus)
    wait_for("the accessibility bus", lambda: listener.register("object:state-changed:focused"))
    rename_listener = Atspi.EventListener.new(on_rename)
    rename_listener.register("object:property-change:accessible-name")
    # What the game prints: Qt's bridge warns there of events a reader cannot follow.
    printed = tempfile.TemporaryFile(mode="w+")
    player = subprocess.Popen([sys.argv[1]], env=env, stderr=printed)
    try:
        level = wait_for("the level dialog", lambda: window("dialog", "Choose Difficulty Level"))
        field = find(level, "text", "Choose Difficulty Level  ( 0 - 9 )")
        check(field is not None, "the level field is named by its label")
        if field is not None:
            check(labelled_by(field) == "Choose Difficulty Level  ( 0 - 9 )", "the level field is labelled by its label")
            wait_for("the focus in the level field", lambda: focused(field))
        check(find(level, "push button", "OK") is not None, "the OK button is named by its text")

        keys("Escape")
        notice = wait_for("the dictionary notice", lambda: window("alert", "Dictionary Error"))
        check(find(notice, "label", "Did not find enough words in Dictionary.\nUsing locally stored Dictionary instead.")
              is not None, "the notice reads its text")
        keys("Return")

        main_window = wait_for("the main window", lambda: window("frame", "Lexigrid"))
        score = find(main_window, "text", "Score:")
        check(score is not None and labelled_by(score) == "Score:", "the score box is labelled by \"Score:\"")
        guess = find(main_window, "text", "Guess")
        check(guess is not None, "the hidden guess field is named \"Guess\"")
        if guess is not None:
            wait_for("the focus on the guess field", lambda: focused(guess))
            check("press Enter" in guess.get_description(), "the guess field tells how to play")

        # Keys typed before the window is active go nowhere; under load that takes a moment.
        wait_for("the main window to be active",
                 lambda: main_window.get_state_set().contains(Atspi.StateType.ACTIVE))
        focus_events.clear()
        # F10 opens the Game menu with one key. With a reader on the bus, Qt holds every key press
        # until the bus has answered whether the reader takes it, while a shortcut such as Alt+G
        # acts at once: on a loaded machine the Alt of alt+g comes after the menu it opened and
        # closes it again. The item's letter goes to the menu only once the menu is open.
        keys("F10")
        game_menu = find(main_window, "menu item", "Game")
        wait_for("the Game menu", lambda: game_menu.get_child_count() > 0 and showing(game_menu.get_child_at_index(0)))
        new = find(game_menu, "menu item", "New")
        check(new is not None and Atspi.Action.get_key_binding(new, 0) == "n;<Alt>g:n;<Control>n",
              "the New item offers its keys, Ctrl+N among them")
        keys("b")
        scores = wait_for("the Best Scores dialog", lambda: window("dialog", "Best Scores"))
        ok = find(scores, "push button", "OK")
        check(ok is not None, "Best Scores has its OK button")
        wait_for("the focus event of the OK button", lambda: ("push button", "OK") in focus_events)
        table = find(scores, "table", "Best Scores")
        check(table is not None, "the Best Scores rows are a table")
        if table is not None:
            # Each row's name stands first in its row, before the name and the score.
            check((Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)) == (3, 3), "three rows, three columns")
            check([Atspi.Table.get_row_description(table, row) for row in range(3)] == ["1st", "2nd", "3rd"],
                  "the rows are named 1st to 3rd")
            check([Atspi.Table.get_accessible_at(table, row, 0).get_name() for row in range(3)] == ["1st", "2nd", "3rd"],
                  "each row begins with its name")
            check([Atspi.Table.get_column_header(table, column).get_name() for column in (1, 2)] == ["Name", "Score"],
                  "the columns are headed Name and Score")
            first = Atspi.Table.get_accessible_at(table, 0, 1)
            check(first.get_name() == "Ann", "the first name reads Ann")
            check(Atspi.Table.get_accessible_at(table, 0, 2).get_name() == "78.5", "the first score reads 78.5")
            check(Atspi.Table.get_accessible_at(table, 2, 2).get_name() == "-100", "the last score reads -100")
            keys("Tab")  # the table is one stop: its first cell
            wait_for("the focus in the first name", lambda: ("table cell", "Ann") in focus_events)
            keys("Down")
            wait_for("the focus in the second name", lambda: ("table cell", "Idiot") in focus_events)
            keys("alt+r")  # Reset Scores, by its mnemonic
            wait_for("the reset first row", lambda: first.get_name() == "Idiot")
            wait_for("the event of the renamed cell", lambda: ("table cell", "Idiot") in renamed)
        keys("Escape")
        wait_for("the main window again", lambda: window("dialog", "Best Scores") is None
                 and main_window.get_state_set().contains(Atspi.StateType.ACTIVE))
        keys("Escape")
        player.wait(timeout=TIMEOUT)
        printed.seek(0)
        warnings = [line for line in printed.read().splitlines() if "qt.accessibility" in line]
        check(not warnings, "no accessibility warnings: " + " | ".join(warnings[:3]))
    finally:
        if player.poll() is None:
            player.kill()
        bus.terminate()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
