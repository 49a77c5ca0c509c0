#!/usr/bin/env bash
# A workbook opened by LibreOffice set to German (decimal comma), with a
# fresh user profile, and saved as a workbook again: openpyxl must find the
# same numbers as numbers, where a CSV opened the same way gives 0.008 as 8.
# Skips (exit 77) where LibreOffice or the German locale is not installed.
#
#   workbook_libreoffice.sh VANTRELL_CLI MAKE_MIXED_BATCH
set -euo pipefail
cli="$1"
make_batch="$2"
command -v soffice >/dev/null || { echo "skipped: LibreOffice (soffice) is not installed"; exit 77; }
locale -a | grep -qix 'de_DE.utf8' || { echo "skipped: no de_DE.UTF-8 locale"; exit 77; }

work="$(mktemp -d "${TMPDIR:-/tmp}/vantrell-lo-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/converted"
"$make_batch" "$work/in" 8 >/dev/null
LC_ALL=C "$cli" -q --xlsx "$work/photos.xlsx" "$work"/in/*.jpg 2>/dev/null || true
[[ -s $work/photos.xlsx ]] || { echo "no workbook written"; exit 1; }

LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 HOME="$work" timeout 300 soffice --headless --norestore \
    "-env:UserInstallation=file://$work/profile" --convert-to xlsx --outdir "$work/converted" \
    "$work/photos.xlsx" >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; exit 1; }

/usr/bin/python3 -I - "$work/photos.xlsx" "$work/converted/photos.xlsx" <<'PY'
import sys
import openpyxl

ours = openpyxl.load_workbook(sys.argv[1]).active
theirs = openpyxl.load_workbook(sys.argv[2]).active
numbers = 0
for row in range(2, ours.max_row + 1):
    for column in range(ours.max_column - 6, ours.max_column + 1):
        a, b = ours.cell(row, column), theirs.cell(row, column)
        if a.value is None:
            continue
        if b.data_type != "n" or abs(b.value - a.value) > 1e-9 * max(1, abs(a.value)):
            sys.exit("row %d column %d: %r became %r (%s)" % (row, column, a.value, b.value,
                                                             b.data_type))
        numbers += 1
if numbers == 0:
    sys.exit("no number to compare")
print("%d numbers kept as numbers" % numbers)
PY
