#!/usr/bin/env bash
# Builds the two Debian packages from a build folder and checks them without
# installing them: lintian finds nothing to warn about, their control data
# and contents are right, and the same commit built again in BUILD-again
# (only what the packages hold, through the compiler cache) gives
# byte-identical packages. Then the extracted files: the command line runs,
# the GUI starts under Xvfb and a crash reaches the installed report
# program, the desktop entry and the AppStream file are valid. The packages
# stay in BUILD/packages.
#
#   bash scripts/check-packages.sh [BUILD]      (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
# shellcheck source=scripts/xdisplay.sh
source "$root/scripts/xdisplay.sh"

work="$(mktemp -d)"
program=
cleanup() {
  # A program that already ended must not stop the rest of the cleanup.
  if [ -n "$program" ]; then kill -KILL "$program" 2>/dev/null || true; fi
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "package check failed: $*" >&2
  exit 1
}

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version="$(cached CMAKE_PROJECT_VERSION)"
homepage="$(cached CMAKE_PROJECT_HOMEPAGE_URL)"

# NEWS is the packages' changelog: its newest entry is this version.
[ "$(dpkg-parsechangelog -l "$root/NEWS" -S Version)" = "$version" ] \
  || fail "NEWS does not begin with version $version"

# Makes the packages of build folder $1 in $1/packages.
make_packages() {
  rm -f "$1"/packages/*.deb
  (cd "$1" && cpack -G DEB -B "$1/packages" >"$work/cpack.log") || {
    cat "$work/cpack.log" >&2
    fail "cpack in $1"
  }
}
make_packages "$build"
debs=(vantrell-cli_"${version}_$(dpkg --print-architecture)".deb
  vantrell_"${version}_$(dpkg --print-architecture)".deb)
cli_deb="$build/packages/${debs[0]}"
gui_deb="$build/packages/${debs[1]}"
for deb in "$cli_deb" "$gui_deb"; do
  [ -f "$deb" ] || fail "$deb was not built"
done

# Debian's policy as lintian knows it: no tag at all, down to the pedantic
# and experimental ones (the hardening of every program is an info). No tag
# is overridden.
lintian -EvIL +pedantic --fail-on none "$cli_deb" "$gui_deb" | tee "$work/lintian.log"
if grep -E '^[EWIPX]: ' "$work/lintian.log" >&2; then
  fail "lintian"
fi

# Control data: names, homepage, a maintainer's address under the
# homepage's domain, and dependencies found by dpkg-shlibdeps; the command
# line must be installable where no GUI library is.
domain="${homepage#*://}"
domain="${domain%%/*}"
for deb in "$cli_deb" "$gui_deb"; do
  dpkg-deb -I "$deb"
  dpkg-deb -c "$deb"
  [ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] || fail "$deb: homepage"
  dpkg-deb -f "$deb" Maintainer | grep -Eq "<[^@<>]+@${domain//./\\.}>\$" \
    || fail "$deb: maintainer $(dpkg-deb -f "$deb" Maintainer) has no address at $domain"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb: version"
done
[ "$(dpkg-deb -f "$cli_deb" Package)" = vantrell-cli ] || fail "name of $cli_deb"
[ "$(dpkg-deb -f "$gui_deb" Package)" = vantrell ] || fail "name of $gui_deb"
dpkg-deb -f "$cli_deb" Depends | grep -q libwxbase || fail "vantrell-cli: no library dependencies"
if dpkg-deb -f "$cli_deb" Depends | grep -Eq 'gtk|libx11|libwayland|libgdk'; then
  fail "vantrell-cli depends on a GUI library: $(dpkg-deb -f "$cli_deb" Depends)"
fi
dpkg-deb -f "$gui_deb" Depends | grep -q libwxgtk || fail "vantrell: no GUI library dependency"
# The documents module's libraries, found in the module.
for deb in "$cli_deb" "$gui_deb"; do
  for library in libhpdf libxlsxwriter; do
    dpkg-deb -f "$deb" Depends | grep -q "$library" || fail "$deb: no dependency on $library"
  done
done

# Contents: each package holds its files and nothing of the other's.
contents() { dpkg-deb -c "$1" | awk '{print $6}' | sed 's|^\./|/|' | sort; }
expect_files() {
  local deb="$1" file
  shift
  contents "$deb" >"$work/contents"
  for file in "$@"; do
    grep -qx "$file" "$work/contents" || fail "$deb lacks $file"
  done
}
# Each package has its own copy of the documents module, where its program
# looks for it.
libdir="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
expect_files "$cli_deb" /usr/bin/vantrell-cli /usr/share/man/man1/vantrell-cli.1.gz \
  "$libdir/vantrell-cli/vantrell-documents.so" \
  /usr/share/doc/vantrell-cli/copyright /usr/share/doc/vantrell-cli/changelog.gz
expect_files "$gui_deb" /usr/bin/vantrell /usr/libexec/vantrell/vantrell-crashreport \
  "$libdir/vantrell/vantrell-documents.so" \
  /usr/share/man/man1/vantrell.1.gz /usr/share/applications/vantrell.desktop \
  /usr/share/icons/hicolor/16x16/apps/vantrell.png /usr/share/icons/hicolor/32x32/apps/vantrell.png \
  /usr/share/icons/hicolor/48x48/apps/vantrell.png /usr/share/icons/hicolor/scalable/apps/vantrell.svg \
  /usr/share/doc/vantrell/copyright /usr/share/doc/vantrell/changelog.gz
contents "$cli_deb" | grep -Eq '/(vantrell|vantrell-crashreport)$' && fail "vantrell-cli holds the GUI"
contents "$gui_deb" | grep -q '^/usr/bin/vantrell-crashreport$' && fail "the report program is a command"
contents "$gui_deb" | grep -q 'vantrell-cli' && fail "vantrell holds the command line"

# Reproducible: the same commit built again in another folder gives the same
# bytes. Only the packaged programs are built (no tests), and the compiler
# cache, which leaves the build folder out of its hash, makes that cheap.
# Build both in one environment: a CCACHE_BASEDIR hands the compiler
# relative source names, which end up in the binaries.
again="$build-again"
export CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$again" -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
  -DVANTRELL_BUILD_GUI="$(cached VANTRELL_BUILD_GUI)" -DVANTRELL_BUILD_TESTS=OFF >"$work/again.log"
cmake --build "$again" -j"$(nproc)" >>"$work/again.log" || {
  cat "$work/again.log" >&2
  fail "the second build"
}
make_packages "$again"
for deb in "${debs[@]}"; do
  if ! cmp "$build/packages/$deb" "$again/packages/$deb"; then
    dpkg-deb -R "$build/packages/$deb" "$work/first"
    dpkg-deb -R "$again/packages/$deb" "$work/second"
    diff -r "$work/first" "$work/second" >&2 || true
    fail "$deb differs between $build and $again"
  fi
done

# Each package on its own, extracted.
cli="$work/cli"
gui="$work/gui"
dpkg-deb -x "$cli_deb" "$cli"
dpkg-deb -x "$gui_deb" "$gui"

[ "$("$cli/usr/bin/vantrell-cli" --version)" = "Vantrell v$version" ] || fail "vantrell-cli --version"
# The PDF report and the workbook: the module is found where installed.
"$build/tests/robustness/vantrell_make_mixed_batch" "$work" 1 >/dev/null
for option in --pdf --xlsx; do
  "$cli/usr/bin/vantrell-cli" -q "$option" "$work/photos.${option#--}" "$work/00000.jpg" \
    || fail "vantrell-cli $option"
  [ -s "$work/photos.${option#--}" ] || fail "vantrell-cli $option wrote nothing"
done

desktop="$gui/usr/share/applications/vantrell.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
metainfo=("$gui"/usr/share/metainfo/*.metainfo.xml)
if [ ${#metainfo[@]} -ne 1 ] || [ ! -f "${metainfo[0]}" ]; then
  fail "vantrell holds no single AppStream file"
fi
# Every hint counts, save one: the validator does not know the reserved
# top-level domain "example" of the maker's domain, which the program's
# identifier (example.torvane.vantrell) reverses.
appstreamcli validate --pedantic --no-net "${metainfo[0]}" | tee "$work/appstream.log" \
  || fail "AppStream file"
if grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v ' cid-maybe-not-rdns '; then
  fail "AppStream hints"
fi
# A release entry for each version in NEWS.
releases="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "${metainfo[0]}")"
[ "$releases" = "$(dpkg-parsechangelog -l "$root/NEWS" --all -S Version)" ] \
  || fail "AppStream releases ($(echo $releases)) are not the versions in NEWS"
rsvg-convert -w 256 -h 256 "$gui/usr/share/icons/hicolor/scalable/apps/vantrell.svg" \
  -o "$work/icon.png" || fail "the scalable icon does not render"
# A file manager opens JPEG photos with the program, which takes the files
# from its command line.
grep -qx 'MimeType=image/jpeg;' "$desktop" || fail "the desktop entry declares no JPEG type"
grep -qx 'Exec=vantrell %F' "$desktop" || fail "the desktop entry passes no files: $(grep '^Exec=' "$desktop")"

# The GUI starts, and a crash runs the report program where it is installed:
# its box stays up until answered, and the program then ends with code 3.
start_display "$work"
"$gui/usr/bin/vantrell" &
program=$!
find_window NORMAL --pid "$program" --name '^Vantrell$' >/dev/null || fail "no main window"
kill -SEGV "$program"
box="$(find_window DIALOG --classname '^vantrell-crashreport$')" || fail "no crash report box"
report="$(xdotool getwindowpid "$box")"
[ "$(readlink "/proc/$report/exe")" = "$gui/usr/libexec/vantrell/vantrell-crashreport" ] \
  || fail "the crash box came from $(readlink "/proc/$report/exe")"
sleep 0.5
kill -0 "$program" 2>/dev/null || fail "the program ended before the crash box was answered"
timeout 10 xdotool windowfocus --sync "$box" key Return
status=0
wait_for_exit "$program" 10 || status=$?
[ "$status" -ne 124 ] && program=
[ "$status" -eq 3 ] || fail "the crashed program ended with status $status, not 3"

echo "packages checked: ${debs[*]}"
