#!/usr/bin/env bash
# The set-up scripts' choice of packages, checked without installing any:
# install-deps.sh's groups (--list), and run.sh, test.sh and make-pictures.sh
# run in a copy of the scripts with apt-get, dpkg-query, cmake and the
# program replaced by stand-ins that record what they were asked.
#
#   bash tests/setup/setup_scripts.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The test tool chain, none of which building or running needs.
test_tools=(libgtest-dev libgmock-dev libbenchmark-dev xvfb clang clang-format lintian
  appstream strace python3-openpyxl libreoffice-calc-nogui fiu-utils stress-ng jq locales)
# What the build cannot do without (CMakeLists.txt, app/, common/, po/).
build_needs=(cmake g++ make pkg-config libwxgtk3.2-dev libhpdf-dev libxlsxwriter-dev
  zlib1g-dev libgtk-3-dev gettext wx3.2-i18n fonts-dejavu-core)

# contains LIST_FILE PACKAGE: PACKAGE is a whole line of LIST_FILE.
contains() { grep -qxF "$2" "$1"; }

# --- install-deps.sh's groups -------------------------------------------------
deps="$source_dir/scripts/install-deps.sh"
bash "$deps" --list >"$work/default"
bash "$deps" --tests --list >"$work/tests"
bash "$deps" --tests --pictures --list >"$work/pictures"
bash "$deps" --list jhead time >"$work/named"
for package in "${build_needs[@]}"; do
  contains "$work/default" "$package" || fail "the default group lacks $package"
  contains "$work/tests" "$package" || fail "--tests lacks $package"
done
for package in "${test_tools[@]}"; do
  contains "$work/default" "$package" && fail "the default group installs the test tool $package"
  contains "$work/tests" "$package" || fail "--tests lacks $package"
done
for package in openbox imagemagick; do
  contains "$work/tests" "$package" && fail "--tests installs $package, which only the pictures need"
  contains "$work/pictures" "$package" || fail "--pictures lacks $package"
done
[ "$(cat "$work/named")" = "$(printf 'jhead\ntime')" ] ||
  fail "named packages are not installed alone: $(tr '\n' ' ' <"$work/named")"
if bash "$deps" --no-such-option --list >/dev/null 2>&1; then
  fail "an unknown option is accepted"
fi

# --- the scripts that call it, against stand-ins -----------------------------
# A copy of the scripts (they find the sources from their own folder), and a
# folder of stand-ins first on PATH. Every package counts as missing.
copy="$work/tree"
mkdir -p "$copy/scripts" "$work/shared/samples" "$work/bin"
cp "$source_dir"/scripts/*.sh "$copy/scripts/"
log="$work/calls"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$*" >>"$log"
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
exec "$@"
EOF
# The two locales are there: nothing is added to /etc/locale.gen.
cat >"$work/bin/locale" <<EOF
#!/bin/sh
echo "locale \$*" >>"$log"
printf 'C.utf8\nde_DE.utf8\nfr_FR.utf8\n'
EOF
cat >"$work/bin/locale-gen" <<EOF
#!/bin/sh
echo "locale-gen \$*" >>"$log"
EOF
# cmake --build leaves a program that records its start.
cat >"$work/bin/cmake" <<EOF
#!/bin/sh
echo "cmake \$*" >>"$log"
if [ "\$1" = --build ]; then
  mkdir -p "\$2/app"
  printf '#!/bin/sh\necho "vantrell \$*" >>"$log"\n' >"\$2/app/vantrell"
  chmod +x "\$2/app/vantrell"
fi
EOF
chmod +x "$work/bin"/*
stand_ins="$work/bin:$PATH"

# The packages that apt-get was asked to install, one a line.
installed() { sed -n 's/^apt-get .*install -y -qq --no-install-recommends //p' "$log" | tr ' ' '\n'; }

# run.sh: the default group only, a build without tests, then the program.
: >"$log"
(cd "$work" && PATH="$stand_ins" bash "$copy/scripts/run.sh" photo.jpg) >/dev/null ||
  fail "run.sh failed against the stand-ins"
installed >"$work/run-installed"
diff -u "$work/default" "$work/run-installed" >&2 || fail "run.sh does not install exactly the default group"
grep -q '^cmake -S \. -B build-app .*-DVANTRELL_BUILD_TESTS=OFF' "$log" ||
  fail "run.sh does not configure its build without the tests"
grep -qx 'vantrell photo.jpg' "$log" || fail "run.sh does not start the program it built"
grep -q '^locale' "$log" && fail "run.sh looks after the tests' locales"

# install-deps.sh --tests: everything, and the tests' locales looked at.
: >"$log"
PATH="$stand_ins" bash "$copy/scripts/install-deps.sh" --tests >/dev/null ||
  fail "install-deps.sh --tests failed against the stand-ins"
installed >"$work/tests-installed"
diff -u "$work/tests" "$work/tests-installed" >&2 || fail "install-deps.sh --tests does not install its whole list"
grep -q '^locale -a' "$log" || fail "install-deps.sh --tests does not check the tests' locales"
grep -q '^locale-gen' "$log" && fail "install-deps.sh --tests generates locales that are there"

# test.sh and make-pictures.sh: the arguments they give install-deps.sh
# (a stand-in for it that stops them there).
cat >"$copy/scripts/install-deps.sh" <<EOF
#!/bin/sh
echo "install-deps \$*" >>"$log"
exit 3
EOF
: >"$log"
(PATH="$stand_ins" bash "$copy/scripts/test.sh" >/dev/null 2>&1) && fail "test.sh went on past the stand-in"
grep -qx 'install-deps --tests' "$log" || fail "test.sh does not ask for the test tools: $(cat "$log")"
: >"$log"
(PATH="$stand_ins" bash "$copy/scripts/make-pictures.sh" "$work/build" >/dev/null 2>&1) &&
  fail "make-pictures.sh went on past the stand-in"
grep -qx 'install-deps --tests --pictures' "$log" ||
  fail "make-pictures.sh does not ask for the test and picture tools: $(cat "$log")"

if [ "$failures" -ne 0 ]; then
  echo "setup scripts: $failures failures" >&2
  exit 1
fi
echo "setup scripts: the groups and their callers agree"
