#!/usr/bin/env bash
# Whole-process comparison of vantrell-cli (default jobs and -j 1) with
# jhead, exiv2 and exiftool on one batch of photos copied from the samples
# (warm cache, one run of hyperfine; then the batch's pages evicted before
# each run), with bytes read per photo and peak memory of each command, and
# the GUI's run of the same batch under Xvfb; then standard output and jhead
# on a batch of real camera photos alone (bench/camera-photos.txt), warm and
# evicted, and start-up and one photo against jhead's. Not part of CI.
#
#   bash bench/compare.sh [COUNT]        # COUNT photos, default 2000
#
# VANTRELL_BENCH_BASE=/path/to/vantrell-cli adds an earlier build's command
# line (default jobs and -j 1) to the same runs: on a loaded machine only
# ratios within one run compare.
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

# The benchmark build needs Google Benchmark and the tests' support library
# (GoogleTest), which the default group of install-deps.sh leaves out.
bash "$root/scripts/install-deps.sh" hyperfine jhead exiv2 libimage-exiftool-perl time xvfb xauth python3 \
  libbenchmark-dev libgtest-dev libgmock-dev

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANTRELL_BUILD_TESTS=OFF \
  -DVANTRELL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target vantrell-cli gui_batch_run -j"$(nproc)" >/dev/null
cli="$build/cli/vantrell-cli"

