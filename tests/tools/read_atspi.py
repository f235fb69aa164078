#!/usr/bin/python3
"""Prints the lists of one running application as the AT-SPI registry shows
them (the accessibility bridge, not the program's own interfaces): for each
list "list<TAB>role<TAB>child count<TAB>table rows", then one line per item,
"item<TAB>role<TAB>name<TAB>states", at most 20 items a list.

usage: read_atspi.py PID"""
import sys

import pyatspi


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def states(node):
    return ",".join(sorted(pyatspi.stateToString(s) for s in node.getState().getStates()))


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    if node.getRole() == pyatspi.ROLE_LIST:
        try:
            rows = str(node.queryTable().nRows)
        except NotImplementedError:
            rows = "-"
        print("list\t%s\t%d\t%s" % (node.getRoleName(), node.childCount, rows))
        for i in range(min(node.childCount, 20)):
            item = node.getChildAtIndex(i)
            print("item\t%s\t%s\t%s" % (item.getRoleName(), item.name, states(item)))
        return
    for child in node:
        walk(child, depth + 1)


def main():
    app = application(int(sys.argv[1]))
    if app is None:
        print("no application with process id %s" % sys.argv[1], file=sys.stderr)
        return 1
    walk(app)
    return 0


if __name__ == "__main__":
    sys.exit(main())
