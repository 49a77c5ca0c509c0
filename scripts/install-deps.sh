#!/usr/bin/env bash
# Installs what Vantrell needs on Debian 12. By default only what building and
# running it need (scripts/run.sh); --tests adds the test tool chain
# (scripts/test.sh), --pictures the tools that make the README's pictures.
# Given package names, installs just those (the benchmarks' tools), plus any
# group asked for. --list prints the packages it would install, one a line,
# and installs nothing.
#
#   bash scripts/install-deps.sh [--tests] [--pictures] [--list] [PACKAGE...]
set -euo pipefail

# Building and running: the compiler and CMake, the toolkit, libharu and
# libxlsxwriter with their headers (the -dev packages bring the run-time
# libraries the programs load).
build_and_run=(
  cmake g++ make pkg-config
  # nm lists the documents module's imports at build time (readelf, for the
  # headless build's check, comes with it).
  binutils
  libwxgtk3.2-dev libhpdf-dev
  # The workbook; its module also links zlib, whose headers libxlsxwriter's
  # package does not pull in.
  libxlsxwriter-dev zlib1g-dev
  # Accessible names go to the GTK widgets (GTK's headers are not pulled in
  # by the wx package).
  libgtk-3-dev
  # Translations: msgfmt and xgettext build the catalogs; the toolkit's own
  # catalogs translate its dialogs and usage lines.
  gettext wx3.2-i18n
  # The windows' font.
  fonts-dejavu-core
  # The Debian packages' build (cpack runs dpkg-shlibdeps).
  dpkg-dev
)

# The test tool chain: scripts/test.sh and what it runs.
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus at-spi2-core
  poppler-utils qpdf python3
  # The fuzz targets and the sanitizer builds' run-time libraries.
  clang libclang-rt-14-dev
  # The sources' layout (scripts/check-format.sh).
  clang-format
  # The Debian packages' files checked, and the GUI driven under Xvfb.
  desktop-file-utils appstream librsvg2-bin xdotool x11-utils
  # Debian policy for the packages (scripts/check-packages.sh), and the
  # compiler cache that makes its second build for the reproducibility check
  # cheap.
  lintian ccache
  # The accessibility check walks the GUI over AT-SPI.
  python3-pyatspi
  # The fault table: each system call of the outputs failed in turn.
  strace
  # The German and French locales the tests run the programs under.
  locales
  # openpyxl reads the workbook back; LibreOffice opens it set to German.
  python3-openpyxl libreoffice-calc-nogui
  # fiu-utils and stress-ng for the fault table's random-failure soak and
  # load runs, jq for checking JSON output.
  fiu-utils stress-ng jq
)

# The README's pictures (scripts/make-pictures.sh, with the tests' group): a
# window manager for the title bars and a screen capture.
pictures=(openbox imagemagick)

with_tests=false
with_pictures=false
list_only=false
named=()
for argument in "$@"; do
  case "$argument" in
    --tests) with_tests=true ;;
    --pictures) with_pictures=true ;;
    --list) list_only=true ;;
    -*)
      echo "install-deps: unknown option $argument" >&2
      echo "usage: bash scripts/install-deps.sh [--tests] [--pictures] [--list] [PACKAGE...]" >&2
      exit 2
      ;;
    *) named+=("$argument") ;;
  esac
done

if [ ${#named[@]} -gt 0 ]; then
  packages=("${named[@]}")
else
  packages=("${build_and_run[@]}")
fi
if $with_tests; then
  packages+=("${tests[@]}")
fi
if $with_pictures; then
  packages+=("${pictures[@]}")
fi

if $list_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

sudo_if_needed=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_if_needed=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_if_needed[@]}" apt-get update -qq
  "${sudo_if_needed[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the translation tests use (they skip without them).
if $with_tests; then
  for locale in de_DE.UTF-8 fr_FR.UTF-8; do
    if ! locale -a | grep -qix "${locale/UTF-8/utf8}"; then
      echo "$locale UTF-8" | "${sudo_if_needed[@]}" tee -a /etc/locale.gen >/dev/null
      "${sudo_if_needed[@]}" locale-gen "$locale" >/dev/null
    fi
  done
fi