rm -rf "$work"
mkdir -p "$work/out"
source "$root/bench/benchbatch.sh"
make_benchmark_batch "$samples" "$work/batch" "$count"
make_camera_batch "$samples" "$work/camera" "$count"
cd "$work"
cat batch/* camera/* >/dev/null  # warm cache
mkdir existing && "$cli" --overwrite=yes --separate existing batch/* >/dev/null 2>&1 || true

# Each output type with the default jobs (one loader thread per core) and
# with -j 1 (each photo in turn in the run's thread).
names=("cat" "vantrell-cli" "vantrell-cli -j 1" "vantrell-cli --separate" "vantrell-cli --separate -j 1"
       "vantrell-cli --text" "vantrell-cli --text -j 1" "vantrell-cli --pdf" "vantrell-cli --pdf -j 1"
       "vantrell-cli --csv" "vantrell-cli --csv -j 1" "jhead" "exiv2 -pa" "exiftool -s"
       "vantrell-cli --xlsx" "vantrell-cli --xlsx -j 1" "vantrell-cli --separate over existing files")
commands=("cat batch/*" "$cli batch/*" "$cli -j 1 batch/*"
          "$cli --overwrite=yes --separate out batch/*" "$cli -j 1 --overwrite=yes --separate out batch/*"
          "$cli --overwrite=yes --text all.txt batch/*" "$cli -j 1 --overwrite=yes --text all.txt batch/*"
          "$cli --overwrite=yes --pdf all.pdf batch/*" "$cli -j 1 --overwrite=yes --pdf all.pdf batch/*"
          "$cli --overwrite=yes --csv all.csv batch/*" "$cli -j 1 --overwrite=yes --csv all.csv batch/*"
          "jhead batch/*" "exiv2 -pa batch/*" "exiftool -s batch/*"
          "$cli --overwrite=yes --xlsx all.xlsx batch/*" "$cli -j 1 --overwrite=yes --xlsx all.xlsx batch/*"
          "$cli --overwrite=yes --separate existing batch/*")

# Outputs are written afresh each run: ext4 flushes a file replaced by
# truncation when it is closed, which would time the disk instead.
prepare=("true" "true" "true" "rm -rf out && mkdir out" "rm -rf out && mkdir out"
         "rm -f all.txt" "rm -f all.txt" "rm -f all.pdf" "rm -f all.pdf" "rm -f all.csv" "rm -f all.csv"
         "true" "true" "true" "rm -f all.xlsx" "rm -f all.xlsx" "true")
base_cli="${VANTRELL_BENCH_BASE:-}"
if [ -n "$base_cli" ]; then
  names+=("main vantrell-cli" "main vantrell-cli -j 1")
  commands+=("$base_cli batch/*" "$base_cli -j 1 batch/*")
  prepare+=("true" "true")
fi
args=()
for i in "${!names[@]}"; do
  args+=(--prepare "${prepare[$i]}")
done
for i in "${!names[@]}"; do
  args+=(-n "${names[$i]}" "${commands[$i]}")
done
# Failing samples make every tool exit non-zero: -i keeps the runs.
hyperfine -i --warmup 2 --min-runs 5 --export-json times.json "${args[@]}"

# The same with the batch's pages evicted before each run (posix_fadvise
# DONTNEED on every file: no machine-wide cache drop).
evict="python3 $root/bench/evict_pages.py batch"
cold_names=("cat" "vantrell-cli" "vantrell-cli -j 1" "jhead")
cold_commands=("cat batch/*" "$cli batch/*" "$cli -j 1 batch/*" "jhead batch/*")
if [ -n "$base_cli" ]; then
  cold_names+=("main vantrell-cli" "main vantrell-cli -j 1")
  cold_commands+=("$base_cli batch/*" "$base_cli -j 1 batch/*")
fi
args=()
for i in "${!cold_names[@]}"; do
  args+=(-n "${cold_names[$i]}" "${cold_commands[$i]}")
done
hyperfine -i --prepare "$evict" --min-runs 5 --export-json cold.json "${args[@]}"

# The batch of real camera photos alone, warm and evicted.
camera_names=("vantrell-cli" "jhead")
camera_commands=("$cli camera/*" "jhead camera/*")
if [ -n "$base_cli" ]; then
  camera_names+=("main vantrell-cli")
  camera_commands+=("$base_cli camera/*")
fi
args=()
for i in "${!camera_names[@]}"; do
  args+=(-n "${camera_names[$i]}" "${camera_commands[$i]}")
done
cat camera/* >/dev/null
hyperfine -i --warmup 2 --min-runs 10 --export-json camera.json "${args[@]}"
hyperfine -i --prepare "python3 $root/bench/evict_pages.py camera" --min-runs 5 \
  --export-json camera-cold.json "${args[@]}"
cat batch/* camera/* >/dev/null  # warm again

# Start-up alone, and one photo.
camera_photos=(camera/*)
photo="${camera_photos[0]}"
hyperfine -N -i --warmup 5 --min-runs 50 --export-json startup.json \
  -n "vantrell-cli --version" "$cli --version" -n "jhead -V" "jhead -V" \
  -n "vantrell-cli, one photo" "$cli $photo" -n "jhead, one photo" "jhead $photo"

# Bytes read (rchar of the shell, which has reaped the command) and peak
# resident memory (largest of the shell and the command).
base="$(bash -c 'true; grep ^rchar /proc/$$/io' | cut -d' ' -f2)"
: >usage.txt
for i in "${!names[@]}"; do
  rchar="$(/usr/bin/time -f %M -o peak.txt bash -c "${commands[$i]} >/dev/null 2>&1; grep ^rchar /proc/\$\$/io" | cut -d' ' -f2)"
  printf '%s\t%s\t%s\n' "${names[$i]}" "$((rchar - base))" "$(cat peak.txt)" >>usage.txt
done
: >camera-usage.txt
for i in "${!camera_names[@]}"; do
  rchar="$(bash -c "${camera_commands[$i]} >/dev/null 2>&1; grep ^rchar /proc/\$\$/io" | cut -d' ' -f2)"
  printf '%s\t%s\n' "${camera_names[$i]}" "$((rchar - base))" >>camera-usage.txt
done

# The GUI's run of the same batch (one loader per core, as EXECUTE), three
# times, each into an empty folder.
: >gui.txt
for run in 1 2 3; do
  rm -rf gui-out && mkdir gui-out
  xvfb-run -a "$build/bench/gui_batch_run" "$work/batch" "$work/gui-out" 2>/dev/null | tee -a gui.txt
done

python3 - "$count" "$(nproc)" <<'PY' | tee results.md
import json, re, statistics, sys
count, cores = int(sys.argv[1]), int(sys.argv[2])
times = {r["command"]: r for r in json.load(open("times.json"))["results"]}
cold = {r["command"]: r for r in json.load(open("cold.json"))["results"]}
usage = {}
for line in open("usage.txt"):
    name, rchar, peak = line.rstrip("\n").split("\t")
    usage[name] = (int(rchar), int(peak))
jhead = times["jhead"]["mean"]
print(f"{count} photos, {cores} cores, warm cache; default jobs: {cores if cores > 2 else 1}.\n")
print("| command | mean ± σ (ms) | per photo (µs) | vs jhead | bytes read per photo | peak memory (MB) |")
print("|---|---|---|---|---|---|")
for name, r in times.items():
    rchar, peak = usage[name]
    print(f"| {name} | {r['mean']*1e3:.1f} ± {r['stddev']*1e3:.1f} | {r['mean']/count*1e6:.1f} | "
          f"{r['mean']/jhead:.2f}× | {rchar/count/1024:.1f} KiB | {peak/1024:.1f} |")
print("\nThe batch's pages evicted before each run:\n")
print("| command | mean ± σ (ms) | vs jhead |")
print("|---|---|---|")
for name, r in cold.items():
    print(f"| {name} | {r['mean']*1e3:.1f} ± {r['stddev']*1e3:.1f} | {r['mean']/cold['jhead']['mean']:.2f}× |")
print("\nSpeed-up of the default jobs over -j 1 (warm):\n")
for output in ["", " --separate", " --text", " --pdf", " --csv"]:
    one, default = times[f"vantrell-cli{output} -j 1"]["mean"], times[f"vantrell-cli{output}"]["mean"]
    print(f"- vantrell-cli{output or ' (standard output)'}: {one/default:.2f}×")
gui = [float(re.search(r"([\d.]+) ms per photo", l).group(1)) for l in open("gui.txt")]
cli = times["vantrell-cli --separate"]["mean"] / count * 1e3
print(f"\nGUI run under Xvfb (separate files, median of {len(gui)}): "
      f"{statistics.median(gui):.3f} ms per photo; command line --separate: {cli:.3f} ms per photo; "
      f"ratio {statistics.median(gui) / cli:.2f}.")
camera = {r["command"]: r for r in json.load(open("camera.json"))["results"]}
camera_cold = {r["command"]: r for r in json.load(open("camera-cold.json"))["results"]}
camera_usage = dict(line.rstrip("\n").split("\t") for line in open("camera-usage.txt"))
print(f"\nReal camera photos only ({count} copies of bench/camera-photos.txt):\n")
print("| command | warm, mean ± σ (ms) | vs jhead | evicted, mean ± σ (ms) | vs jhead | bytes read per photo |")
print("|---|---|---|---|---|---|")
for name, r in camera.items():
    c = camera_cold[name]
    print(f"| {name} | {r['mean']*1e3:.1f} ± {r['stddev']*1e3:.1f} | {r['mean']/camera['jhead']['mean']:.2f}× | "
          f"{c['mean']*1e3:.1f} ± {c['stddev']*1e3:.1f} | {c['mean']/camera_cold['jhead']['mean']:.2f}× | "
          f"{int(camera_usage[name])/count/1024:.1f} KiB |")
print("\nStart-up and one photo:\n")
for r in json.load(open("startup.json"))["results"]:
    print(f"- {r['command']}: {r['mean']*1e3:.2f} ± {r['stddev']*1e3:.2f} ms")
std = times["vantrell-cli"]["mean"]
print(f"\nRatios: standard output / jhead {std/jhead:.2f} (evicted: "
      f"{cold['vantrell-cli']['mean']/cold['jhead']['mean']:.2f}); exiv2 -pa / standard output "
      f"{times['exiv2 -pa']['mean']/std:.1f}; --separate / standard output "
      f"{times['vantrell-cli --separate']['mean']/std:.2f} (over existing files "
      f"{times['vantrell-cli --separate over existing files']['mean']/std:.2f}); --text / standard output "
      f"{times['vantrell-cli --text']['mean']/std:.2f}; --csv / standard output "
      f"{times['vantrell-cli --csv']['mean']/std:.2f}.")
PY
