/*
 * Draws the level screen's icons as signed distance functions, negative inside the shape and
 * measured in pixels with y pointing up. An icon function raises a too small size to its minimum,
 * works out its proportions as fractions of that size, and hands UiSprites::FromDistance a name,
 * the size and the function. Parts are joined with min and cut out with max of a negated distance.
 * The lambdas capture by value, so they do not depend on the caller's locals.
 */
#include "art/sprites/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/UiSprites.h"
#include "platform/core/Math.h"

namespace {

// Signed distance to a triangle (negative inside).
float Triangle(float px, float py, const float (&v)[6]) {
    float d = 1e9f;
    int left = 0, right = 0;
    for (int i = 0; i < 3; ++i) {
        // The index wraps so that the third edge runs back to the first corner: for i = 2, b is
        // read from v[0] and v[1].
        float ax = v[i * 2], ay = v[i * 2 + 1], bx = v[(i * 2 + 2) % 6], by = v[(i * 2 + 3) % 6];
        d = std::min(d, UiSprites::SegmentDistance(px, py, ax, ay, bx, by));
        // The sign tells on which side of the edge the point lies. A point on the edge's line
        // gives 0 and counts for neither side.
        float cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        left += cross > 0;
        right += cross < 0;
    }
    // Inside means never being on opposite sides of two edges, so the corners may be given in
    // either turning direction.
    return (left == 0 || right == 0) ? -d : d;
}
}  // namespace

