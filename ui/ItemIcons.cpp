/*
 * Draws item icons from signed distance functions: each shape returns how far a point lies from
 * its edge, negative inside, in a unit square with y up. Shapes are joined with std::min,
 * intersected with std::max and carved with Cut. Shapes() maps sprite names to these functions,
 * and Get scales the chosen one to pixels and hands it to UiSprites::FromDistance under a key.
 */
#include "ui/ItemIcons.h"

#include "platform/render/Sprite.h"
#include "platform/ui/UiSprites.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {
using Shape = std::function<float(float, float)>;  // signed distance in icon units (0..1, y up)

// Negative inside, 0 on the edge: the centre of a circle of radius 0.4 gives -0.4.
float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
using UiSprites::Box;
using UiSprites::Capsule;
// The width w counts to each side of the radius: Band, with 0.3 and 0.07, covers radii 0.23 to
// 0.37.
float Ring(float x, float y, float cx, float cy, float r, float w) {
    return std::abs(Circle(x, y, cx, cy, r)) - w;
}
// Keeps a where b is not: negating b swaps its inside and outside, and the maximum is negative
// only where both terms are.
float Cut(float a, float b) {
    return std::max(a, -b);
}

// Shirt bodies: a torso with a scooped neck and, per outfit, its sleeves.
float Torso(float x, float y, float shoulder) {
    // Box takes a centre and half sizes, so this body runs from y 0.10 to 0.76.
    const float body = Box(x, y, 0.5f, 0.43f, 0.2f, 0.33f, 0.05f);
    const float shoulders = Box(x, y, 0.5f, 0.7f, shoulder, 0.07f, 0.05f);
    // The neck is carved after the join, so it cuts both parts. Its circle reaches down to y 0.72,
    // which is 0.05 below the top of the shoulders at 0.77.
    return Cut(std::min(body, shoulders), Circle(x, y, 0.5f, 0.82f, 0.1f));
}
float Tee(float x, float y) {
    const float sleeves = std::min(Capsule(x, y, 0.3f, 0.7f, 0.13f, 0.56f, 0.08f),
                                   Capsule(x, y, 0.7f, 0.7f, 0.87f, 0.56f, 0.08f));
    return std::min(Torso(x, y, 0.26f), sleeves);
}
float Tank(float x, float y) {
    const float body = Box(x, y, 0.5f, 0.41f, 0.21f, 0.31f, 0.06f);
    const float straps = std::min(Box(x, y, 0.37f, 0.76f, 0.05f, 0.1f, 0.03f), Box(x, y, 0.63f, 0.76f, 0.05f, 0.1f, 0.03f));
    // The arm holes are joined first and cut last, so they bite into the straps as well as the
    // body.
    const float holes = std::min(Circle(x, y, 0.24f, 0.7f, 0.1f), Circle(x, y, 0.76f, 0.7f, 0.1f));
    return Cut(Cut(std::min(body, straps), Circle(x, y, 0.5f, 0.76f, 0.1f)), holes);
}
float LongSleeve(float x, float y) {
    const float sleeves = std::min(Capsule(x, y, 0.3f, 0.72f, 0.12f, 0.22f, 0.07f),
                                   Capsule(x, y, 0.7f, 0.72f, 0.88f, 0.22f, 0.07f));
    return std::min(Torso(x, y, 0.22f), sleeves);
}

