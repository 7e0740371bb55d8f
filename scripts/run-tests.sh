#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the test suite headless (offscreen video, dummy
# audio); then builds the suite again with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan (or $DYEHOUSE_ASAN_BUILD_DIR) and runs it there. DYEHOUSE_WERROR=OFF lets warnings pass,
# DYEHOUSE_SANITIZE=OFF skips the sanitizer pass; $CTEST_PARALLEL_LEVEL limits the parallel tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
werror="-DDYEHOUSE_WERROR=${DYEHOUSE_WERROR:-ON}"
run_suite() {  # run_suite BUILD_DIR [CTEST ARGS...]
    local dir="$1"
    shift
    (cd "$dir" && ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@")
}

build="${DYEHOUSE_BUILD_DIR:-$root/build}"
DYEHOUSE_BUILD_DIR="$build" DYEHOUSE_CMAKE_ARGS="$werror" bash "$root/scripts/build.sh"
run_suite "$build"

if [ "${DYEHOUSE_SANITIZE:-ON}" != OFF ]; then
    # Only what the suite runs (no benchmarks), at -O1 with assertions on.
    asan="${DYEHOUSE_ASAN_BUILD_DIR:-$root/build-asan}"
    DYEHOUSE_BUILD_DIR="$asan" DYEHOUSE_BUILD_TYPE=Debug \
        DYEHOUSE_CMAKE_ARGS="$werror -DDYEHOUSE_SANITIZE=ON -DDYEHOUSE_BUILD_BENCH=OFF" \
        bash "$root/scripts/build.sh"
    # LeakSanitizer's tracer has been seen to crash once (signal 11 while stopping the GL driver's
    # threads) after every test of a program had passed; a program gets a second run for that, and a
    # fault that shows twice still fails. The normal pass above never repeats.
    run_suite "$asan" --repeat until-pass:2
fi
