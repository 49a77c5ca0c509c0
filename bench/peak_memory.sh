#!/usr/bin/env bash
# Peak memory (maximum resident set size, /usr/bin/time) of vantrell-cli on
# the load test's mixed batch: builder photos, the sample photos and hostile
# files, COUNT inputs (default 5000), once per output type.
#   bash bench/peak_memory.sh [COUNT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
count="${1:-5000}"
build="${VANTRELL_BENCH_BUILD:-$root/build-bench-memory}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vantrell-cli vantrell_make_mixed_batch -j"$(nproc)" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/out"
"$build/tests/robustness/vantrell_make_mixed_batch" "$work/in" "$count" "$root/../shared/samples"
echo "input folder: $(du -sh "$work/in" | cut -f1), $(find "$work/in" -maxdepth 1 -type f | wc -l) files"

# Exit status 1 is expected: the hostile files fail to load.
measure()
{
  local what="$1"
  shift
  /usr/bin/time -f "%M %e" -o "$work/usage" "$build/cli/vantrell-cli" -q --overwrite=yes "$@" "$work/in" \
    >/dev/null 2>"$work/errors" || true
  read -r kib seconds <"$work/usage"
  printf '%-22s peak RSS %6d KiB  %6.2f s  %5d error lines\n' "$what" "$kib" "$seconds" "$(wc -l <"$work/errors")"
}
measure "separate text files" --separate "$work/out"
measure "single text file" --text "$work/all.txt"
measure "PDF report" --pdf "$work/all.pdf"
echo "PDF report: $(du -h "$work/all.pdf" | cut -f1)"
