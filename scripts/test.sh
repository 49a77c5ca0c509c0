#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: the whole
# suite (GUI tests under Xvfb), a check of the Debian packages, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, then about two
# minutes of fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs="$(nproc)"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
# Xvfb for the GUI tests, kept as it is between test processes. By default it
# resets whenever its last client leaves, and a test that starts meanwhile
# cannot open the display ("Unable to initialize GTK+"): between two test
# processes there often is no client. That was the one failure a retry of
# failed GUI tests used to hide; no GUI test is retried.
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"

ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" -L unit | tee "$logs/unit.log"
"${xvfb[@]}" ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" -L gui | tee "$logs/gui.log"

# The Debian packages of this build, checked without installing them.
bash scripts/check-packages.sh build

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

# One closing line for the four runs (each stops the script if it fails).
total=0
for count in $(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$logs"/*.log); do
  total=$((total + count))
done
echo "tests: $total passed, 0 failed"
