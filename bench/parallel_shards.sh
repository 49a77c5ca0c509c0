#!/usr/bin/env bash
# The README's many-machines recipe on this machine: GNU parallel runs
# vantrell-cli over shards of the benchmark batch, two shards at a time
# (-j2 --keep-order), and the joined standard output must be byte for byte
# that of one run over the whole batch; the same for --separate with one
# output folder per shard. Prints how long each took (indicative only: one
# run each). Not part of CI.
#
#   bash bench/parallel_shards.sh [COUNT] [PER_SHARD]   # default 2000 photos, 250 per shard
#
# Installs GNU parallel and jhead (for the batch) from Debian (as root) and
# builds a Release vantrell-cli in build-bench (VANTRELL_BENCH_BUILD).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
count="${1:-2000}"
per_shard="${2:-250}"
build="${VANTRELL_BENCH_BUILD:-$root/build-bench}"

bash "$root/scripts/install-deps.sh" parallel jhead

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTRELL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vantrell-cli -j"$(nproc)" >/dev/null
cli="$build/cli/vantrell-cli"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
source "$root/bench/benchbatch.sh"
make_benchmark_batch "$root/../shared/samples" "$work/batch" "$count"
# The order vantrell-cli sorts its inputs in: character codes of full paths.
find "$work/batch" -type f -print0 | LC_ALL=C sort -z >photos.list
mapfile -d '' photos <photos.list
mkdir home one-out shards all-shards

milliseconds() { echo $(($(date +%s%N) / 1000000)); }
# A run in which some photo has no summary exits with 1 (and parallel counts
# such shards): the outputs are what is compared, and the messages of the
# failing samples are kept out of sight.
shards() { HOME="$work/home" parallel --will-cite -0 -a photos.list -n "$per_shard" -j2 "$@" 2>>errors.txt || true; }

start=$(milliseconds)
"$cli" -q "${photos[@]}" >one.txt 2>>errors.txt || true
one=$(($(milliseconds) - start))
start=$(milliseconds)
shards --keep-order "$cli" -q >joined.txt
sharded=$(($(milliseconds) - start))
if cmp -s one.txt joined.txt; then
  echo "standard output: $(( (count + per_shard - 1) / per_shard )) shards joined are one run's $(wc -c <one.txt) bytes" \
       "(one run ${one} ms, shards two at a time ${sharded} ms)"
else
  echo "standard output: the joined shards differ from one run" >&2
  exit 1
fi

start=$(milliseconds)
"$cli" -q --separate one-out "${photos[@]}" 2>>errors.txt || true
one=$(($(milliseconds) - start))
start=$(milliseconds)
shards "mkdir -p shards/{#} && '$cli' -q --separate shards/{#} {}"
sharded=$(($(milliseconds) - start))
find shards -type f -exec mv -t all-shards {} +
if diff -r one-out all-shards >/dev/null; then
  echo "--separate: the shards' folders hold one run's $(find one-out -type f | wc -l) files" \
       "(one run ${one} ms, shards two at a time ${sharded} ms)"
else
  echo "--separate: the shards' files differ from one run's" >&2
  exit 1
fi
