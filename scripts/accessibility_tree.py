#!/usr/bin/python3
"""Reads the game's accessibility tree from the desktop's bus (AT-SPI) and
counts the controls a screen reader finds without a name.

Run inside the session the game runs in (dbus-run-session, at-spi-bus-launcher,
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1), with the system's python3, which has
pyatspi:

    /usr/bin/python3 scripts/accessibility_tree.py [--tree] [--click NAME ...]

A control is what a player uses (buttons, fields, lists, sliders, menus ...)
or a leaf that carries something to read or see (a label, a picture, a chart,
a painted area); a label without text carries nothing and is not counted.
--click NAME presses the first showing control of that name (by its action)
and waits a moment, so a walk can open windows without a pointer.
--window NAME counts (and prints) only the showing window whose name starts
with NAME, such as the match window while it plays ("試合：").
"""
import sys
import time

import pyatspi

USED = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "password text",
    "slider", "spin button", "list", "list item", "table", "table cell", "page tab", "menu item",
    "menu", "scroll bar", "tree", "tree item", "entry", "check menu item", "radio menu item",
}
READ = {"label", "image", "chart", "animation", "clock", "canvas", "drawing area", "filler", "panel",
        "unknown", "alert", "dialog", "frame", "window", "tool bar", "static"}


def nodes(root, depth=0):
    yield root, depth
    try:
        n = root.childCount
    except Exception:
        return
    for i in range(min(n, 500)):
        try:
            c = root.getChildAtIndex(i)
        except Exception:
            continue
        if c is not None:
            yield from nodes(c, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def counts(node, role, name, children):
    if not showing(node):
        return None
    if role in USED:
        return name.strip() != ""
    top = role in ("dialog", "frame", "window", "alert") and node.parent is not None and \
        node.parent.getRoleName() == "application"
    if role in READ and children == 0 and not top:
        if role == "label":
            if not (name.strip() or text_of(node).strip()):
                return None
            # A grade letter alone says nothing of what it grades.
            return name.strip() not in ("S", "A", "B", "C", "D", "E", "F")
        if role in ("filler", "panel", "unknown", "frame"):
            # A plain container with nothing in it shows nothing either,
            # unless it is big enough to be a painted picture.
            try:
                e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if e.width * e.height < 200:
                    return None
            except Exception:
                return None
        return name.strip() != ""
    if top:
        return name.strip() != ""
    return None


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "rallymoor" in (app.name or "").lower():
            return app
    return None


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except Exception:
        return ""


def press(app, name, roles=None):
    """Presses the showing control of that name (or a label of that text):
    by its action when it has one, else by a click at its middle."""
    for node, _ in nodes(app):
        try:
            if not showing(node) or name not in (node.name, text_of(node)):
                continue
            if roles and node.getRoleName() not in roles:
                continue
            try:
                action = node.queryAction()
                for i in range(action.nActions):
                    if action.getName(i).lower() in ("press", "click", "toggle"):
                        action.doAction(i)
                        return True
            except NotImplementedError:
                pass
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            import subprocess
            subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                            "click", "1"], check=False)
            return True
        except Exception:
            continue
    return False


def type_into(app, name, text):
    for node, _ in nodes(app):
        try:
            if node.name == name and showing(node) and node.getRoleName() in ("text", "entry"):
                node.queryEditableText().setTextContents(text)
                return True
        except Exception:
            continue
    # A field without a name: the first empty one.
    for node, _ in nodes(app):
        try:
            if node.getRoleName() == "text" and showing(node) and not text_of(node):
                node.queryEditableText().setTextContents(text)
                return True
        except Exception:
            continue
    return False


def main(argv):
    tree = "--tree" in argv
    app = game()
    if app is None:
        print("no rallymoor on the bus")
        return 2
    if "--spot" in argv:
        # The toolbar's face i, found as the strip of eight (named or not).
        i = int(argv[argv.index("--spot") + 1])
        for node, _ in nodes(app):
            try:
                if node.childCount == 8 and showing(node) and all(
                        node.getChildAtIndex(k).getRoleName() in ("filler", "push button") for k in range(8)):
                    e = node.getChildAtIndex(i).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    import subprocess
                    subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                                    "click", "1"], check=False)
                    print("spot", i, "pressed")
                    return 0
            except Exception:
                continue
        print("no toolbar")
        return 1
    if "--type" in argv:
        i = argv.index("--type")
        print("type", argv[i + 1], type_into(app, argv[i + 1], argv[i + 2]))
        return 0
    if "--button" in argv:
        name = argv[argv.index("--button") + 1]
        print("button", name, press(app, name, ("push button", "toggle button")))
        return 0
    if "--has" in argv:
        # Whether a showing window of that name (or starting so) is there.
        name = argv[argv.index("--has") + 1]
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and showing(w) and (w.name or "").startswith(name):
                print("has", w.name)
                return 0
        return 1
    if "--click" in argv:
        for name in argv[argv.index("--click") + 1:]:
            if name.startswith("--"):
                break
            print("press", name, press(app, name))
            time.sleep(1.5)
        return 0
    root = app
    if "--window" in argv:
        name = argv[argv.index("--window") + 1]
        root = None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and showing(w) and (w.name or "").startswith(name):
                root = w
                break
        if root is None:
            print("no window", name)
            return 1
    named = unnamed = 0
    for node, depth in nodes(root):
        try:
            role = node.getRoleName()
            name = node.name or ""
            children = sum(1 for i in range(node.childCount) if showing(node.getChildAtIndex(i)))
            desc = node.description or ""
        except Exception:
            continue
        c = counts(node, role, name, children)
        if c is True:
            named += 1
        elif c is False:
            unnamed += 1
        if tree and showing(node):
            mark = "" if c is None else ("ok " if c else "NO ")
            print("  " * depth + f"{mark}[{role}] {name!r}" + (f" — {desc!r}" if desc else ""))
        elif c is False:
            print(f"unnamed [{role}] under {node.parent.name if node.parent else ''!r}")
    print(f"named {named} unnamed {unnamed}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
