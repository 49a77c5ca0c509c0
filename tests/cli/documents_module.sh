#!/usr/bin/env bash
# Where vantrell-cli finds the module that writes the PDF report and the
# workbook: beside itself, else where its package installs it. Without a
# module that loads, --pdf and --xlsx end as for a file that cannot be
# created: the system's reason, an output error, nothing counted, no file.
#
#   documents_module.sh VANTRELL_CLI MAKE_MIXED_BATCH LIBDIR_FROM_BINDIR
#
# LIBDIR_FROM_BINDIR: the library folder relative to the programs' folder,
# as the build installs them (../lib/<multiarch> for the packages).
set -euo pipefail
cli="$1"
make_batch="$2"
libdir="$3"
module="$(dirname "$cli")/vantrell-documents.so"

work="$(mktemp -d "${TMPDIR:-/tmp}/vantrell-module-XXXXXX")"
trap 'rm -rf "$work"' EXIT
"$make_batch" "$work" 1 >/dev/null
photo="$work/00000.jpg"

fail() {
  echo "FAILED: $*"
  exit 1
}

# Runs the program at $1 with output option $2; leaves its status, output
# file and standard error in status, output, err.
run() {
  output="$work/out.${2#--}"
  rm -f "$output"
  status=0
  LC_ALL=C "$1" "$2" "$output" "$photo" >/dev/null 2>"$work/err" || status=$?
  err="$(cat "$work/err")"
}

# The same program in another folder, with the module in place $2
# (relative to the program's folder) or none.
place() {
  rm -rf "$work/prefix"
  mkdir -p "$work/prefix/bin"
  cp "$cli" "$work/prefix/bin/vantrell-cli"
  if [ -n "${2:-}" ]; then
    mkdir -p "$(dirname "$work/prefix/bin/$2")"
    cp "$1" "$work/prefix/bin/$2"
  fi
}
program="$work/prefix/bin/vantrell-cli"

for option in --pdf --xlsx; do
  for where in vantrell-documents.so "$libdir/vantrell-cli/vantrell-documents.so"; do
    place "$module" "$where"
    run "$program" "$option"
    [ "$status" -eq 0 ] && [ -s "$output" ] || fail "$option with the module at $where: $status $err"
  done

  # The reference: a file that cannot be created.
  run "$cli" "$option"
  : >"$work/not-a-folder"
  status=0
  LC_ALL=C "$cli" "$option" "$work/not-a-folder/out" "$photo" >/dev/null 2>"$work/err" || status=$?
  unwritable_status=$status
  [ "$unwritable_status" -ne 0 ] || fail "$option into a file's folder succeeded"

  # No module; a file that is no library; a library without the entry point.
  for broken in "" "$work/not-a-folder" "$(ldconfig -p | sed -n 's/.*libz\.so\.1 .*=> //p' | head -1)"; do
    place "$broken" "${broken:+vantrell-documents.so}"
    run "$program" "$option"
    [ "$status" -eq "$unwritable_status" ] ||
      fail "$option, module '$broken': status $status, not $unwritable_status"
    [ ! -e "$output" ] || fail "$option, module '$broken': the output was written"
    grep -Eq 'vantrell-documents\.so|vantrell_open_document' <<<"$err" ||
      fail "$option, module '$broken': no reason given: $err"
    grep -qx "Error on output file: $output" <<<"$err" ||
      fail "$option, module '$broken': no output error: $err"
    grep -qx 'Extracted EXIF from 0 out of 1 files.' <<<"$err" ||
      fail "$option, module '$broken': $err"
  done
done
echo "1 passed, 0 failed"
