#!/usr/bin/env bash
# What writing each separate text file through a temporary file costs: one
# command line against another (say a build before and after a change) over
# the same batch, into an empty folder and over the files of an earlier run,
# with standard output over the batch as the yardstick.
#
#   bench/separate_write_cost.sh CLI_BEFORE CLI_AFTER MAKE_MIXED_BATCH [COUNT]
#
# MAKE_MIXED_BATCH is the test tool build/tests/robustness/vantrell_make_mixed_batch.
# Needs hyperfine. The difference of the means, divided by the files
# written, is the cost per file on this disk.
#
# LOOP_MOUNT_OPTIONS (as root) puts the outputs on a new ext4 in a loop file
# on the same disk, mounted with these options ("nodiscard", "discard",
# "discard,data=writeback"): replacing a file frees the old one's blocks,
# and whether they are discarded at once is the file system's choice.
set -euo pipefail
before="$1" after="$2" make_batch="$3" count="${4:-2000}"
work="$(mktemp -d "${TMPDIR:-/tmp}/vantrell-writecost-XXXXXX")"
trap 'mountpoint -q "$work/mnt" && umount "$work/mnt"; rm -rf "$work"' EXIT
mkdir "$work/in" "$work/mnt"
out="$work/out"
if [ -n "${LOOP_MOUNT_OPTIONS:-}" ]; then
  truncate -s 2G "$work/fs.img"
  mkfs.ext4 -q "$work/fs.img"
  mount -o "loop,$LOOP_MOUNT_OPTIONS" "$work/fs.img" "$work/mnt"
  out="$work/mnt/out"
fi
mkdir "$out"
"$make_batch" "$work/in" "$count" >/dev/null
"$after" -j 1 --separate "$out" "$work/in" >/dev/null 2>&1 || true
echo "files written per run: $(find "$out" -type f | wc -l)"
for cli in "$before" "$after"; do
  hyperfine -i -N -w 2 -r 10 -n "standard output: $cli" "$cli -j 1 $work/in"
  hyperfine -i -N -w 2 -r 10 -n "new names: $cli" \
    --prepare "bash -c 'rm -rf $out && mkdir $out'" \
    "$cli -j 1 --separate $out $work/in"
  hyperfine -i -N -w 2 -r 10 -n "replacing: $cli" \
    "$cli -j 1 --overwrite=yes --separate $out $work/in"
done
