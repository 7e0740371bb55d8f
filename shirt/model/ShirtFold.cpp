#include "shirt/model/ShirtFold.h"
// Sections, in order:
//   helpers and the outfits' outlines      HalfOutline, PolygonDistance, ValueNoise
//   ids of outfits and ties                ShirtKinds
//   the flat cloth                         ShirtOutline (distance, cloth mesh)
//   what makes each tie                    TieRecipes (hinges, bundle moves, bands)
//   gathering and pleats                   MeasureCore, Pleat, Gather
//   folding                                AddHinge, Turn, Angles, Apply, Bundle, Squeeze, Deform
//   bands and the resist overlay           PlaceBands, BandAcross, ResistOverlay; ShirtShape::Of
#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "platform/render/CachedImage.h"

namespace {

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}
float SmoothStep(float a, float b, float x) {
    const float t = Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}
Vec2 Dir(float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {std::cos(r), std::sin(r)};
}
Vec2 Perp(Vec2 v) {
    return {-v.y, v.x};
}
Vec3 On(Vec2 xz, float y = 0) {
    return {xz.x, y, xz.y};
}

// The right half of each outline, from the middle of the hem round to the middle of the neckline.
std::vector<Vec2> HalfOutline(ShirtOutfit outfit) {
    switch (outfit) {
        case ShirtOutfit::Tank:
            return {{0.5f, 0.13f},   {0.70f, 0.13f},  {0.705f, 0.57f}, {0.688f, 0.63f},
                    {0.66f, 0.695f}, {0.642f, 0.77f}, {0.638f, 0.88f}, {0.588f, 0.88f},
                    {0.575f, 0.81f}, {0.55f, 0.755f}, {0.5f, 0.735f}};
        case ShirtOutfit::LongSleeve:
            return {{0.5f, 0.13f},   {0.715f, 0.13f}, {0.725f, 0.585f}, {0.905f, 0.205f},
                    {0.975f, 0.25f}, {0.79f, 0.74f},  {0.715f, 0.835f}, {0.6f, 0.87f},
                    {0.575f, 0.835f}, {0.54f, 0.812f}, {0.5f, 0.805f}};
        case ShirtOutfit::Crop:
            // Cut off above the waist, with short sleeves; laid lower on the cloth than the tee, so the
            // folds' middle falls on its body.
            return {{0.5f, 0.26f},   {0.71f, 0.26f},  {0.72f, 0.49f},  {0.895f, 0.435f},
                    {0.965f, 0.58f}, {0.715f, 0.72f}, {0.6f, 0.755f},  {0.575f, 0.72f},
                    {0.54f, 0.698f}, {0.5f, 0.69f}};
        case ShirtOutfit::Hoodie:
            // Roomy, long sleeves, and the hood laid flat above the shoulders.
            return {{0.5f, 0.1f},    {0.735f, 0.1f},  {0.742f, 0.575f}, {0.915f, 0.19f},
                    {0.985f, 0.235f}, {0.8f, 0.735f}, {0.72f, 0.81f},   {0.645f, 0.835f},
                    {0.662f, 0.93f}, {0.61f, 0.975f}, {0.5f, 0.985f}};
        case ShirtOutfit::Dress:
            // A sleeveless bodice on straps over a skirt that flares to the hem.
            return {{0.5f, 0.03f},   {0.83f, 0.03f},  {0.705f, 0.47f}, {0.69f, 0.56f},
                    {0.705f, 0.63f}, {0.672f, 0.7f},  {0.648f, 0.77f}, {0.642f, 0.9f},
                    {0.592f, 0.9f},  {0.578f, 0.82f}, {0.552f, 0.77f}, {0.5f, 0.75f}};
        case ShirtOutfit::Tee:
        default:
            return {{0.5f, 0.13f},   {0.715f, 0.13f}, {0.725f, 0.585f}, {0.905f, 0.515f},
                    {0.985f, 0.685f}, {0.715f, 0.835f}, {0.6f, 0.87f},  {0.575f, 0.835f},
                    {0.54f, 0.812f}, {0.5f, 0.805f}};
    }
}

float PolygonDistance(const std::vector<Vec2>& v, Vec2 p) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * Clamp01(glm::dot(w, e) / glm::dot(e, e));
        d = std::min(d, glm::dot(b, b));
        const bool c0 = p.y >= v[i].y, c1 = p.y < v[j].y, c2 = e.x * w.y > e.y * w.x;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
}

// Smooth value noise in 0..1, for the ragged edges of resist marks.
float Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}
float ValueNoise(Vec2 p) {
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const float fx = p.x - static_cast<float>(x), fy = p.y - static_cast<float>(y);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(x, y), b = Hash(x + 1, y), c = Hash(x, y + 1), d = Hash(x + 1, y + 1);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

constexpr float kBandReach = 0.09f;  // how far along the bundle a band's squeeze is felt
constexpr float kBandSlab = 0.06f;   // the slice of cloth a band is measured around
// Height between the levels of a gathered pleat: the gathered cloth stands loose and springy, as a
// twisted disc does, rather than pressed flat.
constexpr float kPleatGap = ShirtFoldProgram::LayerGap * 2.5f;
// The middle of the body on the table (texture 0.5, 0.47): where the spiral is pinched, the bullseye
// drawn up and the heart drawn round.
Vec2 BodyMiddle() {
    return {0.0f, (0.47f - 0.5f) * ShirtFoldProgram::ClothSize};
}

// The heart tie's outline, drawn on the shirt folded in half: the classic heart curve, its middle at
// the body's middle, its half width kHeartHalfWidth. HeartReach is how far the outline lies from the
// middle at `angle` from straight up towards either side (0..pi); every ray from the middle meets it
// once.
constexpr float kHeartHalfWidth = 0.46f;
float HeartReach(float angle) {
    constexpr int kSteps = 128;
    static const std::array<float, kSteps + 1> reach = [] {
        std::vector<Vec2> outline;
        const float scale = kHeartHalfWidth / 16.0f;
        for (int i = 0; i < 256; ++i) {
            const float t = 2 * kPi * static_cast<float>(i) / 256.0f;
            const float s = std::sin(t);
            outline.push_back(Vec2(16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) -
                                                       std::cos(4 * t) + 2.5f) *
                              scale);
        }
        std::array<float, kSteps + 1> r{};
        for (int k = 0; k <= kSteps; ++k) {
            const float a = kPi * static_cast<float>(k) / kSteps;
            const Vec2 d(std::sin(a), std::cos(a));
            float nearest = kHeartHalfWidth;
            for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
                const Vec2 e = outline[i] - outline[j];
                const float den = d.x * e.y - d.y * e.x;
                if (std::abs(den) < 1e-9f) continue;
                const float t = (outline[j].x * e.y - outline[j].y * e.x) / den;
                const float u = (outline[j].x * d.y - outline[j].y * d.x) / den;
                if (t > 0 && u >= 0 && u <= 1) nearest = std::min(nearest, t);
            }
            r[static_cast<size_t>(k)] = nearest;
        }
        return r;
    }();
    const float f = Clamp01(angle / kPi) * kSteps;
    const int i = std::min(static_cast<int>(f), kSteps - 1);
    const float w = f - static_cast<float>(i);
    return reach[static_cast<size_t>(i)] * (1 - w) + reach[static_cast<size_t>(i + 1)] * w;
}
// Where a point on the table lies about the heart's middle: the share of the outline's reach (1 on it)
// and the angle from straight up (0..pi, alike on both sides of the middle fold).
struct HeartPlace {
    float Share, Angle;
};
HeartPlace HeartOf(Vec2 rel) {
    const float r = glm::length(rel);
    if (r < 1e-6f) return {0, 0};
    const float angle = std::acos(std::clamp(rel.y / r, -1.0f, 1.0f));
    return {r / HeartReach(angle), angle};
}
}  // namespace

