#!/usr/bin/env bash
# The GUI as a screen reader sees it: starts BUILD's vantrell with a photo on
# its command line, on a private X display and a private accessibility bus,
# and walks its windows over AT-SPI (tests/accessibility/walk_windows.py).
#
#   bash scripts/check-accessibility.sh [BUILD]      (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
# shellcheck source=scripts/xdisplay.sh
source "$root/scripts/xdisplay.sh"

work="$(mktemp -d)"
cleanup() {
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

start_display "$work"
# The toolkit's bridge to the accessibility bus is what is tested here.
unset NO_AT_BRIDGE

mkdir "$work/photos"
photo="$("$build/tests/robustness/vantrell_make_mixed_batch" "$work/photos" 1)"
echo "an older summary" >"$photo.exifdata.txt"
# Non-ASCII names in the "C" locale: the arguments are taken as bytes.
export LC_ALL=C
printf 'no photo' >"$work/photos/brøken1.jpg"
printf 'no photo' >"$work/photos/brøken2.jpg"

# pyatspi is Debian's: its Python, whatever else is first on the PATH.
dbus-run-session -- /usr/bin/python3 "$root/tests/accessibility/walk_windows.py" \
  "$build/app/vantrell" "$photo" "$work/photos/brøken1.jpg" "$work/photos/brøken2.jpg" 2> >(grep -v "Failed to set fd limit" >&2)
