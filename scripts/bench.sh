#!/usr/bin/env bash
# Builds the benchmarks in a Release build (build-bench/) and runs them on
# generated plans of sizes 1, 4 and 16. Arguments go to the benchmark program,
# e.g. --benchmark_filter=Redraw.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-env.sh"

"$repo_root/scripts/setup-deps.sh"
build="$repo_root/build-bench"
cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_SANITIZE=OFF -DKV_BUILD_TESTS=OFF \
    -DKV_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs" --target kv_bench

export QT_QPA_PLATFORM=offscreen
exec "$build/bench/kv_bench" "$@"