namespace ShirtKinds {
const char* Id(ShirtOutfit outfit) {
    switch (outfit) {
        case ShirtOutfit::Tee:
            return "tee";
        case ShirtOutfit::Tank:
            return "tank";
        case ShirtOutfit::LongSleeve:
            return "longsleeve";
        case ShirtOutfit::Crop:
            return "crop";
        case ShirtOutfit::Hoodie:
            return "hoodie";
        case ShirtOutfit::Dress:
            return "dress";
    }
    return "tee";
}
const char* Id(ShirtTie tie) {
    switch (tie) {
        case ShirtTie::Spiral:
            return "spiral";
        case ShirtTie::Stripes:
            return "stripes";
        case ShirtTie::Bullseye:
            return "bullseye";
        case ShirtTie::Crumple:
            return "crumple";
        case ShirtTie::Chevron:
            return "chevron";
        case ShirtTie::Heart:
            return "heart";
        case ShirtTie::Sunburst:
            return "sunburst";
        case ShirtTie::Itajime:
            return "itajime";
    }
    return "spiral";
}
std::optional<ShirtOutfit> OutfitFromId(std::string_view id) {
    if (id.starts_with("outfit_")) id.remove_prefix(7);
    for (ShirtOutfit o : Outfits)
        if (id == Id(o)) return o;
    return std::nullopt;
}
std::optional<ShirtTie> TieFromId(std::string_view id) {
    if (id.starts_with("tie_")) id.remove_prefix(4);
    for (ShirtTie t : Ties)
        if (id == Id(t)) return t;
    return std::nullopt;
}
std::string TemplateId(ShirtOutfit outfit, ShirtTie tie) {
    return std::string("shirt_") + Id(outfit) + "_" + Id(tie);
}
}  // namespace ShirtKinds

// Read off the outlines above: the body between its hem and its shoulders, each sleeve between the
// middle of the line from the armpit to the top of the sleeve and the middle of its cuff.
ShirtLayout ShirtLayout::Of(ShirtOutfit outfit) {
    switch (outfit) {
        case ShirtOutfit::Tank:
            return {0.13f, 0.86f, 0.2f, false, {}, {}, 0, 0};
        case ShirtOutfit::Dress:
            return {0.03f, 0.86f, 0.2f, false, {}, {}, 0, 0};
        case ShirtOutfit::LongSleeve:
            return {0.13f, 0.84f, 0.215f, true, {0.7575f, 0.6625f}, {0.94f, 0.2275f}, 0.084f, 0.042f};
        case ShirtOutfit::Crop:
            return {0.26f, 0.73f, 0.21f, true, {0.7175f, 0.605f}, {0.93f, 0.5075f}, 0.115f, 0.08f};
        case ShirtOutfit::Hoodie:
            return {0.1f, 0.82f, 0.24f, true, {0.771f, 0.655f}, {0.95f, 0.2125f}, 0.086f, 0.042f};
        case ShirtOutfit::Tee:
        default:
            return {0.13f, 0.84f, 0.215f, true, {0.72f, 0.71f}, {0.945f, 0.6f}, 0.125f, 0.094f};
    }
}

ShirtOutline::ShirtOutline(ShirtOutfit outfit) {
    const std::vector<Vec2> half = HalfOutline(outfit);
    polygon_ = half;
    for (size_t i = half.size() - 1; i-- > 1;) polygon_.push_back({1.0f - half[i].x, half[i].y});
}

float ShirtOutline::Distance(Vec2 uv) const {
    return PolygonDistance(polygon_, uv);
}

std::shared_ptr<Mesh> ShirtOutline::BuildCloth(int cells) const {
    const int n = cells + 1;
    const float h = 1.0f / static_cast<float>(cells);
    auto inside = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= cells || j >= cells) return false;
        return Distance({(static_cast<float>(i) + 0.5f) * h, (static_cast<float>(j) + 0.5f) * h}) < 0;
    };
    std::vector<int> index(static_cast<size_t>(n * n), -1);
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;
    auto vertex = [&](int i, int j) -> uint32_t {
        int& slot = index[static_cast<size_t>(j * n + i)];
        if (slot >= 0) return static_cast<uint32_t>(slot);
        Vec2 uv{static_cast<float>(i) * h, static_cast<float>(j) * h};
        // A vertex on the rim of the kept cells moves onto the outline.
        const bool rim = !(inside(i, j) && inside(i - 1, j) && inside(i, j - 1) && inside(i - 1, j - 1));
        if (rim) {
            const float e = h * 0.05f;
            const float d = Distance(uv);
            Vec2 g{Distance(uv + Vec2(e, 0)) - Distance(uv - Vec2(e, 0)),
                   Distance(uv + Vec2(0, e)) - Distance(uv - Vec2(0, e))};
            if (glm::length(g) > 1e-9f) {
                g = glm::normalize(g);
                uv -= g * std::clamp(d, -0.7f * h, 0.7f * h);
            }
        }
        slot = static_cast<int>(vertices.size());
        vertices.push_back(ShirtFoldProgram::RestPoint(uv));
        uvs.push_back(uv);
        return static_cast<uint32_t>(slot);
    };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            if (!inside(i, j)) continue;
            const uint32_t a = vertex(i, j), b = vertex(i + 1, j), c = vertex(i + 1, j + 1), d = vertex(i, j + 1);
            // Alternate the diagonal so the cloth bends alike in every direction.
            if ((i + j) % 2 == 0)
                triangles.insert(triangles.end(), {a, d, c, a, c, b});
            else
                triangles.insert(triangles.end(), {a, d, b, b, d, c});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cloth";
    mesh->SetNormals(std::vector<Vec3>(vertices.size(), Vec3(0, 1, 0)));
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

Vec3 ShirtFoldProgram::RestPoint(Vec2 uv) {
    return {(uv.x - 0.5f) * ClothSize, 0.0f, (uv.y - 0.5f) * ClothSize};
}

// What makes each tie: its hinge folds (given the rest cloth and its span across), the move of the whole
// bundle after them, and where its bands go round the folded bundle.
struct TieRecipes {
    struct Recipe {
        ShirtTie Tie;
        void (*Folds)(ShirtFoldProgram& program, std::vector<Vec3>& points, float xmin, float xmax);
        Vec3 (*Bundle)(const ShirtFoldProgram& program, Vec3 p, float t, float* crease);
        void (*Bands)(ShirtFoldProgram& program, const std::vector<Vec3>& folded, const Bounds& box, Vec2 mean);
        // Resist lines of folds too small for the hinges (1 on such a fold .. 0), at a texture point.
        float (*Veins)(const ShirtFoldProgram& program, Vec2 uv);
        // How white the hinges' creases stay: an accordion's folds lie open to the dye and mark faintly,
        // a cone's folds are pressed shut.
        float CreaseMarks;
    };
    static const Recipe& Of(ShirtTie tie);

