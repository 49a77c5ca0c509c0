#!/usr/bin/env bash
# Runs the fault table's rows for one output again and again while stress-ng
# loads the machine's processors, disk and memory: a table that passes on a
# quiet machine must pass on a busy one too. Prints one line per round.
#
#   bash scripts/faults-under-load.sh BUILD_DIR [ROUNDS] [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1" rounds="${2:-5}" output="${3:-xlsx}"
command -v stress-ng >/dev/null || { echo "faults-under-load: stress-ng is not installed" >&2; exit 1; }
logs="$(mktemp -d "${TMPDIR:-/tmp}/vantrell-load-XXXXXX")"

stress-ng --cpu 2 --io 1 --vm 1 --vm-bytes 1G --timeout 36000 >"$logs/stress.log" 2>&1 &
stress=$!
trap 'kill "$stress" 2>/dev/null; wait "$stress" 2>/dev/null; rm -rf "$logs"' EXIT

failed=0
for ((round = 1; round <= rounds; round++)); do
    if FAULT_TYPES="$output" bash tests/robustness/faulttable.sh "$build/cli/vantrell-cli" \
        "$build/tests/robustness/vantrell_make_mixed_batch" >"$logs/round.log" 2>&1; then
        echo "round $round: $(tail -n 1 "$logs/round.log")"
    else
        failed=$((failed + 1))
        echo "round $round failed:"
        grep -a "FAULT" "$logs/round.log" | head -n 60
        tail -n 1 "$logs/round.log"
    fi
done
echo "Under load: $rounds rounds, $failed failed."
[[ $failed == 0 ]]
