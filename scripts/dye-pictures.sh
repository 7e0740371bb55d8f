#!/bin/sh
# Paints the README's picture of each tie's pattern (docs/dye-<tie>.png) with the dyehouse-dye tool:
# rows of pours along the stripes' strip, wedges of colour round the spiral's coil, rings up the
# bullseye's cone and splashes all over the crumple, each on the tee folded fully.
#   scripts/dye-pictures.sh [BUILD_DIR]
set -eu
build=${1:-build}
dye="$build/dyehouse-dye"
out=docs
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
# The workshop's six dyes, by number.
colour() { echo "e8336f f2682a f2b51c 23a86b 2f7de1 8a3fd1" | cut -d' ' -f$(($1 % 6 + 1)); }

pours=""; i=0
for y in $(seq 0.04 0.06 0.97); do
  for x in 0.2 0.5 0.8; do pours="$pours --pour $x,$y,$(colour $((i / 3)))"; done; i=$((i + 1))
done
$dye --outfit tee --tie stripes $pours --frames 90 --out "${TMPDIR:-/tmp}/dye-stripes-texture.png" --unfolded "$out/dye-stripes.png"

pours=""
for a in $(seq 0 15 345); do
  for r in 0.12 0.25 0.38; do
    xy=$(awk -v a="$a" -v r="$r" 'BEGIN { t = a * 3.14159265 / 180; printf "%.3f,%.3f", 0.5 + r * cos(t), 0.5 + r * sin(t) }')
    pours="$pours --pour $xy,$(colour $((a / 60)))"
  done
done
$dye --outfit tee --tie spiral $pours --frames 90 --out "${TMPDIR:-/tmp}/dye-spiral-texture.png" --unfolded "$out/dye-spiral.png"

pours=""; i=0
for y in $(seq 0.03 0.05 0.98); do
  for x in 0.35 0.5 0.65 0.8; do pours="$pours --pour $x,$y,$(colour $((i / 3)))"; done; i=$((i + 1))
done
$dye --outfit tee --tie bullseye $pours --frames 90 --out "${TMPDIR:-/tmp}/dye-bullseye-texture.png" --unfolded "$out/dye-bullseye.png"

pours=""; i=0
for y in $(seq 0.1 0.12 0.9); do
  for x in 0.1 0.3 0.5 0.7 0.9; do pours="$pours --pour $x,$y,$(colour $((i * 7 % 3 * 2)))"; i=$((i + 1)); done
done
$dye --outfit tee --tie crumple $pours --frames 90 --out "${TMPDIR:-/tmp}/dye-crumple-texture.png" --unfolded "$out/dye-crumple.png"
