#!/usr/bin/env python3
"""Reads a CSV file with Python's csv module, strictly, for the C++ tests.

Prints "bom" or "no bom", then one line per row: each field's UTF-8 bytes in
hexadecimal, the fields separated by commas, so that no byte of a field can
be mistaken for structure. Exits non-zero on text that is not UTF-8 or not
well-formed CSV.
"""
import csv
import io
import sys

data = open(sys.argv[1], "rb").read()
bom = data.startswith(b"\xef\xbb\xbf")
text = data.decode("utf-8-sig" if bom else "utf-8")
print("bom" if bom else "no bom")
for row in csv.reader(io.StringIO(text, newline=""), dialect="excel", strict=True):
    print(",".join(field.encode("utf-8").hex() for field in row))