    // Stripes: an accordion of seven panels, the outer ones turned in first, onto the middle one; the
    // creases all run one way, so the bands across the strip leave straight stripes.
    static void StripesFolds(ShirtFoldProgram& f, std::vector<Vec3>& points, float xmin, float xmax) {
        const float panel = (xmax - xmin) / 7.0f;
        const float step = 1.0f / 6.0f;
        for (int k = 0; k < 3; ++k) {
            const float kf = static_cast<float>(k);
            f.AddHinge(points, {xmin + (6 - kf) * panel, 0}, {1, 0}, step * 2 * kf, step * (2 * kf + 1));
            f.AddHinge(points, {xmin + (kf + 1) * panel, 0}, {-1, 0}, step * (2 * kf + 1), step * (2 * kf + 2));
        }
    }
    static void StripesBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds& box, Vec2) {
        for (int i = 1; i <= 4; ++i) {
            const float z = box.min.z + (box.max.z - box.min.z) * (static_cast<float>(i) / 5.0f);
            f.bands_.push_back(f.BandAcross(folded, {box.center().x, z}, {0, 1}));
        }
    }

    // Spiral: no hinge at all. Pinched in the middle and turned, the body gathers into a round bundle in
    // knife pleats, the rim turned further than the middle; the bands cross at the middle, so each wedge
    // between them, opened out, is an arm winding from the middle to the hem.
    static void SpiralFolds(ShirtFoldProgram& f, std::vector<Vec3>&, float, float) { f.MeasureCore(); }
    static Vec3 SpiralBundle(const ShirtFoldProgram& f, Vec3 p, float t, float*) {
        return f.Gather(p, SmoothStep(0.05f, 1.0f, t), 0.77f, 8, -0.9f * 2 * kPi);
    }
    static void SpiralBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds&, Vec2) {
        for (float a : {90.0f, 30.0f, 150.0f}) f.bands_.push_back(f.BandAcross(folded, f.centre_, Dir(a)));
    }

    // Bullseye: the middle is drawn up first, then the cloth folds into a narrow cone around it; the bands
    // go round the cone, each at one distance from the point.
    static void BullseyeFolds(ShirtFoldProgram& f, std::vector<Vec3>& points, float, float) {
        f.AddHinge(points, f.centre_, {1, 0}, 0.18f, 0.38f);
        f.AddHinge(points, f.centre_, {0, 1}, 0.38f, 0.58f);
        f.AddHinge(points, f.centre_, Dir(135), 0.58f, 0.78f);
        f.AddHinge(points, f.centre_, Dir(157.5f), 0.78f, 1.0f);
    }
    static Vec3 BullseyeBundle(const ShirtFoldProgram& f, Vec3 p, float t, float*) {
        const float r = glm::length(Vec2(p.x, p.z) - f.centre_);
        const float lift = SmoothStep(0.0f, 0.2f, t) * 0.3f;
        const float near = std::max(0.0f, 1 - r / 0.8f);
        p.y += lift * near * std::sqrt(near);
        return p;
    }
    static void BullseyeBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds&, Vec2) {
        const Vec2 axis = Dir(258.75f);
        float length = 0;
        for (const Vec3& p : folded) length = std::max(length, glm::dot(Vec2(p.x, p.z) - f.centre_, axis));
        for (float share : {0.22f, 0.42f, 0.62f, 0.82f})
            f.bands_.push_back(f.BandAcross(folded, f.centre_ + axis * (length * share), axis));
    }

    // Crumple: corners and edges pushed in towards the middle, every time from another side, then the
    // bundle squashed unevenly.
    static void CrumpleFolds(ShirtFoldProgram& f, std::vector<Vec3>& points, float, float) {
        const float angles[] = {20.0f, 200.0f, 115.0f, 295.0f, 160.0f};
        const float shares[] = {0.5f, 0.45f, 0.45f, 0.4f, 0.35f};
        for (int k = 0; k < 5; ++k) {
            const Vec2 n = Dir(angles[k] + 9.0f * static_cast<float>(f.outfit_));
            float far = 0;
            for (const Vec3& p : points) far = std::max(far, glm::dot(Vec2(p.x, p.z) - f.centre_, n));
            f.AddHinge(points, f.centre_ + n * (far * shares[k]), n, 0.2f * static_cast<float>(k),
                       0.2f * static_cast<float>(k + 1));
        }
    }
    static Vec3 CrumpleBundle(const ShirtFoldProgram& f, Vec3 p, float t, float*) {
        Vec2 q = Vec2(p.x, p.z) - f.centre_;
        const float r = glm::length(q);
        if (r > 1e-6f) {
            const float a = std::atan2(q.y, q.x);
            q *= 1 - 0.22f * t * (0.6f + 0.4f * std::sin(3 * a + f.seed_));
        }
        const float bumps = 0.5f + 0.5f * std::sin(5.0f * p.x + f.seed_) * std::sin(4.0f * p.z + 1.0f);
        p.y += t * 0.045f * bumps;
        return On(f.centre_ + q, p.y);
    }
    static void CrumpleBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds&, Vec2 mean) {
        for (float a : {20.0f, 110.0f}) f.bands_.push_back(f.BandAcross(folded, mean, Dir(a + f.seed_ * 7.0f)));
    }

    // Where the scrunched cloth doubled on itself at random: a network of small irregular cells (the
    // edges between the cells of points scattered over a warped grid).
    static float CrumpleVeins(const ShirtFoldProgram& f, Vec2 uv) {
        const Vec2 p = uv * 12.0f + Vec2(ValueNoise(uv * 5.0f + f.seed_), ValueNoise(uv * 5.0f - f.seed_)) * 1.4f;
        const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y));
        float nearest = 9, second = 9;
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const int x = cx + i, y = cy + j;
                const Vec2 site(static_cast<float>(x) + 0.15f + 0.7f * Hash(x, y + 97),
                                static_cast<float>(y) + 0.15f + 0.7f * Hash(x + 31, y));
                const float d = glm::distance(p, site);
                if (d < nearest) {
                    second = nearest;
                    nearest = d;
                } else if (d < second) {
                    second = d;
                }
            }
        return Clamp01(1 - (second - nearest) / 0.16f);
    }

    // Chevron: folded in half down the middle, then the half pleated like the stripes but across a
    // slant; opened, each band's line runs down to the middle fold and back up the other side, a V.
    static constexpr float kChevronSlant = -35.0f;  // the pleats' normal, degrees from across the shirt
    static void ChevronFolds(ShirtFoldProgram& f, std::vector<Vec3>& points, float, float) {
        f.AddHinge(points, {0, 0}, {1, 0}, 0.0f, 0.22f);
        const Vec2 d = Dir(kChevronSlant);
        float lo = 1e9f, hi = -1e9f;
        for (const Vec3& p : points) {
            const float s = glm::dot(Vec2(p.x, p.z), d);
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
        const float panel = (hi - lo) / 5.0f;
        const float step = (1.0f - 0.22f) / 4.0f;
        for (int k = 0; k < 2; ++k) {
            const float kf = static_cast<float>(k), start = 0.22f + step * 2 * kf;
            f.AddHinge(points, d * (lo + (4 - kf) * panel), d, start, start + step);
            f.AddHinge(points, d * (lo + (kf + 1) * panel), -d, start + step, start + 2 * step);
        }
    }
    static void ChevronBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds&, Vec2 mean) {
        // Across the slanted strip, spread along its length.
        const Vec2 along = Perp(Dir(kChevronSlant));
        float lo = 1e9f, hi = -1e9f;
        for (const Vec3& p : folded) {
            const float s = glm::dot(Vec2(p.x, p.z) - mean, along);
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
        for (int i = 1; i <= 4; ++i)
            f.bands_.push_back(f.BandAcross(folded, mean + along * (lo + (hi - lo) * static_cast<float>(i) / 5.0f), along));
    }

    // Heart: folded in half down the middle, the half heart drawn from the neck side of the fold round to
    // its point, and the cloth gathered in pleats along the drawn line until the line lies straight
    // across the bundle; a band goes on it and one to each side. Opened, each band's line is a heart
    // about the middle, the drawn one and a smaller and a larger.
    static constexpr float kHeartWidth = 0.5f;  // the bundle across
    static constexpr float kHeartInside = 0.3f;  // the bundle's end at the heart's middle, right of the middle
    static constexpr float kHeartStart = 0.25f;
    static float HeartAlong(float share) {
        // Up to the drawn line as drawn; the cloth beyond it (the hem's corners, the sleeves) crowded in.
        constexpr float inner = 0.55f, outer = 0.75f;
        return share <= 1 ? inner * share : inner + outer * (1 - std::exp(-(share - 1) * inner / outer));
    }
    static void HeartFolds(ShirtFoldProgram& f, std::vector<Vec3>& points, float, float) {
        f.AddHinge(points, {0, 0}, {1, 0}, 0.0f, 0.22f);
    }
    static constexpr int kHeartPleats = 6;
    static Vec3 HeartBundle(const ShirtFoldProgram& f, Vec3 p, float t, float*) {
        const float amount = SmoothStep(kHeartStart, 1.0f, t);
        if (amount <= 0) return p;
        const HeartPlace h = HeartOf(Vec2(p.x, p.z) - f.centre_);
        // Round the half heart from the neck side to the point, gathered straight across the bundle;
        // near the middle the cloth fans in to a point, and beyond the drawn line it flares out under the
        // band like a skirt.
        const float fan = SmoothStep(0.0f, 0.6f, h.Share) * (1 + 0.8f * std::max(0.0f, h.Share - 1));
        // The bundle lies across the table, the heart's middle at its one end, the neck side of the line
        // above and the point below: the cloth at the sides keeps its way round, the neck side and the
        // point each turn a quarter.
        const Vec2 tied(kHeartInside - HeartAlong(h.Share), f.centre_.y + kHeartWidth * (0.5f - h.Angle / kPi) * fan);
        const Vec2 xz = Vec2(p.x, p.z) + (tied - Vec2(p.x, p.z)) * amount;
        // The gathers stand up as ridges running out from the middle.
        const float ridge = amount * SmoothStep(0.3f, 0.8f, h.Share) * (0.5f - 0.5f * std::cos(2 * kPi * h.Angle / kPi * kHeartPleats));
        return On(xz, p.y + ridge * 0.04f);
    }
    // The gathers' folds: lines running out from the heart's middle.
    static float HeartVeins(const ShirtFoldProgram& f, Vec2 uv) {
        const Vec3 rest = ShirtFoldProgram::RestPoint(uv);
        const Vec2 q = Vec2(rest.x, rest.z) - f.centre_;
        const HeartPlace h = HeartOf(q);
        const float phase = h.Angle / kPi * kHeartPleats;
        const float fold = std::abs(phase - std::round(phase)) * kPi / kHeartPleats * glm::length(q);
        return Clamp01(1 - fold / 0.015f) * SmoothStep(0.35f, 0.7f, h.Share) * (1 - SmoothStep(2.0f, 3.0f, h.Share));
    }
    static void HeartBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds&, Vec2) {
        for (float share : {0.5f, 1.0f, 1.5f})
            f.bands_.push_back(f.BandAcross(folded, {kHeartInside - HeartAlong(share), f.centre_.y}, {1, 0}));
    }

    // Sunburst: five points of the body pinched up, each twisted into a small rosette and banded across,
    // scattered as on a die. Opened, each is a small spiral burst of its own.
    static void SunburstFolds(ShirtFoldProgram& f, std::vector<Vec3>& points, float, float) {
        // The body's height down the middle and its half width at the middle.
        float hem = 1e9f, neck = -1e9f, half = 0.1f;
        for (const Vec3& p : points) {
            if (std::abs(p.x) < 0.05f) {
                hem = std::min(hem, p.z);
                neck = std::max(neck, p.z);
            }
            if (std::abs(p.z - f.centre_.y) < 0.05f) half = std::max(half, std::abs(p.x));
        }
        half = std::min(half, 0.75f);
        const Vec2 layout[] = {{-0.52f, 0.77f}, {0.5f, 0.74f}, {0.02f, 0.5f}, {-0.49f, 0.23f}, {0.5f, 0.21f}};
        std::vector<Vec2> at;
        for (Vec2 l : layout) at.push_back({l.x * half, hem + l.y * (neck - hem)});
        float spacing = 1e9f;
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j) spacing = std::min(spacing, glm::distance(at[i], at[j]));
        for (Vec2 a : at) f.pinches_.push_back({a.x, a.y, 0.5f / kPinchPull * spacing});
    }
    static constexpr float kPinchPull = 1.6f;   // the cloth drawn in, out to this many gathered radii
    static constexpr float kPinchDisc = 0.45f;  // a rosette's radius, of the cloth gathered into it
    static constexpr int kPinchPleats = 7;
    static Vec3 SunburstBundle(const ShirtFoldProgram& f, Vec3 p, float t, float*) {
        const float amount = SmoothStep(0.05f, 1.0f, t);
        if (amount <= 0) return p;
        for (size_t k = 0; k < f.pinches_.size(); ++k) {
            const Vec3& pinch = f.pinches_[k];
            const Vec2 q = Vec2(p.x, p.z) - Vec2(pinch.x, pinch.y);
            const float r = glm::length(q), gathered = pinch.z;
            if (r >= gathered * kPinchPull || r < 1e-6f) continue;
            const float share = r / gathered;
            // Inside the gathered radius the cloth shrinks into the rosette; beyond it, the cloth drawn
            // after it eases back to lying where it was.
            const float ease = SmoothStep(1.0f, kPinchPull, share);
            const float tight = (1 - ease) * kPinchDisc * r + ease * r;
            const float angle = std::atan2(q.y, q.x);
            // The rosette's folds stand up as ridges leaning with the twist.
            const float phase = angle / (2 * kPi / kPinchPleats) - 0.55f * std::min(share, 1.0f) + static_cast<float>(k) * 0.37f;
            const float ridge = amount * SmoothStep(0.3f, 0.7f, share) * (1 - ease) * (0.5f + 0.5f * std::cos(2 * kPi * phase));
            // The pinch is turned half round, the cloth drawn after it less the further out it lies.
            const float turned = angle - amount * kPi * (1 - share / kPinchPull);
            const float radius = r + (tight - r) * amount;
            const float near = std::max(0.0f, 1 - share);
            return On(Vec2(pinch.x, pinch.y) + radius * Vec2(std::cos(turned), std::sin(turned)),
                      p.y + ridge * 0.03f + amount * 0.12f * near * near);
        }
        return p;
    }
    static void SunburstBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds&, Vec2) {
        for (size_t k = 0; k < f.pinches_.size(); ++k) {
            const Vec3& pinch = f.pinches_[k];
            f.bands_.push_back(f.BandAcross(folded, {pinch.x, pinch.y}, Dir(30.0f + 47.0f * static_cast<float>(k)),
                                            pinch.z * (kPinchDisc + 0.15f)));
        }
    }
    // The folds of each rosette's pleats, curving with its twist: the rays of the burst.
    static float SunburstVeins(const ShirtFoldProgram& f, Vec2 uv) {
        const Vec3 rest = ShirtFoldProgram::RestPoint(uv);
        for (size_t k = 0; k < f.pinches_.size(); ++k) {
            const Vec3& pinch = f.pinches_[k];
            const Vec2 q = Vec2(rest.x, rest.z) - Vec2(pinch.x, pinch.y);
            const float share = glm::length(q) / pinch.z;
            if (share >= 1.2f) continue;
            const float phase = std::atan2(q.y, q.x) / (2 * kPi / kPinchPleats) - 0.55f * std::min(share, 1.0f) +
                                static_cast<float>(k) * 0.37f;
            const float fold = std::abs(phase - std::round(phase)) * 2 * kPi / kPinchPleats * glm::length(q);
            return Clamp01(1 - fold / 0.02f) * SmoothStep(0.2f, 0.45f, share) * (1 - SmoothStep(0.9f, 1.2f, share));
        }
        return 0;
    }

    // Itajime: folded in half and rolled into a strip down the shirt's length, the strip folded to and
    // fro into a stack of equilateral triangles, and the stack clamped near each side. Every triangle of
    // the opened shirt is the mirror of its neighbours, so the colours and the white fold lines repeat
    // as a kaleidoscope of triangles meeting in hexagons.
    static constexpr float kItajimePanel = 0.75f;  // about the strip's width
    static constexpr float kItajimeStrip = 0.3f;   // fold progress by which the strip is rolled
    // The ends of the k-th slanted line across the strip: from one edge to the other, half a side on.
    static Vec2 ItajimeEnd(const ShirtFoldProgram::Strip& s, int line, bool first) {
        const int left = (line + 1) / 2, right = line / 2;
        const Vec2 l(s.X0, s.Z0 + static_cast<float>(left) * s.Side), r(s.X1, s.Z0 + (static_cast<float>(right) + 0.5f) * s.Side);
        return (line % 2 == 0) == first ? l : r;
    }
    // The k-th line across the strip, its normal towards the neck.
    static Vec2 ItajimeNormal(const ShirtFoldProgram::Strip& s, int k) {
        const Vec2 a = ItajimeEnd(s, k, true), b = ItajimeEnd(s, k, false);
        return Perp(glm::normalize(b - a)) * ((b - a).x > 0 ? 1.0f : -1.0f);
    }
    // A point folded with every line from the k-th on onto the last triangle.
    static Vec2 ItajimeReflect(const ShirtFoldProgram::Strip& s, Vec2 q, int from) {
        for (int k = from; k < s.Lines; ++k) {
            const Vec2 n = ItajimeNormal(s, k);
            const float d = glm::dot(q - ItajimeEnd(s, k, true), n);
            if (d < 0) q -= 2 * d * n;
        }
        return q;
    }
    // Which triangle of the strip a point lies in (0 at the hem).
    static int ItajimeTriangle(const ShirtFoldProgram::Strip& s, Vec2 q) {
        int triangle = 0;
        while (triangle < s.Lines && glm::dot(q - ItajimeEnd(s, triangle, true), ItajimeNormal(s, triangle)) > 0) ++triangle;
        return triangle;
    }
    static void ItajimeFolds(ShirtFoldProgram& f, std::vector<Vec3>& points, float xmin, float) {
        f.AddHinge(points, {0, 0}, {1, 0}, 0.0f, kItajimeStrip * 0.5f);
        const int panels = std::max(1, static_cast<int>(std::lround(-xmin / kItajimePanel)));
        const float panel = -xmin / static_cast<float>(panels);
        const float step = kItajimeStrip * 0.5f / static_cast<float>(std::max(1, panels - 1));
        for (int k = panels - 1; k >= 1; --k) {
            const float start = kItajimeStrip * 0.5f + step * static_cast<float>(panels - 1 - k);
            f.AddHinge(points, {-static_cast<float>(k) * panel, 0}, {-1, 0}, start, start + step);
        }
        float zmin = 1e9f, zmax = -1e9f;
        for (const Vec3& p : points) {
            zmin = std::min(zmin, p.z);
            zmax = std::max(zmax, p.z);
        }
        f.strip_ = {-panel, 0, zmin, 2 * panel / std::sqrt(3.0f), 0};
        f.strip_.Lines = std::max(1, static_cast<int>(std::ceil((zmax - zmin) / (f.strip_.Side * 0.5f))) - 1);
    }
    // The triangles stand apart first, each a step above the next, then fold over onto the last one as
    // an accordion does, the strip's layers turned over in every other one; at each fold the layers bend
    // round one another, the outer round the wider circle. Last the stack is set on the middle.
    static constexpr float kItajimeCrease = 0.06f;  // the cloth each side of a fold that goes round its bend
    static Vec3 ItajimeBundle(const ShirtFoldProgram& f, Vec3 p, float t, float*) {
        const ShirtFoldProgram::Strip& s = f.strip_;
        if (t <= kItajimeStrip || s.Lines == 0) return p;
        const float amount = SmoothStep(kItajimeStrip, 0.95f, t);
        constexpr float gap = ShirtFoldProgram::LayerGap, thick = 4 * gap, step = 6 * gap;
        const Vec2 at(p.x, p.z);
        const int triangle = ItajimeTriangle(s, at);
        auto base = [&](int k) { return step * static_cast<float>(s.Lines - k); };
        auto layer = [&](int k, float y) { return (s.Lines - k) % 2 ? thick - y : y; };
        Vec2 q = ItajimeReflect(s, at, triangle);
        float y = base(triangle) + layer(triangle, p.y);
        float place = static_cast<float>(triangle);  // along the accordion, for the spread while it folds
        // Near the line above or below, the point goes round the bend between its triangle and the next.
        const float above = triangle < s.Lines ? -glm::dot(at - ItajimeEnd(s, triangle, true), ItajimeNormal(s, triangle)) : 1e9f;
        const float below = triangle > 0 ? glm::dot(at - ItajimeEnd(s, triangle - 1, true), ItajimeNormal(s, triangle - 1)) : 1e9f;
        if (std::min(above, below) < kItajimeCrease) {
            const bool up = above < below;
            const int line = up ? triangle : triangle - 1;  // the bend between triangles line and line + 1
            const float d = up ? above : below;
            const Vec2 n = ItajimeNormal(s, line);
            const Vec2 foot = ItajimeReflect(s, at - n * glm::dot(at - ItajimeEnd(s, line, true), n), line + 1);
            const Vec2 inward = glm::normalize(ItajimeMiddle(s) - foot);
            const Vec2 outward = -(inward - glm::dot(inward, Perp(ItajimeNormalFinal(s, line))) * Perp(ItajimeNormalFinal(s, line)));
            // The bend's angle: 0 where the lower triangle's cloth starts round it, pi where the upper's
            // comes out.
            const float turn = up ? 0.5f * kPi * (1 - d / kItajimeCrease) : kPi - 0.5f * kPi * (1 - d / kItajimeCrease);
            // The layer goes round from its place in the lower triangle's fold to its place in the next.
            const float from = base(line) + layer(line, p.y), to = base(line + 1) + layer(line + 1, p.y);
            const float mid = (from + to) * 0.5f, radius = (from - to) * 0.5f;
            const Vec2 out = glm::length(outward) > 1e-6f ? glm::normalize(outward) : -inward;
            q = foot + out * (radius * std::sin(turn) - kItajimeCrease * std::abs(std::cos(turn)));
            y = mid + radius * std::cos(turn);
            place = static_cast<float>(line) + turn / kPi;
        }
        // First each triangle rises a step above the next, its layers as they lay; then they swing over,
        // spread further apart on the way, and come down turned as the accordion lays them.
        const float over = SmoothStep(0.1f, 1.0f, amount);
        Vec2 xz = at + (q - at) * over;
        xz += (f.centre_ - ItajimeMiddle(s)) * SmoothStep(0.8f, 1.0f, amount);
        const float risen = p.y + step * (static_cast<float>(s.Lines) - place) * std::min(1.0f, amount / 0.1f);
        const float spread = std::sin(kPi * over) * step * (static_cast<float>(s.Lines) - place);
        return On(xz, risen + (y - risen) * over + spread);
    }
    // The normal of the side of the last triangle that the k-th line folds onto.
    static Vec2 ItajimeNormalFinal(const ShirtFoldProgram::Strip& s, int k) {
        const Vec2 a = ItajimeReflect(s, ItajimeEnd(s, k, true), k + 1), b = ItajimeReflect(s, ItajimeEnd(s, k, false), k + 1);
        return Perp(glm::normalize(b - a));
    }
    static Vec2 ItajimeMiddle(const ShirtFoldProgram::Strip& s) {
        const int n = s.Lines;
        return (ItajimeEnd(s, n - 1, true) + ItajimeEnd(s, n - 1, false) + ItajimeEnd(s, n, true) + ItajimeEnd(s, n, false) -
                ItajimeShared(s, n)) / 3.0f;
    }
    // The corner the (n - 1)-th and n-th lines share.
    static Vec2 ItajimeShared(const ShirtFoldProgram::Strip& s, int n) {
        const Vec2 a = ItajimeEnd(s, n - 1, true), b = ItajimeEnd(s, n - 1, false);
        const Vec2 c = ItajimeEnd(s, n, true), d = ItajimeEnd(s, n, false);
        for (Vec2 u : {a, b})
            for (Vec2 v : {c, d})
                if (glm::distance(u, v) < 1e-4f) return u;
        return a;
    }
    // The triangles' creases, pressed shut under the clamps: lines along the strip's slanted folds.
    static float ItajimeCreases(const ShirtFoldProgram& f, Vec2 uv) {
        const Vec3 p = f.Apply(ShirtFoldProgram::RestPoint(uv), {kItajimeStrip, 0, 0});
        float nearest = 1e9f;
        for (int k = 0; k < f.strip_.Lines; ++k) {
            const Vec2 a = ItajimeEnd(f.strip_, k, true), b = ItajimeEnd(f.strip_, k, false);
            nearest = std::min(nearest, SegmentDistance(Vec2(p.x, p.z), a, b));
        }
        return Clamp01(1 - nearest / 0.03f);
    }
    static float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
        const Vec2 e = b - a;
        return glm::distance(p, a + e * Clamp01(glm::dot(p - a, e) / glm::dot(e, e)));
    }
    static void ItajimeBands(ShirtFoldProgram& f, const std::vector<Vec3>& folded, const Bounds&, Vec2) {
        // A clamp near each side of the triangle, parallel to it.
        const int n = f.strip_.Lines;
        if (n == 0) return;
        const Vec2 shared = ItajimeShared(f.strip_, n);
        std::vector<Vec2> corners{shared};
        for (Vec2 c : {ItajimeEnd(f.strip_, n - 1, true), ItajimeEnd(f.strip_, n - 1, false), ItajimeEnd(f.strip_, n, true),
                       ItajimeEnd(f.strip_, n, false)})
            if (glm::distance(c, shared) > 1e-4f) corners.push_back(c);
        const Vec2 mid = ItajimeMiddle(f.strip_), shift = f.centre_ - mid;
        for (size_t k = 0; k < 3; ++k) {
            const Vec2 foot = (corners[k] + corners[(k + 1) % 3]) * 0.5f;
            f.bands_.push_back(f.BandAcross(folded, mid + shift + (foot - mid) * 0.5f, foot - mid));
        }
    }

    static Vec3 Still(const ShirtFoldProgram&, Vec3 p, float, float*) { return p; }
    static float NoVeins(const ShirtFoldProgram&, Vec2) { return 0; }
};

