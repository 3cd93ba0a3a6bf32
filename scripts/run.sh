#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the program and starts it.
# Arguments are passed on to the program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-env.sh"

"$repo_root/scripts/setup-deps.sh"
cmake -S "$repo_root" -B "$repo_root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_TESTS=OFF
cmake --build "$repo_root/build" -j "$jobs" --target kalvento3

program="$repo_root/build/src/program/kalvento3"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
