#!/usr/bin/env bash
# Installs the two packages that check-packages.sh left in BUILD/packages on
# this machine, runs the installed programs once and removes the packages
# again. It changes the system: for CI's throw-away machine, as root.
#
#   bash scripts/try-installed-packages.sh [BUILD]      (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
# shellcheck source=scripts/xdisplay.sh
source "$root/scripts/xdisplay.sh"

work="$(mktemp -d)"
program=
installed=
cleanup() {
  # A program that already ended must not stop the rest of the cleanup.
  if [ -n "$program" ]; then kill -KILL "$program" 2>/dev/null || true; fi
  stop_display
  [ -n "$installed" ] && apt-get remove -y -qq vantrell vantrell-cli
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "installed package check failed: $*" >&2
  exit 1
}

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
architecture="$(dpkg --print-architecture)"
export DEBIAN_FRONTEND=noninteractive
installed=yes
apt-get install -y -qq "$build/packages/vantrell-cli_${version}_$architecture.deb" \
  "$build/packages/vantrell_${version}_$architecture.deb"

# The command line, on a photo from the tests' JPEG builder.
[ "$(/usr/bin/vantrell-cli --version)" = "Vantrell v$version" ] || fail "vantrell-cli --version"
"$build/tests/robustness/vantrell_make_mixed_batch" "$work" 1 >/dev/null
/usr/bin/vantrell-cli "$work/00000.jpg" >"$work/summary.txt"
grep -q '^Camera make *: Make 0' "$work/summary.txt" || fail "vantrell-cli wrote no summary"
# The PDF report and the workbook: the module is found where installed.
for option in --pdf --xlsx; do
  /usr/bin/vantrell-cli -q "$option" "$work/photos.${option#--}" "$work/00000.jpg" \
    || fail "vantrell-cli $option"
  [ -s "$work/photos.${option#--}" ] || fail "vantrell-cli $option wrote nothing"
done
# The installed catalog: the help in French, the summary's labels still English.
LC_ALL= LANGUAGE= LANG=fr_FR.UTF-8 /usr/bin/vantrell-cli --help | grep -q 'afficher cette aide' ||
  fail "vantrell-cli found no French catalog"

# The GUI starts from where the package put it; Escape ends it as QUIT does.
start_display "$work"
/usr/bin/vantrell &
program=$!
window="$(find_window NORMAL --pid "$program" --name '^Vantrell$')" || fail "no main window"
timeout 10 xdotool windowfocus --sync "$window" key Escape
status=0
wait_for_exit "$program" 10 || status=$?
[ "$status" -ne 124 ] && program=
[ "$status" -eq 0 ] || fail "vantrell ended with status $status after Escape"
stop_display

# Started as a file manager's "Open With" starts it, with a photo: that photo
# is the selection and its folder the output folder, so EXECUTE (Alt+E)
# writes its summary beside it; Escape closes the count, Alt+Q is QUIT.
start_display "$work"
/usr/bin/vantrell "$work/00000.jpg" &
program=$!
window="$(find_window NORMAL --pid "$program" --name '^Vantrell$')" ||
  fail "no main window with a photo on the command line"
timeout 10 xdotool windowfocus --sync "$window" key alt+e
count="$(find_window DIALOG --pid "$program" --name '^Vantrell Information$')" ||
  fail "no count after EXECUTE on the command line's photo"
timeout 10 xdotool windowfocus --sync "$count" key Escape
grep -q '^Camera make *: Make 0' "$work/00000.jpg.exifdata.txt" ||
  fail "vantrell wrote no summary of the photo on its command line"
timeout 10 xdotool windowfocus --sync "$window" key alt+q
status=0
wait_for_exit "$program" 10 || status=$?
[ "$status" -ne 124 ] && program=
[ "$status" -eq 0 ] || fail "vantrell ended with status $status after QUIT"
stop_display

installed=
apt-get remove -y -qq vantrell vantrell-cli
if [ -e /usr/bin/vantrell ] || [ -e /usr/bin/vantrell-cli ]; then
  fail "the programs stayed after removal"
fi
echo "installed packages tried and removed: vantrell vantrell-cli $version"
