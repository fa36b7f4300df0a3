#!/usr/bin/python3
"""Reads a workbook back with openpyxl, a reader written apart from the program, and prints
what a spreadsheet user would meet, as JSON: each sheet's name, the cell its panes freeze at,
its filter's range, its columns' widths, and every cell's value, type, number format, fill and
weight."""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def rgb_of(colour):
    """The colour as ARGB hex digits, or None where it is none or one of the theme's."""
    return colour.rgb if colour is not None and colour.type == "rgb" else None


def cell_of(cell):
    value = cell.value
    if hasattr(value, "isoformat"):
        value = value.isoformat(sep=" ")
    fill = rgb_of(cell.fill.fgColor) if cell.fill.fill_type == "solid" else None
    return {
        "value": value,
        "type": cell.data_type,
        "format": cell.number_format,
        "fill": fill,
        "bold": bool(cell.font.b),
        "colour": rgb_of(cell.font.color),
    }


def sheet_of(sheet):
    return {
        "name": sheet.title,
        "freeze": sheet.freeze_panes,
        "filter": sheet.auto_filter.ref,
        "widths": [
            sheet.column_dimensions[get_column_letter(column)].width
            for column in range(1, sheet.max_column + 1)
        ],
        "rows": [[cell_of(cell) for cell in row] for row in sheet.iter_rows()],
    }


book = openpyxl.load_workbook(sys.argv[1])
json.dump({"sheets": [sheet_of(sheet) for sheet in book.worksheets]}, sys.stdout)
