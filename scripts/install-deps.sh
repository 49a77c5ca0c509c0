#!/usr/bin/env bash
# Installs everything Vantrell needs to build, run and test on Debian 12;
# given package names, installs just those (the benchmarks' tools).
#
#   bash scripts/install-deps.sh [PACKAGE...]
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libwxgtk3.2-dev libhpdf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth dbus at-spi2-core fonts-dejavu-core
  poppler-utils qpdf python3
  # readelf: the headless build's check that vantrell-cli needs no GUI library.
  binutils
  clang libclang-rt-14-dev
  # The sources' layout (scripts/check-format.sh).
  clang-format
  # The Debian packages: building them (dpkg-shlibdeps), checking their
  # files and driving the GUI under Xvfb.
  dpkg-dev desktop-file-utils appstream librsvg2-bin xdotool x11-utils
  # Debian policy for the packages (scripts/check-packages.sh), and the
  # compiler cache that makes its second build for the reproducibility check
  # cheap.
  lintian ccache
  # Accessible names go to the GTK widgets (GTK's headers are not pulled in
  # by the wx package); the accessibility check walks the GUI over AT-SPI.
  libgtk-3-dev python3-pyatspi
  # The README's pictures (scripts/make-pictures.sh): a window manager for
  # the title bars and a screen capture.
  openbox imagemagick
  # The fault table: each system call of the outputs failed in turn.
  strace
  # Translations: the catalogs' tools, the toolkit's own catalogs, and the
  # German and French locales the tests run the programs under.
  gettext wx3.2-i18n locales
  # The spreadsheet workbook, and openpyxl that reads it back in the tests.
  libxlsxwriter-dev python3-openpyxl
  # The workbook opened by LibreOffice set to German.
  libreoffice-calc-nogui
)
if [ $# -gt 0 ]; then
  packages=("$@")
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
if [ $# -eq 0 ]; then
  for locale in de_DE.UTF-8 fr_FR.UTF-8; do
    if ! locale -a | grep -qix "${locale/UTF-8/utf8}"; then
      echo "$locale UTF-8" | "${sudo_if_needed[@]}" tee -a /etc/locale.gen >/dev/null
      "${sudo_if_needed[@]}" locale-gen "$locale" >/dev/null
    fi
  done
fi
