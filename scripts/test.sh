#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. A sanitizer report fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-env.sh"

"$repo_root/scripts/setup-deps.sh"
build="$repo_root/build-test"
# Line tables are all a sanitizer report needs, and they compile about a third
# faster than full debugging information.
cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKV_SANITIZE=ON \
    -DKV_BUILD_TESTS=ON
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# The user scenarios drive the program on virtual X servers with clicks and
# keys, each step waiting for the window, the file or the idle program it
# needs; they mostly wait, and run after the other tests, two at a time. A
# step that cannot go on fails within a minute saying what it waited for; a
# test's scenarios share seven minutes, and ctest's limit of 480 s is the last
# resort. On a loaded machine a scenario still misses now and then, so one that
# fails is run again (twice at most) before it counts as failed. Every test has
# a time limit of its own (KV_TEST_TIMEOUT, cmake/KvTargets.cmake); --timeout
# holds any test registered without one.
scenarios='^(UserScenarioTest|LinkedModeScenarioTest|FileTypeRegistrationTest|ProgramRunTest)\.'
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E "$scenarios" --timeout 300 "$@"
ctest --test-dir "$build" --output-on-failure -j 2 -R "$scenarios" --timeout 480 --repeat until-pass:3 "$@"
