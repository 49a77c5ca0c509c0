#!/usr/bin/env bash
# Whole-process comparison of vantrell-cli with jhead, exiv2 and exiftool on
# one batch of photos copied from the samples (warm cache, one run of
# hyperfine), with bytes read per photo and peak memory of each command, and
# the GUI's run of the same batch under Xvfb. Not part of CI.
#
#   bash bench/compare.sh [COUNT]        # COUNT photos, default 2000
#
# Installs its tools from Debian (as root), builds a Release tree in
# build-bench (VANTRELL_BENCH_BUILD) and works in /tmp/vantrell-bench
# (VANTRELL_BENCH_WORK). The table is printed and left in results.md there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
count="${1:-2000}"
samples="$root/../shared/samples"
build="${VANTRELL_BENCH_BUILD:-$root/build-bench}"
work="${VANTRELL_BENCH_WORK:-/tmp/vantrell-bench}"

packages=(hyperfine jhead exiv2 libimage-exiftool-perl time xvfb xauth python3)
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTRELL_BUILD_TESTS=OFF \
  -DVANTRELL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target vantrell-cli gui_batch_run -j"$(nproc)" >/dev/null
cli="$build/cli/vantrell-cli"

# The batch: the sample photos over and over, under names without spaces,
# without the few on which jhead stops the whole run ("Error : ..."), since
# it would then skip every file after them.
mapfile -d '' found < <(find "$samples" -path "$samples/reference" -prune -o -type f \
  \( -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.mpo' \) -print0 | sort -z)
photos=()
for photo in "${found[@]}"; do
  errors="$(jhead "$photo" 2>&1 >/dev/null || true)"
  if grep -q '^Error :' <<<"$errors"; then
    echo "not in the batch (jhead stops on it): $photo"
  else
    photos+=("$photo")
  fi
done
rm -rf "$work"
mkdir -p "$work/batch" "$work/out"
for ((i = 0; i < count; i++)); do
  photo="${photos[i % ${#photos[@]}]}"
  name="$(basename "$photo")"
  cp "$photo" "$work/batch/$(printf %05d "$i")-${name// /_}"
done
cd "$work"
cat batch/* >/dev/null  # warm cache

names=("cat" "vantrell-cli" "vantrell-cli --separate" "vantrell-cli --text"
       "vantrell-cli --pdf" "jhead" "exiv2 -pa" "exiftool -s")
commands=("cat batch/*" "$cli batch/*" "$cli --overwrite=yes --separate out batch/*"
          "$cli --overwrite=yes --text all.txt batch/*" "$cli --overwrite=yes --pdf all.pdf batch/*"
          "jhead batch/*" "exiv2 -pa batch/*" "exiftool -s batch/*")

# Outputs are written afresh each run: ext4 flushes a file replaced by
# truncation when it is closed, which would time the disk instead.
prepare=("true" "true" "rm -rf out && mkdir out" "rm -f all.txt" "rm -f all.pdf" "true" "true" "true")
args=()
for i in "${!names[@]}"; do
  args+=(--prepare "${prepare[$i]}")
done
for i in "${!names[@]}"; do
  args+=(-n "${names[$i]}" "${commands[$i]}")
done
# Failing samples make every tool exit non-zero: -i keeps the runs.
hyperfine -i --warmup 2 --min-runs 5 --export-json times.json "${args[@]}"

# Bytes read (rchar of the shell, which has reaped the command) and peak
# resident memory (largest of the shell and the command).
base="$(bash -c 'true; grep ^rchar /proc/$$/io' | cut -d' ' -f2)"
: >usage.txt
for i in "${!names[@]}"; do
  rchar="$(/usr/bin/time -f %M -o peak.txt bash -c "${commands[$i]} >/dev/null 2>&1; grep ^rchar /proc/\$\$/io" | cut -d' ' -f2)"
  printf '%s\t%s\t%s\n' "${names[$i]}" "$((rchar - base))" "$(cat peak.txt)" >>usage.txt
done

# The GUI's run of the same batch, three times, each into an empty folder.
: >gui.txt
for run in 1 2 3; do
  rm -rf gui-out && mkdir gui-out
  xvfb-run -a "$build/bench/gui_batch_run" "$work/batch" "$work/gui-out" 2>/dev/null | tee -a gui.txt
done

python3 - "$count" <<'PY' | tee results.md
import json, re, statistics, sys
count = int(sys.argv[1])
times = {r["command"]: r for r in json.load(open("times.json"))["results"]}
usage = {}
for line in open("usage.txt"):
    name, rchar, peak = line.rstrip("\n").split("\t")
    usage[name] = (int(rchar), int(peak))
jhead = times["jhead"]["mean"]
print(f"{count} photos, warm cache.\n")
print("| command | mean ± σ (ms) | per photo (µs) | vs jhead | bytes read per photo | peak memory (MB) |")
print("|---|---|---|---|---|---|")
for name, r in times.items():
    rchar, peak = usage[name]
    print(f"| {name} | {r['mean']*1e3:.1f} ± {r['stddev']*1e3:.1f} | {r['mean']/count*1e6:.1f} | "
          f"{r['mean']/jhead:.2f}× | {rchar/count/1024:.1f} KiB | {peak/1024:.1f} |")
gui = [float(re.search(r"([\d.]+) ms per photo", l).group(1)) for l in open("gui.txt")]
cli = times["vantrell-cli --separate"]["mean"] / count * 1e3
print(f"\nGUI run under Xvfb (separate files, median of {len(gui)}): "
      f"{statistics.median(gui):.3f} ms per photo; command line --separate: {cli:.3f} ms per photo; "
      f"difference {statistics.median(gui) - cli:.3f} ms per photo.")
std = times["vantrell-cli"]["mean"]
print(f"\nRatios: standard output / jhead {std/jhead:.2f}; exiv2 -pa / standard output "
      f"{times['exiv2 -pa']['mean']/std:.1f}; --separate / standard output "
      f"{times['vantrell-cli --separate']['mean']/std:.2f}.")
PY
