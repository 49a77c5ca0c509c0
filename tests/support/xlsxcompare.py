#!/usr/bin/env python3
"""Reads a workbook with openpyxl and compares it cell by cell with the CSV
of the same photos, for the C++ tests.

Usage: xlsxcompare.py WORKBOOK CSV
Checks the bold, frozen header with its autofilter and column widths, the
document's title, then every cell: the last seven columns are numbers with a
format of their own, the three date-time columns are dates where the CSV's
text is a valid date and text otherwise, every other cell is text (never a
formula) equal to the CSV's field without its formula guard, cut to what a
cell holds (32,767 characters, the last an ellipsis). Prints
"rows R numbers N dates D texts T" and exits 0; exits 1 with the first
difference.
"""
import csv
import datetime
import sys

import openpyxl

NUMBER_COLUMNS = 7
DATE_COLUMNS = {"Image date/time", "Original date/time", "Digitize date/time"}
CELL_LIMIT = 32767


def fail(message):
    print(message)
    sys.exit(1)


def unguarded(text):
    rest = text[1:]
    stripped = rest.lstrip(" ")
    if text.startswith("'") and stripped and stripped[0] in "=+-@\t\r":
        return rest
    return text


def fitted(text):
    return text if len(text) <= CELL_LIMIT else text[:CELL_LIMIT - 1] + "\u2026"


def as_date(text):
    for pattern in ("%Y:%m:%d %H:%M:%S", "%Y-%m-%d %H:%M:%S"):
        try:
            when = datetime.datetime.strptime(text, pattern)
        except ValueError:
            continue
        if len(text) == 19 and when.year >= 1900:
            return when
    return None


workbook = openpyxl.load_workbook(sys.argv[1])
sheet = workbook.active
with open(sys.argv[2], encoding="utf-8-sig", newline="") as stream:
    rows = list(csv.reader(stream, dialect="excel", strict=True))

if workbook.properties.title != "VANTRELL" or not workbook.properties.creator:
    fail("document properties: %r %r" % (workbook.properties.title, workbook.properties.creator))
if sheet.freeze_panes != "A2":
    fail("frozen at %r" % sheet.freeze_panes)
last = openpyxl.utils.get_column_letter(len(rows[0]))
if sheet.auto_filter.ref != "A1:%s%d" % (last, len(rows)):
    fail("autofilter %r" % sheet.auto_filter.ref)
if sheet.max_row != len(rows) or sheet.max_column != len(rows[0]):
    fail("size %d x %d, CSV %d x %d" % (sheet.max_row, sheet.max_column, len(rows), len(rows[0])))
for column in range(1, len(rows[0]) + 1):
    if sheet.column_dimensions[openpyxl.utils.get_column_letter(column)].width < 10:
        fail("column %d is narrow" % column)

counts = {"numbers": 0, "dates": 0, "texts": 0}
names = rows[0]
first_number = len(names) - NUMBER_COLUMNS
for r, row in enumerate(rows, start=1):
    for c, text in enumerate(row, start=1):
        cell = sheet.cell(row=r, column=c)
        where = "%s%d (%s)" % (openpyxl.utils.get_column_letter(c), r, names[c - 1])
        if cell.data_type == "f":
            fail("%s is a formula" % where)
        if r == 1:
            if cell.value != text or not cell.font.b:
                fail("header %s: %r" % (where, cell.value))
            continue
        if text == "":
            if cell.value is not None:
                fail("%s: %r where the CSV is empty" % (where, cell.value))
            continue
        if c > first_number:
            if cell.data_type != "n" or cell.value != float(text) or cell.number_format == "General":
                fail("%s: %r (%s, %s) for %r" % (where, cell.value, cell.data_type,
                                                 cell.number_format, text))
            counts["numbers"] += 1
            continue
        when = as_date(text) if names[c - 1] in DATE_COLUMNS else None
        if when is not None:
            if not cell.is_date or cell.value != when:
                fail("%s: %r for the date %r" % (where, cell.value, text))
            counts["dates"] += 1
            continue
        if cell.data_type != "s" or cell.value != fitted(unguarded(text)):
            fail("%s: %r (%s) for %r" % (where, cell.value, cell.data_type, text))
        counts["texts"] += 1

print("rows %d numbers %d dates %d texts %d" % (len(rows) - 1, counts["numbers"], counts["dates"],
                                                counts["texts"]))