float Crop(float x, float y) {
    // Same shoulders as the tee, but the body stops at y 0.35 instead of 0.10.
    const float body = Box(x, y, 0.5f, 0.55f, 0.2f, 0.2f, 0.05f);
    const float shoulders = Box(x, y, 0.5f, 0.7f, 0.26f, 0.07f, 0.05f);
    const float sleeves = std::min(Capsule(x, y, 0.3f, 0.7f, 0.13f, 0.58f, 0.08f),
                                   Capsule(x, y, 0.7f, 0.7f, 0.87f, 0.58f, 0.08f));
    return Cut(std::min({body, shoulders, sleeves}), Circle(x, y, 0.5f, 0.82f, 0.1f));
}
float Hoodie(float x, float y) {
    // Joined after LongSleeve has scooped its neck, so the hood fills that scoop again except for
    // its own opening.
    const float hood = Cut(Circle(x, y, 0.5f, 0.8f, 0.15f), Circle(x, y, 0.5f, 0.76f, 0.08f));
    const float pocket = Box(x, y, 0.5f, 0.28f, 0.12f, 0.05f, 0.02f);
    return Cut(std::min({LongSleeve(x, y), hood}), pocket);
}
float Dress(float x, float y) {
    // A bodice on straps and a skirt widening to the hem.
    const float bodice = Box(x, y, 0.5f, 0.6f, 0.15f, 0.14f, 0.04f);
    // Half the skirt's width at height y: 0.15 at the waist (y 0.5), equal to the bodice's half
    // width so that the sides meet, and 0.37 at the hem (y 0.1).
    const float w = 0.15f + (0.5f - y) * 0.55f;
    const float skirt = std::max(std::abs(x - 0.5f) - w, std::abs(y - 0.3f) - 0.2f);
    const float straps = std::min(Box(x, y, 0.41f, 0.8f, 0.03f, 0.08f, 0.02f), Box(x, y, 0.59f, 0.8f, 0.03f, 0.08f, 0.02f));
    return Cut(std::min({bodice, skirt, straps}), Circle(x, y, 0.5f, 0.76f, 0.07f));
}

// Tie patterns, each inside a disc.
float Spiral(float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f, r = std::hypot(dx, dy);
    const float a = std::atan2(dy, dx);
    // An Archimedean spiral r = b·θ: the distance to the nearest turn.
    const float b = 0.075f / kPi, turn = 2 * kPi * b;
    // Counts turns outward, with a whole number on the line itself. Turns lie 0.15 apart. Where
    // atan2 jumps from pi to -pi, t changes by exactly 1, which the rounding below absorbs, so no
    // seam shows.
    float t = (r - b * (a + kPi)) / turn;
    const float nearest = std::abs(t - std::round(t)) * turn;
    const float stroke = nearest - 0.035f;
    return std::max(stroke, r - 0.44f);
}
float Stripes(float x, float y) {
    const float wave = y - 0.5f + 0.04f * std::sin(x * 2 * kPi * 1.5f);
    // Repeats every 0.18, with band and gap 0.09 each. Adding 10 keeps the operand positive, since
    // fmod keeps the sign of its input. It is not a multiple of 0.18 (the remainder is 0.1), so
    // changing it also moves the bands.
    const float bands = std::abs(std::fmod(wave + 10.0f + 0.09f, 0.18f) - 0.09f) - 0.045f;
    return std::max(bands, Circle(x, y, 0.5f, 0.5f, 0.42f));
}
float Bullseye(float x, float y) {
    return std::min({Circle(x, y, 0.5f, 0.5f, 0.08f), Ring(x, y, 0.5f, 0.5f, 0.22f, 0.045f),
                     Ring(x, y, 0.5f, 0.5f, 0.37f, 0.045f)});
}
float Crumple(float x, float y) {
    const float cloud = std::min({Circle(x, y, 0.36f, 0.56f, 0.17f), Circle(x, y, 0.6f, 0.62f, 0.17f),
                                  Circle(x, y, 0.64f, 0.38f, 0.16f), Circle(x, y, 0.4f, 0.35f, 0.15f)});
    const float creases = std::min({Capsule(x, y, 0.3f, 0.5f, 0.5f, 0.52f, 0.018f),
                                    Capsule(x, y, 0.5f, 0.52f, 0.62f, 0.68f, 0.018f),
                                    Capsule(x, y, 0.5f, 0.52f, 0.58f, 0.34f, 0.018f)});
    // The creases are carved out of the joined circles, so they show as thin gaps, not as lines
    // drawn on top.
    return Cut(cloud, creases);
}
float Chevron(float x, float y) {
    // Three V stripes pointing down, inside a circle.
    const float v = y - 0.5f - 0.7f * std::abs(x - 0.5f) + 0.1f;
    // The same repeat as in Stripes. The bands are 0.09 high measured vertically, but as v climbs
    // about 1.22 per unit across the slope they are only about 0.074 thick.
    const float bands = std::abs(std::fmod(v + 10.0f + 0.09f, 0.18f) - 0.09f) - 0.045f;
    return std::max(bands, Circle(x, y, 0.5f, 0.5f, 0.42f));
}
float HeartShape(float x, float y, float cx, float cy, float size) {
    // A square stood on its corner with a round lobe on each of its upper sides.
    const float u = (x - cx) / size, v = (y - cy) / size;
    const float k = std::sqrt(0.5f);
    // Turns the point by 45 degrees so that an upright box of half side 0.5 serves as the tilted
    // square. The midpoints of its upper sides lie at (±0.354, 0.354), where the lobes are
    // centred, and the result is multiplied by size to be a distance in icon units again.
    const float square = Box((u + v) * k, (v - u) * k, 0, 0, 0.5f, 0.5f);
    return std::min({square, Circle(u, v, 0.354f, 0.354f, 0.5f), Circle(u, v, -0.354f, 0.354f, 0.5f)}) * size;
}
float Heart(float x, float y) {
    // A heart inside a heart ring, as the nested bands leave them.
    const float outer = HeartShape(x, y, 0.5f, 0.47f, 0.5f);
    // The absolute value turns the filled outer heart into an outline 0.07 wide; the inner heart
    // stays solid.
    return std::min(std::abs(outer) - 0.035f, HeartShape(x, y, 0.5f, 0.49f, 0.22f));
}
float Sunburst(float x, float y) {
    // Small bursts scattered as on a die, each a dot with a ring round it.
    const float spots[5][2] = {{0.28f, 0.72f}, {0.72f, 0.72f}, {0.5f, 0.5f}, {0.28f, 0.28f}, {0.72f, 0.28f}};
    float d = 1e9f;
    for (const auto& s : spots)
        d = std::min({d, Circle(x, y, s[0], s[1], 0.045f), Ring(x, y, s[0], s[1], 0.11f, 0.025f)});
    return d;
}float Itajime(float x, float y) {
    // A triangle cut into four by its mid lines: the folded triangle's grid.
    const float r = 0.64f, cx = 0.5f, cy = 0.42f;
    const float s3 = std::sqrt(3.0f) * 0.5f;
    auto side = [&](float nx, float ny, float off) { return (x - cx) * nx + (y - cy) * ny - off; };
    // The largest of the three side distances is negative only inside all three. Each side lies r
    // / 2 = 0.32 from the centre, which puts the base at y 0.10.
    const float tri = std::max({side(0, -1, r * 0.5f), side(s3, 0.5f, r * 0.5f), side(-s3, 0.5f, r * 0.5f)});
    const float lines = std::min({std::abs(side(0, 1, r * 0.25f)), std::abs(side(s3, -0.5f, r * 0.25f)),
                                  std::abs(side(-s3, -0.5f, r * 0.25f))}) - 0.025f;
    return Cut(tri, lines);
}

