#!/usr/bin/env bash
# Times opening a drawing in a fresh process: builds the Release programs in
# build-bench/, writes the generated plan of the size (16 unless --size N) as
# a drawing once, then runs kv_open_drawing on it several times (10 unless
# --runs N) and reports each whole-process time and the minimum, in ms.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-env.sh"

size=16
runs=10
while [ $# -gt 0 ]; do
    case "$1" in
    --size) size="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "usage: scripts/bench-open.sh [--size N] [--runs N]" >&2; exit 2 ;;
    esac
done

"$repo_root/scripts/setup-deps.sh"
build="$repo_root/build-bench"
cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_SANITIZE=OFF -DKV_BUILD_TESTS=OFF \
    -DKV_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs" --target kv_open_drawing kv_write_plans

drawings="$build/bench-open"
drawing="$drawings/size$size.ZCG"
mkdir -p "$drawings"
if [ ! -f "$drawing" ]; then
    echo "writing the generated plan of size $size (a one-time wait)..."
    "$build/tests/support/plangen/kv_write_plans" --size "$size" "$drawings" "size$size.ZCG"
fi

# The first run makes the registry file and user folder a user has after the
# first start, and brings the program and the drawing into the page cache.
home="$drawings/home"
mkdir -p "$home"
"$build/bench/kv_open_drawing" "$drawing" "$home"
best=""
for ((run = 1; run <= runs; ++run)); do
    # Bash's own clock: starting a date process would be timed too.
    start=${EPOCHREALTIME/./}
    "$build/bench/kv_open_drawing" "$drawing" "$home"
    elapsed=$((${EPOCHREALTIME/./} - start))
    printf 'run %2d: %d.%03d ms\n' "$run" $((elapsed / 1000)) $((elapsed % 1000))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then
        best=$elapsed
    fi
done
printf 'open size %d in a fresh process: minimum %d.%03d ms of %d runs\n' "$size" $((best / 1000)) \
    $((best % 1000)) "$runs"
