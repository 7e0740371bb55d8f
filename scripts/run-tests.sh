#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the test suite headless (offscreen video, dummy
# audio); then builds the suite again with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan (or $DYEHOUSE_ASAN_BUILD_DIR) and runs it there. DYEHOUSE_WERROR=OFF lets warnings pass,
# DYEHOUSE_SANITIZE=OFF skips the sanitizer pass.
#
# Cores: the tests get the cores this script may run on (`taskset -c 0,1 bash scripts/run-tests.sh`
# gives it two); $CTEST_PARALLEL_LEVEL tests run at once (one per core) and $CMAKE_BUILD_PARALLEL_LEVEL
# compilers (one per core). Each test draws with llvmpipe, which starts $LP_NUM_THREADS threads of its
# own (a thread per core of the machine when unset): unless set, it is the cores divided among the
# parallel tests, so that they never ask for more threads than there are cores. A failing test fails
# the run; nothing is ever run a second time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
werror="-DDYEHOUSE_WERROR=${DYEHOUSE_WERROR:-ON}"
cores="$(nproc)"  # the cores this process may use (taskset, cgroups), not the machine's
jobs="${CTEST_PARALLEL_LEVEL:-$cores}"
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$cores}"
export LP_NUM_THREADS="${LP_NUM_THREADS:-$(( cores / jobs > 0 ? cores / jobs : 1 ))}"
echo "run-tests: $cores cores, $jobs tests at a time, $LP_NUM_THREADS llvmpipe threads each"
run_suite() {  # run_suite BUILD_DIR
    (cd "$1" && ctest --output-on-failure --parallel "$jobs")
}

build="${DYEHOUSE_BUILD_DIR:-$root/build}"
DYEHOUSE_BUILD_DIR="$build" DYEHOUSE_CMAKE_ARGS="$werror" bash "$root/scripts/build.sh"
run_suite "$build"

if [ "${DYEHOUSE_SANITIZE:-ON}" != OFF ]; then
    # Only what the suite runs (no benchmarks, no tools it does not start), at -O1 with assertions on.
    asan="${DYEHOUSE_ASAN_BUILD_DIR:-$root/build-asan}"
    DYEHOUSE_BUILD_DIR="$asan" DYEHOUSE_BUILD_TYPE=Debug \
        DYEHOUSE_CMAKE_ARGS="$werror -DDYEHOUSE_SANITIZE=ON -DDYEHOUSE_BUILD_BENCH=OFF" \
        bash "$root/scripts/build.sh" --target dh_tests
    run_suite "$asan"
fi