float Drop(float x, float y) {
    // A round belly and a point above it, joined where the point's sides meet the circle.
    const float cy = 0.38f, r = 0.26f, tipY = 0.9f, k = 0.52f;
    // Half the cone's width grows by 0.52 per unit below the tip: 0 at y 0.9 and about 0.27 at the
    // belly's centre line, close to the radius of 0.26, where the cone is cut off.
    const float cone = std::max({std::abs(x - 0.5f) - (tipY - y) * k, y - tipY, cy - y});
    return std::min(Circle(x, y, 0.5f, cy, r), cone);
}

float Basin(float x, float y) {
    // A tub wider at the top, with a rim and a water line cut in.
    const float w = 0.3f + (y - 0.2f) * 0.18f;
    const float tub = std::max(std::abs(x - 0.5f) - w, std::abs(y - 0.43f) - 0.23f);
    const float rim = Box(x, y, 0.5f, 0.68f, 0.42f, 0.045f, 0.04f);
    const float water = Box(x, y, 0.5f, 0.55f, 0.3f, 0.018f);
    return Cut(std::min(tub, rim), water);
}
float Band(float x, float y) {
    return Ring(x, y, 0.5f, 0.5f, 0.3f, 0.07f);
}

float BottleShape(float x, float y, float hw, float top, float nozzle) {
    // The parts stack upward from a fixed foot at y 0.12. With top 0.62 and nozzle 0.12 the body
    // ends at 0.62, the neck runs from 0.61 to 0.71, overlapping it slightly, and the tip narrows
    // to nothing at 0.83.
    const float body = Box(x, y, 0.5f, (0.12f + top) / 2, hw, (top - 0.12f) / 2, hw * 0.45f);
    const float neck = Box(x, y, 0.5f, top + 0.04f, hw * 0.45f, 0.05f, 0.02f);
    const float tip = std::max(std::abs(x - 0.5f) - (top + 0.09f + nozzle - y) * 0.35f, std::abs(y - (top + 0.09f + nozzle / 2)) - nozzle / 2);
    return std::min({body, neck, tip});
}
float Star(float x, float y, float cx, float cy, float r) {
    const float a = std::atan2(y - cy, x - cx), d = std::hypot(x - cx, y - cy);
    // Folds the angle into one of five equal sectors, measured from its middle; the added 2.5 pi
    // keeps fmod's input positive. k runs from cos 36° (about 0.81) in the middle to 1 at the
    // sector's edges.
    const float k = std::cos(kPi / 5) / std::cos(std::fmod(a + kPi * 2.5f, 2 * kPi / 5) - kPi / 5);
    // Maps k to the outline's radius, from 0.55 r in the valleys to r at the points: 0.066 to 0.12
    // for the star on the bottle. The result is measured along the radius, so it only approximates
    // the true distance.
    return d - r * (0.55f + 0.45f * (k - std::cos(kPi / 5)) / (1 - std::cos(kPi / 5)));
}

