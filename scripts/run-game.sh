#!/usr/bin/env bash
# Builds Dyehouse and starts the game; any arguments go to the game (see `dyehouse --help`).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" --target dyehouse
exec "${DYEHOUSE_BUILD_DIR:-$root/build}/dyehouse" "$@"