const TieRecipes::Recipe& TieRecipes::Of(ShirtTie tie) {
    static const Recipe recipes[] = {
        {ShirtTie::Spiral, SpiralFolds, SpiralBundle, SpiralBands, NoVeins, 0.5f},
        {ShirtTie::Stripes, StripesFolds, Still, StripesBands, NoVeins, 0.26f},
        {ShirtTie::Bullseye, BullseyeFolds, BullseyeBundle, BullseyeBands, NoVeins, 0.45f},
        {ShirtTie::Crumple, CrumpleFolds, CrumpleBundle, CrumpleBands, CrumpleVeins, 0.22f},
        {ShirtTie::Chevron, ChevronFolds, Still, ChevronBands, NoVeins, 0.3f},
        {ShirtTie::Heart, HeartFolds, HeartBundle, HeartBands, HeartVeins, 0.25f},
        {ShirtTie::Sunburst, SunburstFolds, SunburstBundle, SunburstBands, SunburstVeins, 0.3f},
        {ShirtTie::Itajime, ItajimeFolds, ItajimeBundle, ItajimeBands, ItajimeCreases, 0.4f},
    };
    for (const Recipe& r : recipes)
        if (r.Tie == tie) return r;
    return recipes[0];
}

ShirtFoldProgram::ShirtFoldProgram(ShirtOutfit outfit, ShirtTie tie, const Mesh& rest)
    : outfit_(outfit), tie_(tie) {
    std::vector<Vec3> points = rest.vertices();
    centre_ = BodyMiddle();
    float xmin = 1e9f, xmax = -1e9f;
    reach_ = 0.1f;
    for (const Vec3& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        reach_ = std::max(reach_, glm::distance(Vec2(p.x, p.z), centre_));
    }
    seed_ = static_cast<float>(static_cast<int>(outfit) * 4 + static_cast<int>(tie));
    TieRecipes::Of(tie).Folds(*this, points, xmin, xmax);
    std::vector<Vec3> folded(points.size());
    for (size_t i = 0; i < points.size(); ++i) folded[i] = Bundle(points[i], 1.0f, nullptr);
    PlaceBands(folded);
}

