#!/usr/bin/python3
"""Reads one running application as the AT-SPI registry shows it (the
accessibility bridge, not the program's own interfaces).

usage: read_atspi.py PID            prints the lists once (see "lists")
       read_atspi.py --listen PID   prints "ready", then every event below as
                                    it comes, and answers commands read from
                                    its input, each answer ended by ".":
  lists   for each list "list<TAB>role<TAB>child count<TAB>table rows<TAB>
          name<TAB>selected rows", then per item (at most 20 a list)
          "item<TAB>role<TAB>name<TAB>states<TAB>path"
  fields  "field<TAB>role<TAB>name" for every text field and button shown,
          "dialog<TAB>role<TAB>name" for every dialog, alert and notification
  focusables  "focusable<TAB>role<TAB>name<TAB>path" for every object shown
          that can take the focus (the items of lists and tables left out)
  objects "object<TAB>role<TAB>name<TAB>description" for every object shown
          (the items of lists and tables left out)
  tables  for each table "table<TAB>name<TAB>rows<TAB>columns<TAB>column
          headers joined by |", then per row shown (at most 20)
          "row<TAB>cell names joined by |"
  quit    ends
Events: "event<TAB>type<TAB>detail1<TAB>role<TAB>name<TAB>path" for focus,
selection, selected, showing and focused changes."""
import sys

import pyatspi
from gi.repository import GLib

EVENTS = ["focus:", "object:state-changed:selected", "object:state-changed:showing",
          "object:state-changed:focused", "object:selection-changed"]


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def states(node):
    return ",".join(sorted(pyatspi.stateToString(s) for s in node.getState().getStates()))


def path(node):
    try:
        return node.path
    except AttributeError:
        return "-"


def lists(node, out, depth=0):
    if node is None or depth > 30:
        return
    if node.getRole() == pyatspi.ROLE_LIST:
        try:
            table = node.queryTable()
            rows = str(table.nRows)
            selected = ",".join(str(r) for r in table.getSelectedRows())
        except NotImplementedError:
            rows, selected = "-", "-"
        out.append("list\t%s\t%d\t%s\t%s\t%s" % (node.getRoleName(), node.childCount, rows, node.name,
                                                  selected))
        for i in range(min(node.childCount, 20)):
            item = node.getChildAtIndex(i)
            out.append("item\t%s\t%s\t%s\t%s" % (item.getRoleName(), item.name, states(item), path(item)))
        return
    for child in node:
        lists(child, out, depth + 1)


FIELD_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PUSH_BUTTON)


def fields(node, out, depth=0):
    if node is None or depth > 40:
        return
    if node.getRole() in FIELD_ROLES and node.getState().contains(pyatspi.STATE_SHOWING):
        out.append("field\t%s\t%s" % (node.getRoleName(), node.name))
    if node.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION):
        out.append("dialog\t%s\t%s" % (node.getRoleName(), node.name))
    if node.getRole() == pyatspi.ROLE_LIST:
        return  # its items are the lists' answer
    for child in node:
        fields(child, out, depth + 1)


ITEM_ROLES = (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_COLUMN_HEADER,
              pyatspi.ROLE_ROW_HEADER)


def focusables(node, out, depth=0):
    if node is None or depth > 40:
        return
    state = node.getState()
    if node.getRole() != pyatspi.ROLE_APPLICATION and not state.contains(pyatspi.STATE_SHOWING):
        return
    if state.contains(pyatspi.STATE_FOCUSABLE) and node.getRole() not in ITEM_ROLES:
        out.append("focusable\t%s\t%s\t%s" % (node.getRoleName(), node.name, path(node)))
    if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
        return  # items, not Tab stops
    for child in node:
        focusables(child, out, depth + 1)


def objects(node, out, depth=0):
    if node is None or depth > 40:
        return
    if node.getRole() != pyatspi.ROLE_APPLICATION:
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return
        out.append("object\t%s\t%s\t%s" % (node.getRoleName(), node.name, node.description))
    if node.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
        return
    for child in node:
        objects(child, out, depth + 1)


def tables(node, out, depth=0):
    if node is None or depth > 40:
        return
    if node.getRole() == pyatspi.ROLE_TABLE:
        table = node.queryTable()
        headers = []
        for c in range(table.nColumns):
            h = table.getColumnHeader(c)
            headers.append(h.name if h is not None else "")
        out.append("table\t%s\t%d\t%d\t%s" % (node.name, table.nRows, table.nColumns, "|".join(headers)))
        for r in range(min(table.nRows, 20)):
            cells = []
            for c in range(table.nColumns):
                cell = table.getAccessibleAt(r, c)
                cells.append(cell.name if cell is not None else "")
            out.append("row\t%s" % "|".join(cells))
        return
    for child in node:
        tables(child, out, depth + 1)


def listen(pid):
    app = application(pid)
    if app is None:
        print("no application with process id %s" % pid, file=sys.stderr)
        return 1

    def heard(event):
        src = event.source
        try:
            role, name = src.getRoleName(), src.name
        except Exception:  # gone meanwhile
            role, name = "-", "-"
        print("event\t%s\t%d\t%s\t%s\t%s" % (event.type, event.detail1, role, name, path(src)), flush=True)

    for e in EVENTS:
        pyatspi.Registry.registerEventListener(heard, e)
    loop = GLib.MainLoop()

    def command(source, condition):
        line = sys.stdin.readline()
        if not line or line.strip() == "quit":
            loop.quit()
            return False
        out = []
        if line.strip() == "lists":
            lists(app, out)
        elif line.strip() == "fields":
            fields(app, out)
        elif line.strip() == "focusables":
            focusables(app, out)
        elif line.strip() == "objects":
            objects(app, out)
        elif line.strip() == "tables":
            tables(app, out)
        print("\n".join(out + ["."]), flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
    print("ready", flush=True)
    loop.run()
    return 0


def main():
    if sys.argv[1] == "--listen":
        return listen(int(sys.argv[2]))
    app = application(int(sys.argv[1]))
    if app is None:
        print("no application with process id %s" % sys.argv[1], file=sys.stderr)
        return 1
    out = []
    lists(app, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
