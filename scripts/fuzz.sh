#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang, libFuzzer and the sanitizers in
# build-fuzz/, runs each target over its seeds and regression inputs, then
# fuzzes each for a while. Any finding (crash, sanitizer report, leak, timeout,
# memory limit) fails the run; its input is kept under build-fuzz/fuzz-findings/.
#
#   scripts/fuzz.sh                       every target, 20 seconds each
#   scripts/fuzz.sh --seconds 60 [name…]  that long each
#   scripts/fuzz.sh --minutes 30 [name…]  a long campaign
#   scripts/fuzz.sh --jobs 2              build jobs and targets fuzzed at once
#                                         (default: cores); fewer targets than
#                                         jobs run several workers each
#
# The corpus each target grows is kept in build-fuzz/fuzz-corpus/<name>, so a
# later run goes on from where the last one stopped.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-env.sh"

seconds=20
parallel="$jobs"
selected=()
while [ $# -gt 0 ]; do
    case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --minutes) seconds=$(($2 * 60)); shift 2 ;;
    --jobs) parallel="$2"; shift 2 ;;
    -h | --help) sed -n '2,16p' "${BASH_SOURCE[0]}"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) selected+=("$1"); shift ;;
    esac
done

"$repo_root/scripts/setup-deps.sh"
build="$repo_root/build-fuzz"
# -O1 keeps the targets fast; line tables keep the stacks of findings readable
# and cost far less to build than full debug information.
configure() {
    CC=clang CXX=clang++ cmake -S "$repo_root" -B "$1" -G Ninja -DKV_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" "${@:2}" >/dev/null
}
configure "$build"
cmake --build "$build" -j "$parallel" --target kv_fuzz

if [ ${#selected[@]} -eq 0 ]; then
    mapfile -t selected <"$build/fuzz/targets.txt"
fi

# An edit sequence goes through the whole program: with AddressSanitizer's
# checks of every memory access and the dynamic type checks of every call it
# ran three to four times as long as with the other undefined-behaviour
# checks alone. The edit-sequence target is fuzzed in a build of its own with
# those, and every input that fuzzing keeps, as it reaches something new, is
# then run again in the build with every sanitizer (fast_findings_replayed).
# That build also leaves out the hooks on every comparison and indirect call:
# they only feed libFuzzer's value profile, which is off, and the dictionary
# of compared values, which a sequence's steps, read a byte at a time, hardly
# use. They took half of what was left of the time; without them the target
# reached more coverage in the same minutes.
fast_build="$repo_root/build-fuzz-fast"
if printf '%s\n' "${selected[@]}" | grep -qx edit_sequence; then
    configure "$fast_build" -DKV_FUZZ_SANITIZERS=undefined -DKV_FUZZ_NO_SANITIZE=vptr \
        -DKV_FUZZ_NO_COVERAGE=trace-cmp,indirect-calls
    cmake --build "$fast_build" -j "$parallel" --target fuzz_edit_sequence
fi
fuzzed_program() {
    if [ "$1" = edit_sequence ]; then
        echo "$fast_build/fuzz/fuzz_$1"
    else
        echo "$build/fuzz/fuzz_$1"
    fi
}

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
logs="$build/fuzz-logs"
mkdir -p "$logs"

# The limits of every run: a finding is an input that crashes, leaks, takes
# more than 10 seconds or more than 2 GB.
limits=(-rss_limit_mb=2048 -timeout=10)

# A background picture of any size must never be one allocation of more than
# 200 MB: the pixel limit keeps every buffer of an accepted picture below it.
# Nor may a cabinet, whatever sizes it announces: what it unpacks is held to
# 64 MiB before anything is unpacked.
extra_limits() {
    case "$1" in
    picture_* | cabinet | drawing_zch) echo "-malloc_limit_mb=200" ;;
    # Long enough for every step a sequence may hold (48 steps of at most 9
    # bytes). The application keeps what it loaded between sequences, so
    # libFuzzer would run every sequence twice to look for a leak: memory
    # that grows is caught by the memory limit instead.
    # A sequence runs through most of the program and reaches some 100,000
    # coverage features; the entropic schedule weighs the rarity of each of
    # them after every run, which took half of the target's time. The plain
    # schedule still keeps every input that reaches a new feature.
    edit_sequence) echo "-max_len=440 -detect_leaks=0 -entropic=0" ;;
    esac
}

# A sequence of edits takes a good part of a second: a short run (CI's) goes
# on for the edit-sequence target until it has run this many, within a bound.
min_edit_sequences=1000
max_edit_sequence_seconds=1500

run_length() {
    if [ "$1" = edit_sequence ] && [ "$seconds" -lt 300 ]; then
        echo "-runs=$min_edit_sequences -max_total_time=$max_edit_sequence_seconds"
    else
        echo "-max_total_time=$seconds"
    fi
}

# AddressSanitizer holds freed blocks back to catch a use after free, up to
# 256 MB counted in the bytes asked for, not in what the blocks take. A fast
# target runs millions of times and shifts between block sizes as its corpus
# grows, so that over an hour its process would pass the memory limit without a
# finding. The hand-over runs free a few kilobytes each: 32 MB still holds the
# blocks of thousands of runs.
# An edit sequence frees tens of megabytes: with the whole 256 MB held back,
# every block it asks for is a fresh page the kernel must map and clear, which
# took half of its time. 16 MB still holds what the last steps freed.
# Its sequences allocate millions of small blocks, and recording the 30 calls
# under each allocation cost a sixth of the time: the 5 innermost still show
# where a block came from, and the input replays with the whole stack.
asan_options_of() {
    case "$1" in
    hand_over) echo "$ASAN_OPTIONS:quarantine_size_mb=32" ;;
    edit_sequence) echo "$ASAN_OPTIONS:quarantine_size_mb=16:malloc_context_size=5" ;;
    *) echo "$ASAN_OPTIONS" ;;
    esac
}

