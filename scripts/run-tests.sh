#!/usr/bin/env bash
# Builds everything and runs the test suite headless (offscreen video, dummy audio).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd "${DYEHOUSE_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)"
