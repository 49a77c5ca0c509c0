#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) and runs each for
# DURATION seconds (default 120): the parser and renderers on whole file
# images, then the loader's reads on demand from a memory file against the
# whole-file parse. Extra arguments go to libFuzzer.
# Fails on any crash, leak, timeout or out-of-memory report, and on a slow
# unit that is slow again when run alone; the input that caused it is left
# in build-fuzz/fuzz-work/artifacts (artifacts-fileload for the second). Once the fault is
# fixed, that input belongs in tests/regression/inputs, with its line in
# tests/regression/expected.txt.
#
#   bash fuzz/run.sh 3600                 # an hour
#   bash fuzz/run.sh 600 -jobs=2 -workers=2
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
duration="${1:-120}"
shift $(( $# > 0 ? 1 : 0 ))
build="${VANTRELL_FUZZ_BUILD:-$root/build-fuzz}"
regression="$root/tests/regression/inputs"
# Long enough for every photo's Exif block; longer inputs only slow it down.
max_len=65536

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTRELL_SANITIZE=ON -DVANTRELL_BUILD_FUZZ=ON -DVANTRELL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vantrell_exif_fuzzer vantrell_fileload_fuzzer vantrell_fuzz_seeds -j"$(nproc)"

work="$build/fuzz-work"
seeds="$work/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"
# The builder's fixtures and the sample photos, where present.
"$build/fuzz/vantrell_fuzz_seeds" "$seeds" "$max_len"

failed=0
# Runs one target: new inputs go to its corpus, the first folder; the seeds
# and the checked-in regression inputs are only read.
fuzz_target()
{
  local name="$1" suffix="$2" corpus artifacts status=0 findings
  shift 2
  corpus="$work/corpus$suffix"
  artifacts="$work/artifacts$suffix"
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz/vantrell_${name}_fuzzer" "$corpus" "$seeds" "$regression" \
      -dict="$root/fuzz/exif.dict" -max_len="$max_len" -max_total_time="$duration" \
      -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 -detect_leaks=1 \
      -artifact_prefix="$artifacts/" -print_final_stats=1 "$@" || status=$?

  ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    bash "$root/fuzz/recheck_slow_units.sh" "$build/fuzz/vantrell_${name}_fuzzer" "$artifacts" 10

  findings="$(find "$artifacts" -path "$artifacts/slow-under-load" -prune -o -type f -print | wc -l)"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    echo "fuzz $name: FAILED (exit status $status, $findings finding(s) in $artifacts)" >&2
    failed=1
  fi
}

fuzz_target exif "" "$@"
fuzz_target fileload -fileload "$@"
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: no findings in ${duration}s per target"
