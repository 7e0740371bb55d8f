#!/usr/bin/env bash
# Builds Dyehouse and starts the game; any arguments go to the game (see `dyehouse --help`).
# The game builds in a folder of its own, build-game/ (or $DYEHOUSE_BUILD_DIR), with a player's
# settings (a compiler's warning never stops it); the test suite's build/ has warnings as errors, and
# sharing one folder would rebuild everything each time one command follows the other.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export DYEHOUSE_BUILD_DIR="${DYEHOUSE_BUILD_DIR:-$root/build-game}"
bash "$root/scripts/build.sh" --target dyehouse
exec "$DYEHOUSE_BUILD_DIR/dyehouse" "$@"
