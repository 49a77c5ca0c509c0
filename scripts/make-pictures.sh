#!/usr/bin/env bash
# Re-makes the README's pictures in docs/: the main window with a selection,
# the overwrite question and the About box, captured under Xvfb with a
# window manager from the real windows (driven by a program on the GUI
# tests' support, tests/pictures), and the first page of a PDF report of
# sample photos. Needs the sample photos (../shared/samples). Not run by the
# tests: run it after a change that shows, look at the pictures, commit them.
#
#   bash scripts/make-pictures.sh [BUILD]      (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
samples="$root/../shared/samples"
docs="$root/docs"
# shellcheck source=scripts/xdisplay.sh
source "$root/scripts/xdisplay.sh"

if [ ! -d "$samples" ]; then
  echo "make-pictures: the sample photos are needed in $samples" >&2
  exit 1
fi
# The pictures program is built on the GUI tests' support.
bash "$root/scripts/install-deps.sh" --tests --pictures
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target vantrell_readme_pictures vantrell-cli -j"$(nproc)"
build="$(cd "$build" && pwd)"

work="$(mktemp -d)"
# A short folder: the main window shows the photos' full paths.
photos=/tmp/vantrell-photos
window_manager=
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  if [ -n "$window_manager" ]; then kill "$window_manager" 2>/dev/null || true; fi
  stop_display
  rm -rf "$work" "$photos"
}
trap cleanup EXIT

# Camera photos under names as cameras give them; the first, whose page the
# report picture shows, has a GPS position.
rm -rf "$photos"
mkdir -p "$photos" "$docs"
cp "$samples/ianare/gps__DSCN0010.jpg" "$photos/DSCN0010.jpg"
cp "$samples/ianare/tests__87_OSError.jpg" "$photos/DSC_0087.jpg"
cp "$samples/ianare/Canon_40D.jpg" "$photos/IMG_0040.jpg"
cp "$samples/ianare/Samsung_Digimax_i50_MP3.jpg" "$photos/SDC10023.jpg"

# The report's first page, at a size where its text can still be read, with
# a thin edge so that the page stands out on a white background.
"$build/cli/vantrell-cli" --pdf "$work/report.pdf" "$photos"
pdftoppm -png -r 72 -f 1 -l 1 -singlefile "$work/report.pdf" "$docs/report-page"
mogrify -bordercolor gray60 -border 1 -define png:exclude-chunks=date,time "$docs/report-page.png"

# The first photo's text file exists, so that the run asks about it.
touch "$photos/DSCN0010.jpg.exifdata.txt"

start_display "$work"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
window_manager=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# capture NAME: the window the program holds on screen for that picture,
# with the window manager's frame around it.
capture() {
  local window
  case "$1" in
    main-window | main-window-de) window="$(find_window NORMAL --pid "$program" --name '^Vantrell$')" ;;
    overwrite-question) window="$(find_window DIALOG --pid "$program" --name '^Warning$')" ;;
    about-box) window="$(find_window DIALOG --pid "$program" --name '^About Vantrell')" ;;
    *) echo "make-pictures: unknown picture $1" >&2; return 1 ;;
  esac
  # Active, as the window a user works in.
  xdotool windowactivate --sync "$window"
  import -window "$window" -frame -define png:exclude-chunks=date,time "$docs/$1.png"
  echo "captured docs/$1.png"
}

coproc PICTURES { exec "$build/tests/pictures/vantrell_readme_pictures" "$photos"; }
program=$PICTURES_PID
while IFS= read -r -t 120 line <&"${PICTURES[0]}"; do
  case "$line" in
    "shown "*)
      capture "${line#shown }"
      echo next >&"${PICTURES[1]}"
      ;;
    *) echo "$line" ;;
  esac
done
status=0
wait "$program" || status=$?
program=
[ "$status" -eq 0 ] || { echo "make-pictures: the pictures program failed ($status)" >&2; exit 1; }
ls -l "$docs"
