#!/usr/bin/env bash
# What writing each separate text file through a temporary file costs: one
# command line against another (say a build before and after a change) over
# the same batch, into an empty folder and over the files of an earlier run.
#
#   bench/separate_write_cost.sh CLI_BEFORE CLI_AFTER MAKE_MIXED_BATCH [COUNT]
#
# MAKE_MIXED_BATCH is the test tool build/tests/robustness/vantrell_make_mixed_batch.
# Needs hyperfine. The difference of the means, divided by the files
# written, is the cost per file on this disk.
set -euo pipefail
before="$1" after="$2" make_batch="$3" count="${4:-2000}"
work="$(mktemp -d "${TMPDIR:-/tmp}/vantrell-writecost-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/out"
"$make_batch" "$work/in" "$count" >/dev/null
"$after" -j 1 --separate "$work/out" "$work/in" >/dev/null 2>&1 || true
echo "files written per run: $(find "$work/out" -type f | wc -l)"
for cli in "$before" "$after"; do
  hyperfine -i -N -w 2 -r 10 -n "new names: $cli" \
    --prepare "bash -c 'rm -rf $work/out && mkdir $work/out'" \
    "$cli -j 1 --separate $work/out $work/in"
  hyperfine -i -N -w 2 -r 10 -n "replacing: $cli" \
    "$cli -j 1 --overwrite=yes --separate $work/out $work/in"
done