namespace HudSprites {

std::shared_ptr<Sprite> Restart(int size) {
    size = std::max(16, size);
    // w is half the stroke width, since distances are measured from the middle of the line. At
    // size 100 the arc has radius 30 and is 15 wide.
    const float s = static_cast<float>(size), c = s * 0.5f, r = s * 0.3f, w = s * 0.075f;
    // An arc of 300 degrees open at the upper right, with an arrow head at its open end.
    const float gapFrom = 20 * kPi / 180, gapTo = 80 * kPi / 180;
    const float hx = c + r * std::cos(gapTo), hy = c + r * std::sin(gapTo);
    const float tx = -std::sin(gapTo), ty = std::cos(gapTo);  // along the arc, anticlockwise
    const float nx = std::cos(gapTo), ny = std::sin(gapTo);   // outwards
    const float a = s * 0.16f;
    // Two corners lie across the stroke, a outwards and a inwards from the arc's end, and the tip
    // lies 1.2 * a along the arc into the gap, so the arrow points clockwise.
    const float head[6] = {hx + nx * a,        hy + ny * a, hx - tx * a * 1.2f,
                           hy - ty * a * 1.2f, hx - nx * a, hy - ny * a};
    return UiSprites::FromDistance("restart", size, [=](float x, float y) {
        float dx = x - c, dy = y - c;
        float angle = std::atan2(dy, dx);
        if (angle < 0) angle += 2 * kPi;
        float ring = std::abs(std::sqrt(dx * dx + dy * dy) - r) - w;
        // Inside the gap the nearest part of the arc is one of its two ends, so the ring's
        // distance is replaced by that to a disc of radius w at either end.
        if (angle > gapFrom && angle < gapTo) {
            // Round caps at the ends of the arc.
            float ex = c + r * std::cos(gapFrom), ey = c + r * std::sin(gapFrom);
            ring = std::sqrt((x - ex) * (x - ex) + (y - ey) * (y - ey)) - w;
            ring = std::min(ring, std::sqrt((x - hx) * (x - hx) + (y - hy) * (y - hy)) - w);
        }
        return std::min(ring, Triangle(x, y, head));
    });
}

std::shared_ptr<Sprite> Ring(int diameter, float thickness) {
    diameter = std::max(8, diameter);
    // w is half the band's width. The band's outer edge lies at r - 1, leaving a pixel for the
    // smooth edge: diameter 100 and thickness 0.2 give w = 5 and a band from 39 to 49.
    const float r = diameter * 0.5f, w = r * thickness * 0.5f;
    // The thickness goes into the name in whole percent, 0.2 giving "ring20_", because the size
    // alone does not tell rings of different thickness apart.
    return UiSprites::FromDistance("ring" + std::to_string(static_cast<int>(thickness * 100)) + "_", diameter,
                   [=](float x, float y) {
                       float d = std::sqrt((x - r) * (x - r) + (y - r) * (y - r));
                       return std::abs(d - (r - 1 - w)) - w;
                   });
}

std::shared_ptr<Sprite> Question(int size) {
    size = std::max(16, size);
    const float s = static_cast<float>(size), c = s * 0.5f, w = s * 0.07f;
    const float r = s * 0.17f, cy = s * 0.64f;
    return UiSprites::FromDistance("question", size, [=](float x, float y) {
        // The hook: three quarters of a circle from the left round over the top to the lower right...
        float dx = x - c, dy = y - cy;
        float angle = std::atan2(dy, dx);
        float hook = 1e9f;
        // Leaves out the lower left, from -171 to -90 degrees. The hook therefore ends at the
        // bottom of the circle, exactly where the stem starts.
        if (angle > -kPi * 0.5f || angle < -kPi * 0.95f)
            hook = std::abs(std::sqrt(dx * dx + dy * dy) - r) - w;
        if (angle <= -kPi * 0.5f && angle >= -kPi * 0.95f) hook = 1e9f;
        // ...then down the stem, and the dot.
        float stem = UiSprites::SegmentDistance(x, y, c, cy - r, c, s * 0.36f) - w;
        // A disc that rounds off the hook's open left end.
        float cap = std::sqrt((x - (c - r)) * (x - (c - r)) + (y - cy) * (y - cy)) - w;
        float dot = std::sqrt((x - c) * (x - c) + (y - s * 0.2f) * (y - s * 0.2f)) - w * 1.25f;
        return std::min({hook, stem, cap, dot});
    });
}

std::shared_ptr<Sprite> Grid(int size) {
    size = std::max(16, size);
    const float s = static_cast<float>(size), h = s * 0.15f, rr = s * 0.05f;
    return UiSprites::FromDistance("grid", size, [=](float x, float y) {
        float d = 1e9f;
        for (float cx : {s * 0.32f, s * 0.68f})
            for (float cy : {s * 0.32f, s * 0.68f}) {
                // The usual rounded box: the distance to a box smaller by rr on every side, less
                // rr. At size 100 the squares span 17 to 47 and 53 to 83, with a gap of 6.
                float qx = std::abs(x - cx) - (h - rr), qy = std::abs(y - cy) - (h - rr);
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                d = std::min(d, std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rr);
            }
        return d;
    });
}

std::shared_ptr<Sprite> CheckDisc(int size) {
    size = std::max(16, size);
    const float s = static_cast<float>(size), r = s * 0.5f, w = s * 0.075f;
    return UiSprites::FromDistance("checkdisc", size, [=](float x, float y) {
        float disc = std::sqrt((x - r) * (x - r) + (y - r) * (y - r)) - (r - 1);
        // Two strokes meeting at the low corner (0.44, 0.36), the short one on the left and the
        // long one rising to the right.
        float check = std::min(UiSprites::SegmentDistance(x, y, s * 0.28f, s * 0.52f, s * 0.44f, s * 0.36f),
                               UiSprites::SegmentDistance(x, y, s * 0.44f, s * 0.36f, s * 0.73f, s * 0.66f)) -
                      w;
        // Keeps what is inside the disc and outside the check, so the mark is a hole that shows
        // the background.
        return std::max(disc, -check);
    });
}

std::shared_ptr<Sprite> Star(int size) {
    size = std::max(16, size);
    const float s = static_cast<float>(size), c = s * 0.5f, outer = s * 0.46f, inner = s * 0.2f;
    float points[20];
    for (int i = 0; i < 10; ++i) {
        // Ten outline points, 36 degrees apart from straight up, alternate between tips (even i)
        // and notches (odd i).
        float a = kPi * 0.5f + i * kPi / 5, r = i % 2 ? inner : outer;
        points[i * 2] = c + r * std::cos(a);
        // The top tip reaches 0.46 * s above the centre but the lower tips only about 0.37 * s
        // below it, so the star is moved down a little to look centred.
        points[i * 2 + 1] = c + r * std::sin(a) - s * 0.03f;
    }
    return UiSprites::FromDistance("star", size, [=](float x, float y) {
        // Five triangles from the centre to each tip, plus the inner pentagon's triangles.
        float d = 1e9f;
        for (int i = 0; i < 10; ++i) {
            // Wraps round so that the last wedge closes on the first point. The centre passed
            // below has the same downward shift as the points.
            int j = (i + 1) % 10;
            const float tri[6] = {
                c, c - s * 0.03f, points[j * 2], points[j * 2 + 1], points[i * 2], points[i * 2 + 1]};
            d = std::min(d, Triangle(x, y, tri));
        }
        return d;
    });
}

std::shared_ptr<Sprite> Heart(int size) {
    size = std::max(16, size);
    // At this radius the lobes, centred 0.4 * s apart, overlap slightly in the middle, and the
    // triangle's upper edge runs through both, so no gap opens between the parts.
    const float s = static_cast<float>(size), r = s * 0.235f;
    return UiSprites::FromDistance("heart", size, [=](float x, float y) {
        // Two round lobes on top and a point at the bottom.
        const float lobe = std::min(std::hypot(x - s * 0.3f, y - s * 0.62f), std::hypot(x - s * 0.7f, y - s * 0.62f)) - r;
        const float tri[6] = {s * 0.08f, s * 0.56f, s * 0.92f, s * 0.56f, s * 0.5f, s * 0.1f};
        return std::min(lobe, Triangle(x, y, tri));
    });
}

}  // namespace HudSprites