namespace {
constexpr int kCoreSteps = 180;
}

void ShirtFoldProgram::MeasureCore() {
    // Where a ray from the middle first leaves the outline, then the least over a neighbourhood of
    // directions and a blur, so the reach runs smoothly past the armpits and never past the cloth.
    const ShirtOutline outline(outfit_);
    std::vector<float> exit(kCoreSteps);
    for (int i = 0; i < kCoreSteps; ++i) {
        const Vec2 d = Dir(360.0f * static_cast<float>(i) / kCoreSteps);
        float r = 0.02f;
        while (r < ClothSize && outline.Distance((centre_ + d * r) / ClothSize + Vec2(0.5f)) < 0) r += 0.01f;
        exit[static_cast<size_t>(i)] = r;
    }
    auto wrap = [](int i) { return static_cast<size_t>((i % kCoreSteps + kCoreSteps) % kCoreSteps); };
    std::vector<float> low(kCoreSteps);
    for (int i = 0; i < kCoreSteps; ++i) {
        float m = exit[static_cast<size_t>(i)];
        for (int k = -8; k <= 8; ++k) m = std::min(m, exit[wrap(i + k)]);
        low[static_cast<size_t>(i)] = m;
    }
    core_.assign(kCoreSteps, 0.0f);
    for (int i = 0; i < kCoreSteps; ++i) {
        float sum = 0;
        for (int k = -6; k <= 6; ++k) sum += low[wrap(i + k)];
        core_[static_cast<size_t>(i)] = sum / 13.0f;
    }
}

