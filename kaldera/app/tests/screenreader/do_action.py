# Does the first action of the first object named NAME in the running kaldera, as a screen
# reader's user choosing it would (a menu item: it opens the tool). A modal tool answers only
# once it closes, so the caller does not wait for this.
import sys

import pyatspi

NAME = sys.argv[1]


def find(node, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.name == NAME:
            return node
        for child in node:
            found = find(child, depth + 1)
            if found is not None:
                return found
    except Exception:  # objects can go away while they are walked
        return None
    return None


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and (app.name or "").lower() == "kaldera":
        target = find(app)
        if target is not None:
            target.queryAction().doAction(0)
            sys.exit(0)
sys.exit(1)
