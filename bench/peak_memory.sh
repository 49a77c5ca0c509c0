#!/usr/bin/env bash
# Peak memory (maximum resident set size, /usr/bin/time) of vantrell-cli on
# the load test's mixed batch: builder photos, the sample photos and hostile
# files, COUNT entries (default 5800: with its folders named like a JPEG left
# out by the command line, over 5,000 inputs), once per output type.
#   bash bench/peak_memory.sh [COUNT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
count="${1:-5800}"
build="${VANTRELL_BENCH_BUILD:-$root/build-bench-memory}"

# The batch's builder is on the tests' support library (GoogleTest).
bash "$root/scripts/install-deps.sh" time libgtest-dev libgmock-dev >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vantrell-cli vantrell_make_mixed_batch -j"$(nproc)" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/out"
mapfile -t inputs < <("$build/tests/robustness/vantrell_make_mixed_batch" "$work/in" "$count" "$root/../shared/samples")
echo "inputs: $(find "$work/in" -maxdepth 1 -type f | wc -l) files ($(du -sh "$work/in" | cut -f1)), $(find "$work/in" -mindepth 1 -type d | wc -l) folders, the rest missing"

# Exit status 1 is expected: the hostile files fail to load.
measure()
{
  local what="$1"
  shift
  /usr/bin/time -f "%M %e" -o "$work/usage" "$build/cli/vantrell-cli" --overwrite=yes "$@" "${inputs[@]}" \
    >/dev/null 2>"$work/errors" || true
  # The last line: /usr/bin/time puts a note about the exit status before it.
  read -r kib seconds < <(tail -n 1 "$work/usage")
  printf "%-22s peak RSS %6d KiB  %6.2f s  %s\n" "$what" "$kib" "$seconds" "$(grep -a "^Extracted" "$work/errors" | tail -n 1)"
}
measure "separate text files" --separate "$work/out"
measure "single text file" --text "$work/all.txt"
measure "PDF report" --pdf "$work/all.pdf"
echo "PDF report: $(du -h "$work/all.pdf" | cut -f1)"