inputs_of() {
    local name="$1"
    for folder in "$repo_root/fuzz/seeds/$name" "$repo_root/fuzz/regressions/$name"; do
        [ -d "$folder" ] && find "$folder" -type f | sort
    done
}

# Every seed and regression input once; a finding fails at once.
replay() {
    local name="$1"
    local program="$build/fuzz/fuzz_$name"
    mapfile -t files < <(inputs_of "$name")
    [ ${#files[@]} -eq 0 ] && return 0
    # shellcheck disable=SC2046
    ASAN_OPTIONS="$(asan_options_of "$name")" \
        "$program" "${limits[@]}" $(extra_limits "$name") "${files[@]}" >"$logs/$name.replay.log" 2>&1
}

# Fewer targets than jobs: each target runs that many worker processes.
workers=1

fuzz_one() {
    local name="$1"
    local program
    program="$(fuzzed_program "$name")"
    local corpus="$build/fuzz-corpus/$name"
    local findings="$build/fuzz-findings/$name"
    mkdir -p "$corpus" "$findings"
    local folders=("$corpus")
    for folder in "$repo_root/fuzz/seeds/$name" "$repo_root/fuzz/regressions/$name"; do
        [ -d "$folder" ] && folders+=("$folder")
    done
    local several=()
    [ "$workers" -gt 1 ] && read -ra several <<<"$(several_workers "$name")"
    touch "$logs/$name.started"
    # Separate workers write their logs into the folder they start in; the
    # first process prints each one as its worker ends.
    local jobs="$logs/$name.jobs"
    rm -rf "$jobs" && mkdir -p "$jobs"
    # shellcheck disable=SC2046
    (cd "$jobs" && ASAN_OPTIONS="$(asan_options_of "$name")" \
        "$program" "${limits[@]}" $(extra_limits "$name") $(run_length "$name") "${several[@]}" -print_final_stats=1 \
        -artifact_prefix="$findings/" "${folders[@]}" >"$logs/$name.log" 2>&1) &&
        fast_findings_replayed "$name"
}

# Several workers on one target share its corpus. libFuzzer's fork mode starts
# each job afresh from a few inputs, so that nearly every run of an edit
# sequence is new to it and run once more when the job's inputs are merged:
# the edit-sequence target runs as separate fuzzing processes instead, each
# taking up what the others find.
several_workers() {
    if [ "$1" = edit_sequence ]; then
        echo "-jobs=$workers -workers=$workers"
    else
        echo "-fork=$workers"
    fi
}

# What fuzzing in the lighter build kept this time, run once in the build with
# every sanitizer.
fast_findings_replayed() {
    local name="$1"
    [ "$(fuzzed_program "$name")" = "$build/fuzz/fuzz_$name" ] && return 0
    mapfile -t files < <(find "$build/fuzz-corpus/$name" -type f -newer "$logs/$name.started" | sort)
    [ ${#files[@]} -eq 0 ] && return 0
    local log="$logs/$name.log"
    echo "Replaying the ${#files[@]} new inputs of $name with every sanitizer" >>"$log"
    # shellcheck disable=SC2046
    ASAN_OPTIONS="$(asan_options_of "$name")" \
        "$build/fuzz/fuzz_$name" "${limits[@]}" $(extra_limits "$name") "${files[@]}" >>"$log" 2>&1 && return 0
    # A replay writes no artifact: the input it stopped on is the finding.
    local failed
    failed=$(sed -n 's/^Running: //p' "$log" | tail -1)
    cp "$failed" "$build/fuzz-findings/$name/"
    echo "Test unit written to $build/fuzz-findings/$name/$(basename "$failed")" >>"$log"
    return 1
}

# "<name>: <executions> runs, cov <edges>, ft <features>, corpus <inputs>" from a log.
summary() {
    local name="$1" log="$logs/$1.log"
    local runs cov ft units
    # Separate workers each report their own.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | awk '{ sum += $1 } END { if (NR) print sum }')
    # Workers report their runs on lines "#<runs>: cov: …".
    [ -z "$runs" ] && runs=$(grep -oE '^#[0-9]+:' "$log" | tail -1 | tr -d '#:')
    cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
    units=$(find "$build/fuzz-corpus/$name" -type f | wc -l)
    printf '%-15s %10s runs  cov %6s  ft %6s  corpus %5s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$units"
}

run_target() {
    local name="$1"
    if ! replay "$name"; then
        echo "FINDING in $name on a seed or regression input; see $logs/$name.replay.log" >&2
        tail -40 "$logs/$name.replay.log" >&2
        return 1
    fi
    if ! fuzz_one "$name"; then
        echo "FINDING in $name; input kept in build-fuzz/fuzz-findings/$name/, log $logs/$name.log" >&2
        grep -E "^==[0-9]+==|SUMMARY|runtime error|Test unit written" "$logs/$name.log" | head -20 >&2
        return 1
    fi
    summary "$name"
}

if [ "${#selected[@]}" -lt "$parallel" ]; then
    workers=$((parallel / ${#selected[@]}))
fi
echo "Fuzzing ${#selected[@]} targets for ${seconds} s each, ${parallel} at once"
failed=0
running=0
for name in "${selected[@]}"; do
    if [ ! -x "$build/fuzz/fuzz_$name" ]; then
        echo "fuzz.sh: no target $name (see $build/fuzz/targets.txt)" >&2
        exit 2
    fi
    run_target "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done

if [ "$failed" -ne 0 ]; then
    echo "fuzz.sh: a target found a fault" >&2
    exit 1
fi
echo "fuzz.sh: no finding"
