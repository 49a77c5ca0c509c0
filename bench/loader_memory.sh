#!/usr/bin/env bash
# Peak memory (maximum resident set size, /usr/bin/time) of vantrell-cli's
# loader threads on damaged mid-size files: 16 files of 30 MB each whose
# image never ends, so each is read whole. The loaders keep at most 64 MiB
# of file data ahead (two such files); peak memory must stay near that
# whatever -j, also once freed buffers pile up in the threads' heaps.
#   bash bench/loader_memory.sh [CLI]    (default: a Release build here)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# GoogleTest: the build below includes the tests.
bash "$root/scripts/install-deps.sh" time python3 libgtest-dev libgmock-dev >/dev/null
build="${VANTRELL_BENCH_BUILD:-$root/build-bench-memory}"
cli="${1:-}"
if [ -z "$cli" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target vantrell-cli -j"$(nproc)" >/dev/null
  cli="$build/cli/vantrell-cli"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A start marker, an Exif segment with a camera make, a scan header, then
# 30 MB of zeros without an end marker.
python3 - "$work" <<'PY'
import struct, sys
tiff = b"II*\x00" + struct.pack("<IH", 8, 1) + struct.pack("<HHII", 0x010F, 2, 4, 0x6B6E6F4B) + struct.pack("<I", 0)
app1 = b"Exif\x00\x00" + tiff
head = b"\xff\xd8\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1 + b"\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00"
for i in range(16):
    with open(f"{sys.argv[1]}/damaged{i:02d}.jpg", "wb") as out:
        out.write(head + bytes(30 * 1024 * 1024 - len(head)))
PY

echo "16 damaged files of 30 MB, $(nproc) cores, $cli"
for jobs in 1 2 8; do
  # Exit status 1 is expected: every file fails to parse.
  /usr/bin/time -f "%M %e" -o "$work/usage" "$cli" -j "$jobs" "$work" >/dev/null 2>"$work/errors" || true
  read -r kib seconds < <(tail -n 1 "$work/usage")
  awk -v jobs="$jobs" -v kib="$kib" -v seconds="$seconds" -v count="$(grep -a "^Extracted" "$work/errors")" \
    'BEGIN { printf "-j %-2d peak RSS %7d KiB (%5.1f MiB)  %5.2f s  %s\n", jobs, kib, kib / 1024, seconds, count }'
done
