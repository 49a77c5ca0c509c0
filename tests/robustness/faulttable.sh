#!/usr/bin/env bash
# Fails each system call an output makes, one at a time, and kills the run at
# each write: for every file output over a small batch with older outputs in
# place, fail the N-th write, openat, linkat, renameat, renameat2, fdatasync,
# fsync, close, mkdir, unlink, unlinkat and rmdir (ENOSPC and EIO; openat
# also EOPNOTSUPP, as a file system without O_TMPFILE says; mkdir also EROFS,
# a read-only temporary folder) and kill at the N-th write, for every N the
# run reaches. Then each output short of file descriptors (every limit from
# 3 up to one that lets it finish), with a full and a read-only temporary
# folder where the machine lets the table mount one, and a soak of random
# failures of the POSIX calls (libfiu, with a fixed seed).
# After each run: it did not crash, every output name holds its old bytes or
# the complete new output, no temporary file is left (after a kill neither,
# for an unnamed temporary file has no name) in the output folder nor in
# $TMPDIR unless the run named what it could not remove, no library trace
# reached standard error, a run that got to its count names every output it
# did not write, and its count is what was written.
# The inputs' pages are dropped from the cache before each run: the read
# hints open cached photos again, so the calls' numbering would depend on
# the cache. A problem prints the injected call, the run's standard error
# and the outputs as found.
#
#   faulttable.sh VANTRELL_CLI MAKE_MIXED_BATCH
#
# To run a part again: FAULT_TYPES (separate text pdf csv xlsx), FAULT_SCENES
# (replace new link) and FAULT_CALLS (the calls above; "none" leaves out the
# whole first part) choose rows; FAULT_SOAK_RUNS is the number of random
# runs per output (40).
set -uo pipefail

