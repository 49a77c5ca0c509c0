#!/usr/bin/env bash
# Installs the dependencies, checks the sources' layout, builds everything and
# runs every test: the whole suite (GUI tests under Xvfb), the accessibility
# check, a check of the Debian packages, the build without the GUI and its
# tests, the engine's tests under ThreadSanitizer, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then about two minutes of
# fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --tests
bash scripts/check-format.sh
jobs="$(nproc)"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
# Xvfb for the GUI tests, kept as it is between test processes. By default it
# resets whenever its last client leaves, and a test that starts meanwhile
# cannot open the display ("Unable to initialize GTK+"): between two test
# processes there often is no client. That was the one failure a retry of
# failed GUI tests used to hide; no GUI test is retried.
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

# ccache leaves the build folder out of its hash, so that the build without
# the GUI below takes the main build's objects from the cache.
export CCACHE_NOHASHDIR=true
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" -L unit | tee "$logs/unit.log"
"${xvfb[@]}" ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" -L gui | tee "$logs/gui.log"

# The GUI as a screen reader sees it, started with photos on its command
# line, on a private display and accessibility bus.
bash scripts/check-accessibility.sh build

# The Debian packages of this build, checked without installing them.
bash scripts/check-packages.sh build

# The fault table (tests/robustness/faulttable.sh): every system call of each
# file output failed in turn, and every write a kill; it prints its figures.
ctest --test-dir build --output-on-failure --no-tests=error -V -L faults | grep -a "Fault table:\|FAULT\|tests passed\|Failed" | tee "$logs/faults.log"

# The engine and the command line without the GUI libraries.
bash scripts/check-headless-build.sh build-nogui | tee "$logs/headless-unit.log"

# The engine's tests under ThreadSanitizer, for its loader threads: only that
# test program is built, and "-L unit" leaves out the programs not built;
# "-LE script" leaves out the unit tests that are scripts over other targets.
# The toolkit is not instrumented; see the suppressions file for what that
# excuses.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELL_SANITIZE_THREAD=ON
cmake --build build-tsan -j"$jobs" --target batchrun_test
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/tsan-toolkit.supp" \
  ctest --test-dir build-tsan --output-on-failure --no-tests=error -j"$jobs" -L unit -LE script \
  | tee "$logs/tsan-engine.log"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTRELL_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" -L unit | tee "$logs/asan-unit.log"

# The GUI tests under the sanitizers too; only the toolkit's font and text
# layout libraries are excused the caches they keep for the whole process.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/scripts/lsan-toolkit.supp":print_suppressions=0 \
  "${xvfb[@]}" ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" -L gui \
  | tee "$logs/asan-gui.log"

# Fuzzing last: no test reads what it leaves behind.
bash fuzz/run.sh 120

# One closing line for the six runs (each stops the script if it fails).
total=0
for count in $(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$logs"/*.log); do
  total=$((total + count))
done
echo "tests: $total passed, 0 failed"