float ShirtFoldProgram::CoreReach(float angle) const {
    if (core_.empty()) return reach_;
    float f = angle / (2 * kPi) * kCoreSteps;
    f -= std::floor(f / kCoreSteps) * kCoreSteps;
    const int i = static_cast<int>(f) % kCoreSteps;
    const float w = f - std::floor(f);
    return core_[static_cast<size_t>(i)] * (1 - w) + core_[static_cast<size_t>((i + 1) % kCoreSteps)] * w;
}

float ShirtFoldProgram::HeartShare(Vec2 uv) {
    const Vec3 p = RestPoint(uv);
    return HeartOf(Vec2(p.x, p.z) - BodyMiddle()).Share;
}

ShirtFoldProgram::PleatPoint ShirtFoldProgram::Pleat(float phase) {
    // The knots of one period: (rest length, folded place, level). Down through the layers in turn, forward
    // and back, a short bend between each two, then the single layer climbing back to the top.
    struct Knot {
        float Rest, Place, Level;
    };
    static const std::array<Knot, 2 * PleatLevels + 3> knots = [] {
        std::array<Knot, 2 * PleatLevels + 3> k{};
        constexpr float depth = 0.5f, bend = 0.025f;
        size_t n = 0;
        float rest = 0;
        k[n++] = {0, 0, PleatLevels};
        for (int level = PleatLevels; level >= 0; --level) {
            const bool forward = (PleatLevels - level) % 2 == 0;
            rest += depth;
            k[n++] = {rest, forward ? depth : 0.0f, static_cast<float>(level)};
            if (level > 0) {
                rest += bend;
                k[n++] = {rest, forward ? depth : 0.0f, static_cast<float>(level - 1)};
            }
        }
        rest += 1 - depth;
        k[n++] = {rest, 1, PleatLevels};
        for (Knot& knot : k) knot.Rest /= rest;
        return k;
    }();
    phase -= std::floor(phase);
    size_t i = 1;
    while (i + 1 < knots.size() && knots[i].Rest < phase) ++i;
    const Knot& a = knots[i - 1];
    const Knot& b = knots[i];
    const float w = b.Rest > a.Rest ? (phase - a.Rest) / (b.Rest - a.Rest) : 0;
    return {a.Place + (b.Place - a.Place) * w, a.Level + (b.Level - a.Level) * w};
}

Vec3 ShirtFoldProgram::Gather(Vec3 p, float amount, float disc, int pleats, float twist) const {
    const Vec2 q = Vec2(p.x, p.z) - centre_;
    const float r = glm::length(q);
    if (amount <= 0 || r < 1e-6f) return p;
    const float angle = std::atan2(q.y, q.x);
    // Distance out as a share of the body's reach that way: the cloth within it makes the disc; the
    // sleeves and the hem's corners beyond it crowd into the rim.
    float rho = r / CoreReach(angle);
    if (rho > 1) rho = 1 + (1 - std::exp(-(rho - 1) * 2.5f)) / 2.5f;
    const float out = disc * rho / 1.4f;
    // The pleats start a little out from the pinch, where there is cloth enough to lay them; some are
    // deep and some shallow, as fingers never lay two pleats alike.
    const Vec2 round(std::cos(angle), std::sin(angle));
    const float depth = amount * SmoothStep(0.3f, 0.7f, rho) * (0.45f + 0.55f * ValueNoise(round * 4.0f + Vec2(seed_, rho)));
    const float period = 2 * kPi / static_cast<float>(pleats);
    // Each pleat leans with the twist, so its folds curve on the opened shirt, and wanders a little (gently
    // enough that the pleats keep their order).
    const float wander = 0.1f * (ValueNoise(round * 2.5f + Vec2(rho * 1.5f, seed_)) - 0.5f);
    const float phase = angle / period - 0.55f * rho / period + wander * 2.0f;
    const ShirtFoldProgram::PleatPoint pleat = ShirtFoldProgram::Pleat(phase);
    const float folded = angle + amount * twist * std::min(rho, 1.2f) + depth * period * (pleat.Place - (phase - std::floor(phase)));
    const float radius = r + (out - r) * amount;
    p.x = centre_.x + radius * std::cos(folded);
    p.z = centre_.y + radius * std::sin(folded);
    p.y += depth * pleat.Level * kPleatGap;
    // The pinch: the middle stands up a little, drawn up by the fingers that turned it.
    const float near = std::max(0.0f, 1 - radius / 0.3f);
    p.y += amount * 0.05f * near * near;
    return p;
}

void ShirtFoldProgram::AddHinge(std::vector<Vec3>& points, Vec2 point, Vec2 normal, float start, float end) {
    Hinge h;
    h.Point = point;
    h.Normal = glm::normalize(normal);
    h.Start = start;
    h.End = end;
    // The axis sits above every layer of the flap, and so high that the flap, turned over, comes down a
    // layer's gap above everything under it: halfway between the flap's top and the top of what it
    // lands on, so a thin flap lies down on a thick stack instead of floating over it.
    float reach = 0;
    for (const Vec3& p : points) reach = std::max(reach, glm::dot(Vec2(p.x, p.z) - point, h.Normal));
    float flap = 0, under = 0;
    for (const Vec3& p : points) {
        const float d = glm::dot(Vec2(p.x, p.z) - point, h.Normal);
        if (d > 0)
            flap = std::max(flap, p.y);
        else if (d >= -reach)
            under = std::max(under, p.y);
    }
    h.Axis = std::max(flap + BendRadius, (flap + under + LayerGap) * 0.5f);
    hinges_.push_back(h);
    // Lay the flap down for the folds that come after this one.
    const Angle over{kPi, 0.0f, -1.0f};
    for (Vec3& p : points) p = Turn(h, p, over, nullptr);
}

