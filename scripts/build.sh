#!/usr/bin/env bash
# Configures and builds Dyehouse into build/ (or $DYEHOUSE_BUILD_DIR). $DYEHOUSE_BUILD_TYPE picks the
# build type (RelWithDebInfo), $DYEHOUSE_CMAKE_ARGS adds configure options and $CMAKE_BUILD_PARALLEL_LEVEL
# limits the parallel jobs (all cores); any arguments go to `cmake --build` (for example --target dyehouse).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
build="${DYEHOUSE_BUILD_DIR:-$root/build}"
read -r -a extra <<<"${DYEHOUSE_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${DYEHOUSE_BUILD_TYPE:-RelWithDebInfo}" "${extra[@]}" >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@"
