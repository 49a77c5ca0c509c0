#!/usr/bin/env bash
# Builds the engine, vantrell-cli and the headless tests with the GUI option
# off, in a build folder of its own, runs those tests and checks that
# vantrell-cli needs no GUI library at run time. Run after the main build:
# with ccache the engine's objects come from its cache.
#
#   bash scripts/check-headless-build.sh [BUILD]      (default: build-nogui)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-nogui}"
jobs="$(nproc)"

fail() {
  echo "headless build check failed: $*" >&2
  exit 1
}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELL_BUILD_GUI=OFF
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs" -L unit

gui_library='wx_gtk|gtk|gdk|libX11|wayland'
cli="$build/cli/vantrell-cli"
needed="$(readelf -d "$cli" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')"
[ -n "$needed" ] || fail "readelf lists no needed library for $cli"
if grep -Eq "$gui_library" <<<"$needed"; then
  fail "$cli needs a GUI library: $(grep -E "$gui_library" <<<"$needed" | tr '\n' ' ')"
fi
# Nor through the libraries it needs.
loaded="$(ldd "$cli")"
if grep -Eq "$gui_library" <<<"$loaded"; then
  fail "$cli loads a GUI library: $(grep -E "$gui_library" <<<"$loaded" | awk '{print $1}' | tr '\n' ' ')"
fi
# The PDF report's and the workbook's libraries come with the documents
# module, loaded only for those outputs; the module needs no GUI library either.
if grep -Eq 'hpdf|xlsxwriter|libz\.|xml' <<<"$needed"; then
  fail "$cli links a documents library: $(tr '\n' ' ' <<<"$needed")"
fi
module="$build/common/batchrun/vantrell-documents.so"
if ldd "$module" | grep -Eq "$gui_library"; then
  fail "$module loads a GUI library"
fi
echo "headless build checked: vantrell-cli needs $(tr '\n' ' ' <<<"$needed")"
