#!/bin/sh
# Paints the README's pictures of each tie (docs/dye-<tie>.png, the shirt opened and washed, and
# docs/dye-<tie>-folded.png, folded and banded as the dye went on) with the dyehouse-dye tool, each on the
# tee folded fully, poured as a tie-dyer would: each stripe's section of the strip filled with one colour,
# three colours in wedges round the spiral's disc, a colour to each stretch of the bullseye's cone between
# its bands, splashes all over the crumple, a colour to each stretch of the heart's gathered bundle, three
# wedges round each of the sunburst's rosettes, a colour to each corner of the itajime's clamped triangle.
#   scripts/dye-pictures.sh [BUILD_DIR]
set -eu
build=${1:-build}
dye="$build/dyehouse-dye"
out=${OUT:-docs}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
# The workshop's six dyes, by number.
colour() { echo "e8336f f2682a f2b51c 23a86b 2f7de1 8a3fd1" | cut -d' ' -f$(($1 % 6 + 1)); }
paint() {  # tie, then the pours
  tie=$1; shift
  $dye --outfit tee --tie "$tie" "$@" --frames ${FRAMES:-90} --out "${TMPDIR:-/tmp}/dye-$tie-texture.png" \
    --folded "$out/dye-$tie-folded.png" --unfolded "$out/dye-$tie.png" 2>&1 | grep -v 'misses the shirt' || true
}

# Stripes: five sections between the four bands, each filled along its length.
pours=""
for s in 0 1 2 3 4; do
  for y in $(awk -v s="$s" 'BEGIN { for (k = 0; k < 3; k++) printf "%.3f ", (s + 0.2 + 0.3 * k) / 5 }'); do
    for x in 0.15 0.3 0.45 0.6 0.75 0.9; do pours="$pours --pour $x,$y,$(colour $((s * 2)))"; done
  done
done
paint stripes $pours

# Spiral: pink, yellow and blue wedges, each a third of the disc, ring by ring from the rim in.
pours=""
for r in 0.49 0.42 0.35 0.27 0.19 0.11; do
  for a in $(seq 0 10 350); do
    xy=$(awk -v a="$a" -v r="$r" 'BEGIN { t = a * 3.14159265 / 180; printf "%.3f,%.3f", 0.5 + r * cos(t), 0.5 + r * sin(t) }')
    pours="$pours --pour $xy,$(colour $((a / 120 * 2)))"
  done
done
paint spiral $pours

# Bullseye: the cone lies along the shirt's height; one colour to each stretch of it.
pours=""; i=0
for y in $(seq 0.03 0.05 0.98); do
  for x in 0.3 0.4 0.5 0.6 0.7 0.8; do pours="$pours --pour $x,$y,$(colour $((i / 4)))"; done; i=$((i + 1))
done
paint bullseye $pours

# Crumple: splashes of three colours all over.
pours=""; i=0
for y in $(seq 0.1 0.12 0.9); do
  for x in 0.1 0.3 0.5 0.7 0.9; do pours="$pours --pour $x,$y,$(colour $((i * 7 % 3 * 2)))"; i=$((i + 1)); done
done
paint crumple $pours

# Chevron: the slanted strip, a colour to each of five stretches along it.
pours=""
for y in $(seq 0.03 0.06 0.99); do
  for x in $(seq 0.03 0.06 0.99); do
    s=$(awk -v x="$x" -v y="$y" 'BEGIN { s = (0.57 * x + 0.82 * y) / 1.39; k = int(s * 5); if (k > 4) k = 4; print k }')
    pours="$pours --pour $x,$y,$(colour $((s * 2 % 6 + s / 3)))"
  done
done
paint chevron $pours

# Heart: the gathered bundle lies across the table, the heart's middle at its right end; a colour to each
# stretch of it from the middle out.
pours=""
for c in $(seq 0 19); do
  x=$(awk -v c="$c" 'BEGIN { printf "%.3f", 0.025 + 0.05 * c }')
  for y in $(seq 0.05 0.1 0.95); do pours="$pours --pour $x,$y,$(colour $((4 - c / 4)))"; done
done
paint heart $pours

# Sunburst: pink, yellow and blue wedges round each of the tee's five pinches (their places on the
# texture, taken to the shirt's box seen from above, which the flat cloth round them still spans).
pours=""
for pinch in 0.385,0.650 0.611,0.631 0.504,0.469 0.391,0.287 0.613,0.270; do
  for r in 0.012 0.024 0.036; do
    for a in $(seq 0 20 340); do
      xy=$(awk -v p="$pinch" -v a="$a" -v r="$r" 'BEGIN { split(p, q, ","); t = a * 3.14159265 / 180;
        printf "%.3f,%.3f", (q[1] + r * cos(t) - 0.015) / 0.97, (q[2] + r * sin(t) - 0.13) / 0.74 }')
      pours="$pours --pour $xy,$(colour $((a / 120 * 2)))"
    done
  done
done
paint sunburst $pours

# Itajime: the clamped triangle seen from above, pink, yellow and blue each poured on a third of it round
# its middle, so each corner takes one colour.
pours=""
for y in $(seq 0.036 0.071 0.97); do
  for x in $(seq 0.036 0.071 0.97); do
    pours="$pours --pour $x,$y,$(colour $(awk -v x="$x" -v y="$y" 'BEGIN { a = atan2(y - 0.5, x - 0.5) + 3.14159265;
      k = int(a / (2 * 3.14159265 / 3)); if (k > 2) k = 2; print k * 2 }'))"
  done
done
paint itajime $pours
