#!/usr/bin/env bash
# Fails each system call an output makes, one at a time, and kills the run at
# each write: for every file output over a small batch with older outputs in
# place, fail the N-th write, openat, linkat, renameat, renameat2, fdatasync,
# fsync and close (ENOSPC and EIO; openat also EOPNOTSUPP, as a file system
# without O_TMPFILE says) and kill at the N-th write, for every N the run
# reaches. After each run: every output name holds its old bytes or the
# complete new output, no temporary file is left (after a kill neither, for
# an unnamed temporary file has no name), a run that got to its count names
# every output it did not write, and its count is what was written.
#
#   faulttable.sh VANTRELL_CLI MAKE_MIXED_BATCH
set -uo pipefail

cli="$1"
make_batch="$2"
command -v strace >/dev/null || { echo "faulttable: strace is not installed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/vantrell-faults-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/out"
# Three photos with Exif and one without: the one that fails is reported
# between the others' writes.
"$make_batch" "$work/in" 4 >/dev/null || { echo "faulttable: no batch" >&2; exit 1; }
inputs=("$work"/in/*.jpg)
readonly old=$'an older output\r\n'

runs=0 failed=0 kills=0 checked=0 lost=0 problems=0

problem() {
    echo "FAULT TABLE: $*" >&2
    problems=$((problems + 1))
}

# The output's arguments and names, per type.
output_args() {
    case "$1" in
    separate) echo "--separate $work/out" ;;
    text) echo "--text $work/out/all.txt" ;;
    pdf) echo "--pdf $work/out/report.pdf" ;;
    csv) echo "--csv $work/out/photos.csv" ;;
    xlsx) echo "--xlsx $work/out/photos.xlsx" ;;
    esac
}
output_names() {
    case "$1" in
    separate) for input in "${inputs[@]::3}"; do echo "$(basename "$input").exifdata.txt"; done ;;
    text) echo all.txt ;;
    pdf) echo report.pdf ;;
    csv) echo photos.csv ;;
    xlsx) echo photos.xlsx ;;
    esac
}

# A PDF's creation date changes from run to run; so does a workbook's, in
# its document properties: compare its other parts, unpacked.
comparable() {
    if [[ $1 == *.xlsx ]]; then
        /usr/bin/python3 -I -c 'import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
for name in sorted(z.namelist()):
    if name != "docProps/core.xml":
        sys.stdout.buffer.write(name.encode() + b"\n" + z.read(name))' "$1" 2>&1
        return
    fi
    LC_ALL=C sed -E 's/D:[0-9]{14}/D:00000000000000/' "$1"
}

# The older outputs: in "replace" every name holds one; in "new" none does,
# and for separate files every other one does.
set_up() {
    local type="$1" scene="$2" i=0 name
    rm -rf "$work/out" && mkdir "$work/out"
    while read -r name; do
        if [[ $scene == replace || ($type == separate && $((i % 2)) == 0) ]]; then
            printf '%s' "$old" >"$work/out/$name"
        fi
        i=$((i + 1))
    done < <(output_names "$type")
}

run_cli() {  # strace options...
    # The subshell keeps the shell's note of a killed run out of the log.
    # shellcheck disable=SC2046
    (strace -f -o /dev/null "$@" "$cli" -j 1 --overwrite=yes $(output_args "$type") "${inputs[@]}" \
        >"$work/stdout" 2>"$work/stderr"; true) 2>/dev/null
}

# What a clean run writes from the given inputs, into the folder $2.
make_reference() {  # "inputs" folder
    local folder="$2"
    rm -rf "$work/out" "$folder" && mkdir "$work/out"
    # shellcheck disable=SC2046,SC2086
    "$cli" -j 1 --overwrite=yes $(output_args "$type") $1 >/dev/null 2>&1
    mv "$work/out" "$folder" && mkdir "$work/out"
}

# How often a clean run makes the call.
count_calls() {  # syscall
    set_up "$type" "$scene"
    # shellcheck disable=SC2046
    strace -f -o "$work/trace" -e trace="$1" "$cli" -j 1 --overwrite=yes $(output_args "$type") \
        "${inputs[@]}" >/dev/null 2>&1
    grep -c " $1(" "$work/trace"
}

check_run() {  # killed(0/1) what
    local killed="$1" what="$2" name written=0 count_line expected reference="$work/reference"
    count_line="$(grep -a '^Extracted EXIF from' "$work/stderr")"
    # A photo the run could not open (a failed openat) is left out, and said.
    local input kept=()
    for input in "${inputs[@]}"; do
        grep -aqxF "Error on input file: $input" "$work/stderr" && [[ $input != "${inputs[3]}" ]] ||
            kept+=("$input")
    done
    if ((${#kept[@]} < ${#inputs[@]})); then
        mv "$work/out" "$work/tried"
        make_reference "${kept[*]}" "$work/partial"
        reference="$work/partial"
        rm -rf "$work/out" && mv "$work/tried" "$work/out"
    fi
    while read -r name; do
        checked=$((checked + 1))
        local path="$work/out/$name"
        if [[ -e $path ]] && [[ -e $reference/$name ]] &&
            cmp -s <(comparable "$path") <(comparable "$reference/$name"); then
            written=$((written + 1))
        elif [[ -e $path ]] && ! cmp -s "$path" <(printf '%s' "$old"); then
            lost=$((lost + 1))
            problem "$what: $name holds neither the old nor the new output"
        elif [[ $killed == 0 && -n $count_line && -e $reference/$name ]] &&
            ! grep -aqxF "$path" <(sed -E 's/^Error on output file: //' "$work/stderr"); then
            problem "$what: $name not written and not reported"
        fi
    done < <(output_names "$type")
    # The workbook library's own trace lines never reach the user.
    ! grep -aq '^\[ERROR\]' "$work/stderr" || problem "$what: the library's trace on standard error"
    local leftovers
    leftovers="$(find "$work/out" -name '.vantrell-*')"
    [[ -z $leftovers ]] || problem "$what: temporary files left: $leftovers"
    [[ $killed == 0 && -n $count_line ]] || return 0
    # A single output holds every photo that loaded (all kept but the one without Exif).
    local images="$written"
    [[ $type == separate || $written == 0 ]] || images=$((${#kept[@]} - 1))
    expected="Extracted EXIF from $images out of ${#inputs[@]} files."
    # A single output written but not synced with its folder counts nothing.
    if [[ $count_line != "$expected" ]] &&
        ! [[ $type != separate && $count_line == "Extracted EXIF from 0 out of"* ]]; then
        problem "$what: says \"$count_line\" where $written outputs were written"
    fi
}

for type in ${FAULT_TYPES:-separate text pdf csv xlsx}; do
    make_reference "${inputs[*]}" "$work/reference"
    for scene in replace new; do
        for call in write openat linkat renameat renameat2 fdatasync fsync close; do
            errors=(ENOSPC EIO)
            [[ $call == openat ]] && errors+=(EOPNOTSUPP)
            total="$(count_calls "$call")"
            for ((n = 1; n <= total; n++)); do
                for error in "${errors[@]}"; do
                    set_up "$type" "$scene"
                    run_cli -e inject="$call:error=$error:when=$n"
                    runs=$((runs + 1)) failed=$((failed + 1))
                    check_run 0 "$type/$scene: $call #$n $error"
                done
                if [[ $call == write ]]; then
                    set_up "$type" "$scene"
                    run_cli -e inject="write:signal=SIGKILL:when=$n"
                    runs=$((runs + 1)) kills=$((kills + 1))
                    check_run 1 "$type/$scene: killed at write #$n"
                fi
            done
        done
    done
done

echo "Fault table: $runs runs, $failed operations failed, $kills kills, $checked files checked, $lost lost, $problems problems."
[[ $problems == 0 ]]