// One hinge turned by theta: a point of the flap at distance d from the line and height y rolls round a
// circle of radius Axis - y (the top layer of the stack on the tightest one), then runs on along the
// tangent.
Vec3 ShirtFoldProgram::Turn(const Hinge& h, Vec3 p, const Angle& a, float* crease) {
    const float theta = a.Theta;
    const float d = (p.x - h.Point.x) * h.Normal.x + (p.z - h.Point.y) * h.Normal.y;
    if (d <= 0) {
        if (crease && d > -0.03f) *crease = std::max(*crease, (1 + d / 0.03f) * theta / kPi);
        return p;
    }
    const float rho = std::max(h.Axis - p.y, BendRadius);
    float x, y;
    const float bend = rho * theta;
    if (d < bend) {
        const float phi = d / rho;
        x = rho * std::sin(phi);
        y = h.Axis - rho * std::cos(phi);
    } else {
        const float s = d - bend;
        x = rho * a.Sin + s * a.Cos;
        y = h.Axis - rho * a.Cos + s * a.Sin;
    }
    if (crease) {
        const float half = rho * kPi * 0.5f + 0.03f;
        *crease = std::max(*crease, Clamp01(1 - std::abs(d - rho * kPi * 0.5f) / half) * theta / kPi);
    }
    p.x += h.Normal.x * (x - d);
    p.z += h.Normal.y * (x - d);
    p.y = y;
    return p;
}

int ShirtFoldProgram::Angles(float t, Angle* out) const {
    int n = 0;
    for (const Hinge& h : hinges_) {
        if (t <= h.Start || n >= kMaxHinges) break;
        const float theta = kPi * SmoothStep(h.Start, h.End, t);
        out[n++] = {theta, std::sin(theta), std::cos(theta)};
    }
    return n;
}

Vec3 ShirtFoldProgram::Apply(const Vec3& rest, const ShirtPose& pose, float* crease) const {
    Angle angles[kMaxHinges];
    const int turned = Angles(Clamp01(pose.Fold), angles);
    return Apply(rest, pose, angles, turned, crease);
}

Vec3 ShirtFoldProgram::Apply(const Vec3& rest, const ShirtPose& pose, const Angle* angles, int turned,
                             float* crease) const {
    const float t = Clamp01(pose.Fold);
    Vec3 p = rest;
    if (crease) *crease = 0;
    for (int k = 0; k < turned; ++k) p = Turn(hinges_[static_cast<size_t>(k)], p, angles[k], crease);
    p = Bundle(p, t, crease);
    if (pose.Squeeze > 0) p = Squeeze(p, pose.Squeeze);
    if (pose.Wobble != 0) {
        const float w = std::clamp(pose.Wobble, -0.5f, 0.5f);
        p.y *= 1 - w;
        p.x = centre_.x + (p.x - centre_.x) * (1 + 0.5f * w);
        p.z = centre_.y + (p.z - centre_.y) * (1 + 0.5f * w);
    }
    return p;
}

// Moves of the whole bundle after the folds: each maps every layer alike where it lies on the table (a
// turn about the middle, a lift, a squash towards it), so the stack keeps its order.
Vec3 ShirtFoldProgram::Bundle(Vec3 p, float t, float* crease) const {
    return TieRecipes::Of(tie_).Bundle(*this, p, t, crease);
}

Vec3 ShirtFoldProgram::Squeeze(Vec3 p, float amount) const {
    // Where bands cross (the spiral's, at its middle) the cloth is pressed down by the tightest one, not
    // by each in turn, and pulled in by them together no further than by one.
    float pressed = 0, sum = 0;
    Vec2 pull(0.0f);
    for (const ShirtBand& b : bands_) {
        const Vec2 rel = Vec2(p.x - b.Centre.x, p.z - b.Centre.z);
        const Vec2 along(b.Along.x, b.Along.z), across(b.Across.x, b.Across.z);
        const float a = glm::dot(rel, along) / kBandReach;
        const float w = std::exp(-a * a) * amount;
        const float c = glm::dot(rel, across);
        pull -= across * (c * 0.05f * w);
        pressed = std::max(pressed, w);
        sum += w;
    }
    pull /= std::max(sum / std::max(pressed, 1e-6f), 1.0f);
    p.x += pull.x;
    p.z += pull.y;
    p.y *= 1 - 0.3f * std::min(pressed, 1.0f);
    return p;
}

void ShirtFoldProgram::Deform(const std::vector<Vec3>& rest, const ShirtPose& pose, std::vector<Vec3>& out) const {
    out.resize(rest.size());
    Angle angles[kMaxHinges];
    const int turned = Angles(Clamp01(pose.Fold), angles);
    for (size_t i = 0; i < rest.size(); ++i) out[i] = Apply(rest[i], pose, angles, turned, nullptr);
}

ShirtBand ShirtFoldProgram::BandAcross(const std::vector<Vec3>& folded, Vec2 centre, Vec2 along, float reach) const {
    along = glm::normalize(along);
    const Vec2 across = Perp(along);
    auto inSlab = [&](Vec2 rel) { return std::abs(glm::dot(rel, along)) <= kBandSlab && glm::dot(rel, rel) <= reach * reach; };
    // The loop spans the slice's cloth, leaving out stray wisps at its ends.
    std::vector<float> spread;
    float top = LayerGap;
    for (const Vec3& p : folded) {
        const Vec2 rel = Vec2(p.x, p.z) - centre;
        if (!inSlab(rel)) continue;
        spread.push_back(glm::dot(rel, across));
        top = std::max(top, p.y);
    }
    std::sort(spread.begin(), spread.end());
    float lo = 0, hi = 0;
    if (!spread.empty()) {
        lo = spread[spread.size() / 50];
        hi = spread[spread.size() - 1 - spread.size() / 50];
    }
    ShirtBand b;
    b.Centre = On(centre + across * ((lo + hi) * 0.5f));
    b.Across = On(across);
    b.Along = On(along);
    b.HalfWidth = (hi - lo) * 0.5f + 0.03f;
    b.Height = top;
    // The cloth's top across the slice, held over its neighbours so the band drapes instead of dipping.
    constexpr int kBins = 24;
    std::vector<float> bins(kBins, 0.0f);
    const float mid = (lo + hi) * 0.5f;
    for (const Vec3& p : folded) {
        const Vec2 rel = Vec2(p.x, p.z) - centre;
        if (!inSlab(rel)) continue;
        const float f = (glm::dot(rel, across) - mid + b.HalfWidth) / (2 * b.HalfWidth);
        const int i = std::clamp(static_cast<int>(f * kBins), 0, kBins - 1);
        bins[static_cast<size_t>(i)] = std::max(bins[static_cast<size_t>(i)], p.y);
    }
    b.Profile.assign(kBins, 0.0f);
    for (int i = 0; i < kBins; ++i)
        for (int j = std::max(0, i - 1); j <= std::min(kBins - 1, i + 1); ++j)
            b.Profile[static_cast<size_t>(i)] = std::max(b.Profile[static_cast<size_t>(i)], bins[static_cast<size_t>(j)]);
    return b;
}

void ShirtFoldProgram::PlaceBands(const std::vector<Vec3>& folded) {
    Bounds box{Vec3(1e9f), Vec3(-1e9f)};
    Vec2 mean(0.0f);
    for (const Vec3& p : folded) {
        box.Encapsulate(p);
        mean += Vec2(p.x, p.z);
    }
    if (!folded.empty()) mean /= static_cast<float>(folded.size());
    TieRecipes::Of(tie_).Bands(*this, folded, box, mean);
}

