#!/usr/bin/env bash
# libFuzzer keeps every input that took longer than a limit as a slow unit.
# On a loaded machine that says little: a slow unit is a finding only when it
# is slow again when run alone. Those fast alone are moved out of the
# artifacts folder (into its slow-under-load subfolder) with a note; timeouts
# and crashes are left as they are.
#   bash fuzz/recheck_slow_units.sh FUZZER ARTIFACTS [LIMIT_SECONDS]
set -euo pipefail
fuzzer="$1"
artifacts="$2"
limit="${3:-10}"

for unit in "$artifacts"/slow-unit-*; do
  [ -f "$unit" ] || continue
  # A run that fails (a timeout or a crash this time) stays a finding.
  if ! output="$("$fuzzer" -runs=1 -timeout="$limit" "$unit" 2>&1)"; then
    echo "fuzz: $(basename "$unit") fails when run alone"
    continue
  fi
  ms="$(sed -n 's/^Executed .* in \([0-9][0-9]*\) ms$/\1/p' <<<"$output" | tail -n 1)"
  if [ -z "$ms" ] || [ "$ms" -ge $((limit * 1000)) ]; then
    echo "fuzz: $(basename "$unit") is slow when run alone (${ms:-?} ms)"
    continue
  fi
  mkdir -p "$artifacts/slow-under-load"
  mv "$unit" "$artifacts/slow-under-load/"
  echo "fuzz: $(basename "$unit") took $ms ms alone: slow only under load, not a finding"
done