cli="$1"
make_batch="$2"
command -v strace >/dev/null || { echo "faulttable: strace is not installed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/vantrell-faults-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir "$work/in" "$work/out" "$work/tmp"
# Three photos with Exif and one without: the one that fails is reported
# between the others' writes.
"$make_batch" "$work/in" 4 >/dev/null || { echo "faulttable: no batch" >&2; exit 1; }
inputs=("$work"/in/*.jpg)
readonly old=$'an older output\r\n'
# Written back once, so that dropping the pages drops them.
sync "${inputs[@]}"

runs=0 failed=0 kills=0 limits=0 soaked=0 checked=0 lost=0 problems=0

# What the run left for a reader of a problem: the injected call, the run's
# standard error and the outputs as found.
evidence() {
    {
        [[ -s $work/trace ]] && grep -a 'INJECTED' "$work/trace" | sed 's/^/  call: /'
        sed 's/^/  stderr: /' "$work/stderr"
        (cd "$work/out" && ls -la) | sed 's/^/  out: /'
        find "$work/tmp" -mindepth 1 | sed 's/^/  tmp: /'
    } | head -n 40 | sed 's/^/FAULT EVIDENCE:/' >&2
}

problem() {
    echo "FAULT TABLE: $*" >&2
    evidence
    problems=$((problems + 1))
}

# The inputs' pages dropped from the cache: every run reads them cold.
evict_inputs() {
    local input
    for input in "${inputs[@]}"; do
        dd if="$input" iflag=nocache count=0 status=none
    done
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
# its document properties: compare its other parts, unpacked. A workbook
# that cannot be unpacked gives the reader's complaint.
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

# Whether the output at $1 is the new output at $2, compared as comparable
# gives them. The reference that cannot be read is the table's own fault.
is_new_output() {  # found reference
    comparable "$2" >"$work/expected" || {
        echo "faulttable: cannot read the reference $2" >&2
        exit 1
    }
    comparable "$1" >"$work/found" && cmp -s "$work/found" "$work/expected"
}

# The older outputs: in "replace" every name holds one; in "new" none does,
# and for separate files every other one does; in "link" a single output's
# name is a link to an older output in another folder.
set_up() {
    local type="$1" scene="$2" i=0 name
    rm -rf "$work/out" "$work/elsewhere" "$work/tmp" "$work/trace" &&
        mkdir "$work/out" "$work/elsewhere" "$work/tmp"
    evict_inputs
    while read -r name; do
        if [[ $scene == link ]]; then
            printf '%s' "$old" >"$work/elsewhere/$name"
            ln -s "$work/elsewhere/$name" "$work/out/$name"
        elif [[ $scene == replace || ($type == separate && $((i % 2)) == 0) ]]; then
            printf '%s' "$old" >"$work/out/$name"
        fi
        i=$((i + 1))
    done < <(output_names "$type")
}

# Runs the output with the given command before it (strace, fiu-run, ...);
# $status is its exit status. The subshell keeps the shell's note of a
# killed run out of the log.
run_cli() {  # command...
    # shellcheck disable=SC2046
    status="$( (TMPDIR="$work/tmp" "$@" "$cli" -j 1 --overwrite=yes $(output_args "$type") \
        "${inputs[@]}" >"$work/stdout" 2>"$work/stderr"; echo $?) 2>/dev/null)"
}

# The run with the N-th call failed or killed, and a trace of that call.
run_injected() {  # call injection
    run_cli strace -f -y -o "$work/trace" -e trace="$1" -e inject="$1:$2"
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
    run_cli strace -f -o "$work/trace" -e trace="$1"
    grep -c " $1(" "$work/trace"
}

check_run() {  # killed(0/1) what
    local killed="$1" what="$2" name written=0 count_line expected reference="$work/reference"
    count_line="$(grep -a '^Extracted EXIF from' "$work/stderr")"
    [[ $killed == 1 || $status -lt 128 ]] || problem "$what: ended by signal $((status - 128))"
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
        # Read twice before a loss is declared: the output on the disk stays
        # as it is, while a reader on a busy machine may fail once.
        if [[ -e $path ]] && [[ -e $reference/$name ]] &&
            { is_new_output "$path" "$reference/$name" || is_new_output "$path" "$reference/$name"; }; then
            written=$((written + 1))
        elif [[ -e $path ]] && ! cmp -s "$path" <(printf '%s' "$old"); then
            lost=$((lost + 1))
            problem "$what: $name holds neither the old nor the new output"
            # Where it differs from the new output, or why it could not be read.
            diff "$work/found" "$work/expected" | head -n 8 |
                sed 's/^/FAULT EVIDENCE:  differs: /' >&2
        elif [[ $killed == 0 && -n $count_line && -e $reference/$name ]] &&
            ! grep -aqxF "$path" <(sed -E 's/^Error on output file: //' "$work/stderr"); then
            problem "$what: $name not written and not reported"
        fi
    done < <(output_names "$type")
    # The workbook library's own trace lines never reach the user.
    ! grep -aq '^\[ERROR\]' "$work/stderr" || problem "$what: the library's trace on standard error"
    local leftovers folder
    leftovers="$(find "$work/out" "$work/elsewhere" -name '.vantrell-*')"
    [[ -z $leftovers ]] || problem "$what: temporary files left: $leftovers"
    if [[ $scene == link ]]; then
        while read -r name; do
            [[ -L $work/out/$name ]] || problem "$what: the link $name was replaced"
        done < <(output_names "$type")
    fi
    # The workbook's rows in its temporary folder: gone, or that folder named.
    if [[ $killed == 0 ]]; then
        while read -r folder; do
            grep -aqF "Cannot remove the temporary folder '$folder'" "$work/stderr" ||
                problem "$what: $folder left behind and not reported"
        done < <(find "$work/tmp" -mindepth 1 -maxdepth 1)
    fi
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

types=(${FAULT_TYPES:-separate text pdf csv xlsx})

for type in "${types[@]}"; do
    make_reference "${inputs[*]}" "$work/reference"
    for scene in ${FAULT_SCENES:-replace new link}; do
        # A link is a single output's name; its calls differ from a plain
        # name's in where the file is made and what it is renamed over.
        [[ $scene != link || $type != separate ]] || continue
        for call in ${FAULT_CALLS:-write openat linkat renameat renameat2 fdatasync fsync close \
            mkdir unlink unlinkat rmdir}; do
            [[ $call != none ]] || continue
            [[ $scene != link || $call =~ ^(write|openat|renameat|fdatasync)$ ]] || continue
            errors=(ENOSPC EIO)
            [[ $call == openat ]] && errors+=(EOPNOTSUPP)
            [[ $call == mkdir ]] && errors+=(EROFS)
            total="$(count_calls "$call")"
            for ((n = 1; n <= total; n++)); do
                for error in "${errors[@]}"; do
                    set_up "$type" "$scene"
                    run_injected "$call" "error=$error:when=$n"
                    runs=$((runs + 1)) failed=$((failed + 1))
                    check_run 0 "$type/$scene: $call #$n $error"
                done
                if [[ $call == write ]]; then
                    set_up "$type" "$scene"
                    run_injected write "signal=SIGKILL:when=$n"
                    runs=$((runs + 1)) kills=$((kills + 1))
                    check_run 1 "$type/$scene: killed at write #$n"
                fi
            done
        done
    done
done

# Short of file descriptors: from none but the standard three up to the
# first limit the whole run fits in.
whole_run="Extracted EXIF from $((${#inputs[@]} - 1)) out of ${#inputs[@]} files."
for type in "${types[@]}"; do
    make_reference "${inputs[*]}" "$work/reference"
    scene=replace
    for ((limit = 3; limit <= 64; limit++)); do
        set_up "$type" "$scene"
        run_cli prlimit --nofile="$limit"
        runs=$((runs + 1)) limits=$((limits + 1))
        check_run 0 "$type: $limit descriptors"
        ! grep -aqxF "$whole_run" "$work/stderr" || break
    done
    ((limit <= 64)) || problem "$type: no run finished with 64 descriptors"
done

# A full and a read-only temporary folder, as mounted file systems in a
# mount namespace of the run's own; skipped where the machine allows none.
if unshare -m true 2>/dev/null; then
    for type in "${types[@]}"; do
        make_reference "${inputs[*]}" "$work/reference"
        for options in size=4k ro; do
            scene=replace
            set_up "$type" "$scene"
            run_cli unshare -m sh -c 'mount -t tmpfs -o "$1" tmpfs "$2" && shift 2 && exec "$@"' \
                mount "$options" "$work/tmp"
            runs=$((runs + 1))
            check_run 0 "$type: temporary folder mounted $options"
        done
    done
else
    echo "Fault table: no mount namespace here, so no full or read-only temporary folder"
fi

# Random failures of the POSIX calls, the same on every run of the table.
if command -v fiu-run >/dev/null; then
    for type in "${types[@]}"; do
        make_reference "${inputs[*]}" "$work/reference"
        for ((seed = 1; seed <= ${FAULT_SOAK_RUNS:-40}; seed++)); do
            scene=replace
            set_up "$type" "$scene"
            run_cli env FIU_PRNG_SEED="$seed" fiu-run -x -f "" \
                -c "enable_random name=posix/io/*,probability=0.02"
            runs=$((runs + 1)) soaked=$((soaked + 1))
            check_run 0 "$type: random failures, seed $seed"
        done
    done
else
    echo "faulttable: fiu-run is not installed" >&2
    exit 1
fi

echo "Fault table: $runs runs, $failed operations failed, $kills kills, $limits descriptor limits, $soaked random-failure runs, $checked files checked, $lost lost, $problems problems."
[[ $problems == 0 ]]