const std::map<std::string, Shape>& Shapes() {
    // Built on the first call and kept. Knows and Get both look names up here, so one entry is
    // enough to add an icon.
    static const std::map<std::string, Shape> shapes = {
        {"outfit_tee", Tee},
        {"outfit_tank", Tank},
        {"outfit_longsleeve", LongSleeve},
        {"outfit_crop", Crop},
        {"outfit_hoodie", Hoodie},
        {"outfit_dress", Dress},
        {"tie_spiral", Spiral},
        {"tie_stripes", Stripes},
        {"tie_bullseye", Bullseye},
        {"tie_crumple", Crumple},
        {"tie_chevron", Chevron},
        {"tie_heart", Heart},
        {"tie_sunburst", Sunburst},
        {"tie_itajime", Itajime},
        {"dye_drop", Drop},
        {"basin_tin", Basin},
        {"basin_wood", [](float x, float y) { return Cut(Basin(x, y), Box(x, y, 0.5f, 0.42f, 0.012f, 0.16f)); }},
        {"basin_marble", [](float x, float y) { return Cut(Basin(x, y), Capsule(x, y, 0.32f, 0.32f, 0.5f, 0.46f, 0.012f)); }},
        {"band_loop", Band},
        {"bottle_classic", [](float x, float y) { return BottleShape(x, y, 0.17f, 0.62f, 0.12f); }},
        {"bottle_squeeze", [](float x, float y) { return BottleShape(x, y, 0.21f, 0.55f, 0.16f); }},
        {"bottle_tall", [](float x, float y) { return BottleShape(x, y, 0.12f, 0.7f, 0.1f); }},
        {"bottle_star", [](float x, float y) {
             return Cut(BottleShape(x, y, 0.19f, 0.6f, 0.12f), Star(x, y, 0.5f, 0.37f, 0.12f));
         }},
    };
    return shapes;
}
}  // namespace

bool ItemIcons::Knows(const std::string& spriteName) {
    return Shapes().count(spriteName) > 0;
}

std::shared_ptr<Sprite> ItemIcons::Get(const std::string& spriteName, int size) {
    // The floor also keeps a zero or negative size from reaching the divisions by s below.
    size = std::max(16, size);
    // Pixels per icon unit: at 128, pixel 64 is asked as 0.5, and a distance of 0.1 comes back as
    // 12.8 pixels.
    const float s = static_cast<float>(size);
    auto it = Shapes().find(spriteName);
    const Shape shape = it != Shapes().end() ? it->second : Shape([](float x, float y) { return Circle(x, y, 0.5f, 0.5f, 0.4f); });
    // Unknown names share one key because they all draw the same disc.
    const std::string key = it != Shapes().end() ? "item_" + spriteName : "item_disc";
    // The texture keeps the shape to paint itself again (after its storage was let go, or for a new GL
    // context): the shape and scale go with it, by value.
    return UiSprites::FromDistance(key, size, [shape, s](float x, float y) { return shape(x / s, y / s) * s; });
}