namespace {
// How many layers of the folded cloth lie over and under each point: the folded triangles binned by where
// they lie on the table.
class LayerCount {
public:
    LayerCount(std::vector<Vec3> folded, const std::vector<uint32_t>& triangles)
        : points_(std::move(folded)), triangles_(triangles) {
        for (const Vec3& p : points_) {
            lo_ = glm::min(lo_, Vec2(p.x, p.z));
            hi_ = glm::max(hi_, Vec2(p.x, p.z));
        }
        bins_.resize(static_cast<size_t>(kBins * kBins));
        for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
            Vec2 a(1e9f), b(-1e9f);
            for (size_t k = 0; k < 3; ++k) {
                const Vec3& p = points_[triangles_[t + k]];
                a = glm::min(a, Vec2(p.x, p.z));
                b = glm::max(b, Vec2(p.x, p.z));
            }
            const auto [x0, z0] = Bin(a);
            const auto [x1, z1] = Bin(b);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) bins_[static_cast<size_t>(z * kBins + x)].push_back(static_cast<uint32_t>(t));
        }
    }
    // Layers above and below the folded point q (its own layer not counted).
    std::pair<int, int> AboveBelow(Vec3 q) const {
        const auto [x, z] = Bin(Vec2(q.x, q.z));
        int above = 0, below = 0;
        for (uint32_t t : bins_[static_cast<size_t>(z * kBins + x)]) {
            const Vec3 a = points_[triangles_[t]], b = points_[triangles_[t + 1]], c = points_[triangles_[t + 2]];
            const float d = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            if (std::abs(d) < 1e-12f) continue;
            const float u = ((q.x - a.x) * (c.z - a.z) - (c.x - a.x) * (q.z - a.z)) / d;
            const float w = ((b.x - a.x) * (q.z - a.z) - (q.x - a.x) * (b.z - a.z)) / d;
            if (u < 0 || w < 0 || u + w >= 1) continue;
            const float y = a.y + (b.y - a.y) * u + (c.y - a.y) * w;
            if (y > q.y + ShirtFoldProgram::LayerGap * 0.5f)
                ++above;
            else if (y < q.y - ShirtFoldProgram::LayerGap * 0.5f)
                ++below;
        }
        return {above, below};
    }

private:
    static constexpr int kBins = 64;
    std::pair<int, int> Bin(Vec2 p) const {
        const Vec2 f = (p - lo_) / glm::max(hi_ - lo_, Vec2(1e-6f)) * static_cast<float>(kBins);
        return {std::clamp(static_cast<int>(f.x), 0, kBins - 1), std::clamp(static_cast<int>(f.y), 0, kBins - 1)};
    }
    std::vector<Vec3> points_;
    const std::vector<uint32_t>& triangles_;
    std::vector<std::vector<uint32_t>> bins_;
    Vec2 lo_{1e9f}, hi_{-1e9f};
};

// A resist line's look along its length: `profile` is 1 in its middle .. 0 at its sides. The line is cut
// from the profile at a threshold that wanders with the noise, so it swells and thins (a crinkle), and
// its strength wanders too; `width` > 0 makes it wider overall.
float Crinkle(float profile, Vec2 uv, float seed, float width) {
    const float wander = ValueNoise(uv * 22.0f + seed) * 0.65f + ValueNoise(uv * 70.0f - seed) * 0.35f;
    const float cut = std::clamp(0.62f - width - 0.5f * (wander - 0.5f), 0.05f, 0.95f);
    const float line = SmoothStep(cut, cut + 0.22f, profile);
    const float strength = 0.55f + 0.45f * ValueNoise(uv * 9.0f + 3.0f * seed);
    return line * strength;
}
}  // namespace

Image ShirtFoldProgram::ResistOverlay(const ShirtOutline& outline, int size) const {
    Image image(size, size, 4);
    const ShirtPose tied{1.0f, 1.0f, 0.0f};
    // The layers over every point of a coarse grid of the texture, read back with filtering below.
    constexpr int kGrid = 96;
    std::vector<float> inner(static_cast<size_t>((kGrid + 1) * (kGrid + 1)), 0.0f);
    {
        const std::shared_ptr<Mesh> cloth = outline.BuildCloth(kGrid);
        std::vector<Vec3> folded;
        Deform(cloth->vertices(), tied, folded);
        const LayerCount layers(std::move(folded), cloth->triangles());
        for (int j = 0; j <= kGrid; ++j)
            for (int i = 0; i <= kGrid; ++i) {
                const Vec2 uv(static_cast<float>(i) / kGrid, static_cast<float>(j) / kGrid);
                if (outline.Distance(uv) > 0.03f) continue;
                const auto [above, below] = layers.AboveBelow(Apply(RestPoint(uv), tied));
                // The dye soaks in from the outside of the bundle: the layers deepest inside take least.
                const float deep = static_cast<float>(std::min(above, below));
                inner[static_cast<size_t>(j * (kGrid + 1) + i)] = deep / (deep + 2.5f);
            }
    }
    auto innerAt = [&](Vec2 uv) {
        const Vec2 f = glm::clamp(uv * static_cast<float>(kGrid), Vec2(0.0f), Vec2(kGrid - 1e-3f));
        const int i = static_cast<int>(f.x), j = static_cast<int>(f.y);
        const float wx = f.x - static_cast<float>(i), wy = f.y - static_cast<float>(j);
        auto at = [&](int a, int b) { return inner[static_cast<size_t>(b * (kGrid + 1) + a)]; };
        return (at(i, j) * (1 - wx) + at(i + 1, j) * wx) * (1 - wy) + (at(i, j + 1) * (1 - wx) + at(i + 1, j + 1) * wx) * wy;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 uv{(static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                          (static_cast<float>(y) + 0.5f) / static_cast<float>(size)};
            uint8_t* px = image.Texel(x, y);
            px[0] = 255;
            px[1] = 253;
            px[2] = 247;
            px[3] = 0;
            if (outline.Distance(uv) > 0.02f) continue;
            float crease = 0;
            const Vec3 q = Apply(RestPoint(uv), tied, &crease);
            // Under a band: the squeezed cloth the dye could not get into, wider and whiter than a fold's
            // line, thinning out towards the ends of the band where it pressed less.
            // The layers deep in the stack are pressed hardest and keep the widest line.
            const float pressed = 0.6f + 1.4f * innerAt(uv);
            float band = 0;
            for (size_t k = 0; k < bands_.size(); ++k) {
                const ShirtBand& b = bands_[k];
                const Vec2 rel(q.x - b.Centre.x, q.z - b.Centre.z);
                const float across = std::abs(glm::dot(rel, Vec2(b.Across.x, b.Across.z))) / b.HalfWidth;
                if (across > 1.1f) continue;
                const float along = std::abs(glm::dot(rel, Vec2(b.Along.x, b.Along.z)));
                const float ends = 1 - SmoothStep(0.55f, 1.1f, across);
                const float profile = Clamp01(1 - along / (0.06f * pressed * (0.5f + 0.5f * ends)));
                band = std::max(band, Crinkle(profile, uv, seed_ + static_cast<float>(k), 0.15f) * (0.35f + 0.65f * ends));
            }
            const TieRecipes::Recipe& recipe = TieRecipes::Of(tie_);
            const float fold = std::max(recipe.CreaseMarks * Crinkle(crease, uv, seed_ + 11.0f, -0.08f),
                                        0.62f * Crinkle(recipe.Veins(*this, uv), uv, seed_ + 5.0f, 0.05f));
            // The inner folds blotchy rather than evenly pale, as the dye finds its way in unevenly.
            const float blotch = 0.6f + 0.8f * ValueNoise(uv * 14.0f + seed_ * 3.0f);
            const float depth = Clamp01(innerAt(uv) * blotch);
            const float grain = 0.8f + 0.2f * ValueNoise(uv * 140.0f + seed_);
            const float alpha = Clamp01(std::max({0.97f * band, fold, 0.45f * depth}) * grain);
            px[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    return image;
}

const ShirtShape& ShirtShape::Of(ShirtOutfit outfit, ShirtTie tie) {
    // Made once and kept for the life of the program (the cloth is a CPU mesh, never drawn itself).
    static std::mutex lock;
    static auto* shapes = new std::map<std::pair<int, int>, ShirtShape>();
    std::lock_guard<std::mutex> guard(lock);
    const auto key = std::make_pair(static_cast<int>(outfit), static_cast<int>(tie));
    auto it = shapes->find(key);
    if (it != shapes->end()) return it->second;
    ShirtOutline outline(outfit);
    ShirtShape shape;
    shape.Cloth = outline.BuildCloth(ClothCells);
    auto program = std::make_shared<ShirtFoldProgram>(outfit, tie, *shape.Cloth);
    shape.Overlay = std::make_shared<Image>(CachedImage(
        "overlay-" + std::to_string(key.first) + "-" + std::to_string(key.second) + "-" + std::to_string(OverlaySize),
        [&] { return program->ResistOverlay(outline, OverlaySize); }));
    shape.Program = std::move(program);
    return shapes->emplace(key, std::move(shape)).first->second;
}
