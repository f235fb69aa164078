#!/usr/bin/python3
"""Reads an XLSX file back independently of the writer and prints it as JSON:
cells (value, bold, size, font colour, fill, alignment, data type) and column widths."""
import json
import sys

import openpyxl


def colour(c):
    if c is None or c.rgb is None or not isinstance(c.rgb, str):
        return None
    return c.rgb.upper()


def main(path):
    wb = openpyxl.load_workbook(path)
    ws = wb.worksheets[0]
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            fill = c.fill.fgColor if c.fill and c.fill.fill_type else None
            cells[c.coordinate] = {
                "value": c.value,
                "type": c.data_type,
                "bold": bool(c.font.b),
                "size": c.font.sz,
                "color": colour(c.font.color),
                "fill": colour(fill),
                "halign": c.alignment.horizontal,
            }
    widths = {k: v.width for k, v in ws.column_dimensions.items()}
    print(json.dumps({"sheets": len(wb.worksheets), "title": ws.title, "cells": cells,
                      "widths": widths, "gridlines": ws.sheet_view.showGridLines,
                      "max_row": ws.max_row}))


if __name__ == "__main__":
    main(sys.argv[1])
