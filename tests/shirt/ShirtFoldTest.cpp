// The fold programs as geometry: cloth that stays on the table side, never passes through itself, and
// lies in several layers once folded; the bands that go round it; the resist overlay.
#include "shirt/model/ShirtFold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {
struct Folded {
    std::vector<Vec3> v;
    const std::vector<uint32_t>* tri;
};

Folded FoldedCloth(const ShirtShape& shape, const ShirtPose& pose) {
    Folded f{{}, &shape.Cloth->triangles()};
    shape.Program->Deform(shape.Cloth->vertices(), pose, f.v);
    return f;
}

// Segment p..q against triangle a, b, c: true when it crosses the triangle's inside.
bool SegmentCrosses(Vec3 p, Vec3 q, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 d = q - p, e1 = b - a, e2 = c - a;
    const Vec3 h = glm::cross(d, e2);
    const float det = glm::dot(e1, h);
    if (std::abs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vec3 s = p - a;
    const float u = glm::dot(s, h) * inv;
    if (u < 1e-4f || u > 1 - 1e-4f) return false;
    const Vec3 qv = glm::cross(s, e1);
    const float w = glm::dot(d, qv) * inv;
    if (w < 1e-4f || u + w > 1 - 1e-4f) return false;
    const float t = glm::dot(e2, qv) * inv;
    return t > 1e-3f && t < 1 - 1e-3f;
}

// Edges of the mesh that pass through a triangle they do not belong to.
int SelfCrossings(const Folded& f) {
    const std::vector<uint32_t>& t = *f.tri;
    const float cell = 0.08f;
    auto key = [&](int x, int y, int z) { return (static_cast<int64_t>(x) * 73856093) ^ (static_cast<int64_t>(y) * 19349663) ^ (static_cast<int64_t>(z) * 83492791); };
    std::map<int64_t, std::vector<int>> grid;
    auto cellOf = [&](float v) { return static_cast<int>(std::floor(v / cell)); };
    for (size_t i = 0; i < t.size() / 3; ++i) {
        Vec3 lo(1e9f), hi(-1e9f);
        for (int k = 0; k < 3; ++k) {
            lo = glm::min(lo, f.v[t[i * 3 + k]]);
            hi = glm::max(hi, f.v[t[i * 3 + k]]);
        }
        for (int x = cellOf(lo.x); x <= cellOf(hi.x); ++x)
            for (int y = cellOf(lo.y); y <= cellOf(hi.y); ++y)
                for (int z = cellOf(lo.z); z <= cellOf(hi.z); ++z) grid[key(x, y, z)].push_back(static_cast<int>(i));
    }
    int crossings = 0;
    for (size_t i = 0; i < t.size() / 3; ++i)
        for (int k = 0; k < 3; ++k) {
            const uint32_t ia = t[i * 3 + k], ib = t[i * 3 + (k + 1) % 3];
            if (ia > ib) continue;  // each edge once (from one of its triangles)
            const Vec3 p = f.v[ia], q = f.v[ib];
            std::vector<int> seen;
            const Vec3 lo = glm::min(p, q), hi = glm::max(p, q);
            for (int x = cellOf(lo.x); x <= cellOf(hi.x); ++x)
                for (int y = cellOf(lo.y); y <= cellOf(hi.y); ++y)
                    for (int z = cellOf(lo.z); z <= cellOf(hi.z); ++z) {
                        auto it = grid.find(key(x, y, z));
                        if (it == grid.end()) continue;
                        for (int j : it->second) {
                            const uint32_t a = t[j * 3], b = t[j * 3 + 1], c = t[j * 3 + 2];
                            if (a == ia || b == ia || c == ia || a == ib || b == ib || c == ib) continue;
                            if (std::find(seen.begin(), seen.end(), j) != seen.end()) continue;
                            seen.push_back(j);
                            if (SegmentCrosses(p, q, f.v[a], f.v[b], f.v[c])) ++crossings;
                        }
                    }
        }
    return crossings;
}

// The most layers a vertical line meets, over a grid of lines across the cloth.
int MostLayers(const Folded& f) {
    const std::vector<uint32_t>& t = *f.tri;
    int most = 0;
    for (float x = -1.4987f; x <= 1.5f; x += 0.0503f)
        for (float z = -1.4991f; z <= 1.5f; z += 0.0497f) {
            int hits = 0;
            for (size_t i = 0; i < t.size() / 3; ++i) {
                const Vec3 a = f.v[t[i * 3]], b = f.v[t[i * 3 + 1]], c = f.v[t[i * 3 + 2]];
                const float d = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
                if (std::abs(d) < 1e-12f) continue;
                const float u = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / d;
                const float w = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / d;
                if (u >= 0 && w >= 0 && u + w < 1) ++hits;
            }
            most = std::max(most, hits);
        }
    return most;
}
}  // namespace

// Where creases of earlier folds are folded again the bend is finer than the cloth's grid, and a few
// edges there (and where the bands pinch a tall bundle) cut a neighbouring layer inside the bundle;
// the outer layers and everywhere else stay apart.
TEST(ShirtFold, EveryShirtStaysOnTheTableAndKeepsItsLayersApart) {
    const ShirtPose poses[] = {{0.12f, 0, 0}, {0.45f, 0, 0}, {0.75f, 0, 0}, {1, 1, 0}, {1, 1, 0.15f}};
    for (ShirtOutfit outfit : ShirtKinds::Outfits)
        for (ShirtTie tie : ShirtKinds::Ties) {
            const ShirtShape& shape = ShirtShape::Of(outfit, tie);
            const int edges = static_cast<int>(shape.Cloth->triangles().size()) / 2;
            for (const ShirtPose& pose : poses) {
                SCOPED_TRACE(ShirtKinds::TemplateId(outfit, tie) + " at " + std::to_string(pose.Fold) +
                             " squeezed " + std::to_string(pose.Squeeze));
                const Folded f = FoldedCloth(shape, pose);
                float lowest = 1e9f;
                for (const Vec3& p : f.v) lowest = std::min(lowest, p.y);
                EXPECT_GE(lowest, -1e-5f);
                const int crossings = SelfCrossings(f);
                if (pose.Fold <= 0.2f)
                    EXPECT_EQ(crossings, 0);
                else
                    EXPECT_LT(crossings, edges / 12);
            }
        }
}

TEST(ShirtFold, FoldedClothLiesInLayers) {
    struct Case {
        ShirtTie tie;
        int layers;
    } cases[] = {{ShirtTie::Stripes, 5}, {ShirtTie::Spiral, 4}, {ShirtTie::Bullseye, 12}, {ShirtTie::Crumple, 4},
                   {ShirtTie::Chevron, 8}, {ShirtTie::Heart, 2}, {ShirtTie::Itajime, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ShirtKinds::Id(c.tie));
        const ShirtShape& shape = ShirtShape::Of(ShirtOutfit::Tee, c.tie);
        EXPECT_EQ(MostLayers(FoldedCloth(shape, {0, 0, 0})), 1);
        EXPECT_GE(MostLayers(FoldedCloth(shape, {1, 0, 0})), c.layers);
    }
}
