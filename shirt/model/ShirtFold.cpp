#include "shirt/model/ShirtFold.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "platform/render/CachedImage.h"

namespace {
constexpr float kPi = 3.14159265358979f;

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

ShirtFoldProgram::ShirtFoldProgram(ShirtOutfit outfit, ShirtTie tie, const Mesh& rest)
    : outfit_(outfit), tie_(tie) {
    std::vector<Vec3> points = rest.vertices();
    centre_ = Vec2(0.0f, (0.47f - 0.5f) * ClothSize);
    float xmin = 1e9f, xmax = -1e9f;
    reach_ = 0.1f;
    for (const Vec3& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        reach_ = std::max(reach_, glm::distance(Vec2(p.x, p.z), centre_));
    }
    seed_ = static_cast<float>(static_cast<int>(outfit) * 4 + static_cast<int>(tie));
    switch (tie) {
        case ShirtTie::Stripes: {
            // An accordion of seven panels, the outer ones turned in first, onto the middle one.
            const float panel = (xmax - xmin) / 7.0f;
            for (int k = 0; k < 3; ++k) {
                const float step = 1.0f / 6.0f;
                AddHinge(points, {xmin + static_cast<float>(6 - k) * panel, 0}, {1, 0}, step * static_cast<float>(2 * k),
                         step * static_cast<float>(2 * k + 1));
                AddHinge(points, {xmin + static_cast<float>(k + 1) * panel, 0}, {-1, 0}, step * static_cast<float>(2 * k + 1),
                         step * static_cast<float>(2 * k + 2));
            }
            break;
        }
        case ShirtTie::Spiral:
            // Halves and quarters through the middle; the quarter then fans out and twists into a coil.
            AddHinge(points, centre_, {1, 0}, 0.0f, 0.3f);
            AddHinge(points, centre_, {0, 1}, 0.3f, 0.6f);
            break;
        case ShirtTie::Bullseye:
            // The middle is drawn up first, then the cloth folds into a narrow cone around it.
            AddHinge(points, centre_, {1, 0}, 0.18f, 0.38f);
            AddHinge(points, centre_, {0, 1}, 0.38f, 0.58f);
            AddHinge(points, centre_, Dir(135), 0.58f, 0.78f);
            AddHinge(points, centre_, Dir(157.5f), 0.78f, 1.0f);
            break;
        case ShirtTie::Crumple: {
            // Corners and edges pushed in towards the middle, every time from another side.
            const float angles[] = {20.0f, 200.0f, 115.0f, 295.0f, 160.0f};
            const float shares[] = {0.5f, 0.45f, 0.45f, 0.4f, 0.35f};
            for (int k = 0; k < 5; ++k) {
                const Vec2 n = Dir(angles[k] + 9.0f * static_cast<float>(outfit));
                float far = 0;
                for (const Vec3& p : points) far = std::max(far, glm::dot(Vec2(p.x, p.z) - centre_, n));
                AddHinge(points, centre_ + n * (far * shares[k]), n, 0.2f * static_cast<float>(k),
                         0.2f * static_cast<float>(k + 1));
            }
            break;
        }
    }
    std::vector<Vec3> folded(points.size());
    for (size_t i = 0; i < points.size(); ++i) folded[i] = Bundle(points[i], 1.0f);
    PlaceBands(folded);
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
    p = Bundle(p, t);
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
Vec3 ShirtFoldProgram::Bundle(Vec3 p, float t) const {
    Vec2 q = Vec2(p.x, p.z) - centre_;
    const float r = glm::length(q);
    switch (tie_) {
        case ShirtTie::Spiral: {
            // Pinched up in the middle while folding; then the folded wedge fans out round the middle into
            // a flat disc and twists, the further out the more, so its creases run in spirals.
            const float pinch = std::sin(kPi * Clamp01(t / 0.62f)) * 0.12f;
            const float near = std::max(0.0f, 1 - r / 0.5f);
            p.y += pinch * near * near;
            const float coil = SmoothStep(0.62f, 1.0f, t);
            if (coil > 0 && r > 1e-6f) {
                const float mid = 225.0f * kPi / 180.0f;
                float off = std::atan2(q.y, q.x) - mid;
                off = std::remainder(off, 2 * kPi);
                const float angle = mid + off * (1 + 2.8f * coil);
                const float radius = r * (1 - 0.45f * coil);
                const float turn = coil * 2 * kPi * 0.45f * (r / reach_);
                q = radius * Vec2(std::cos(angle + turn), std::sin(angle + turn));
            }
            break;
        }
        case ShirtTie::Bullseye: {
            const float lift = SmoothStep(0.0f, 0.2f, t) * 0.3f;
            const float near = std::max(0.0f, 1 - r / 0.8f);
            p.y += lift * near * std::sqrt(near);
            break;
        }
        case ShirtTie::Crumple: {
            if (r > 1e-6f) {
                const float a = std::atan2(q.y, q.x);
                const float squash = 1 - 0.22f * t * (0.6f + 0.4f * std::sin(3 * a + seed_));
                q *= squash;
            }
            const float bumps = 0.5f + 0.5f * std::sin(5.0f * p.x + seed_) * std::sin(4.0f * p.z + 1.0f);
            p.y += t * 0.045f * bumps;
            break;
        }
        case ShirtTie::Stripes:
            break;
    }
    p.x = centre_.x + q.x;
    p.z = centre_.y + q.y;
    return p;
}

Vec3 ShirtFoldProgram::Squeeze(Vec3 p, float amount) const {
    for (const ShirtBand& b : bands_) {
        const Vec2 rel = Vec2(p.x - b.Centre.x, p.z - b.Centre.z);
        const Vec2 along(b.Along.x, b.Along.z), across(b.Across.x, b.Across.z);
        const float a = glm::dot(rel, along) / kBandReach;
        const float w = std::exp(-a * a) * amount;
        const float c = glm::dot(rel, across);
        p.x -= across.x * c * 0.1f * w;
        p.z -= across.y * c * 0.1f * w;
        p.y *= 1 - 0.3f * w;
    }
    return p;
}

void ShirtFoldProgram::Deform(const std::vector<Vec3>& rest, const ShirtPose& pose, std::vector<Vec3>& out) const {
    out.resize(rest.size());
    Angle angles[kMaxHinges];
    const int turned = Angles(Clamp01(pose.Fold), angles);
    for (size_t i = 0; i < rest.size(); ++i) out[i] = Apply(rest[i], pose, angles, turned, nullptr);
}

ShirtBand ShirtFoldProgram::BandAcross(const std::vector<Vec3>& folded, Vec2 centre, Vec2 along) const {
    along = glm::normalize(along);
    const Vec2 across = Perp(along);
    // The loop spans the slice's cloth, leaving out stray wisps at its ends.
    std::vector<float> spread;
    float top = LayerGap;
    for (const Vec3& p : folded) {
        const Vec2 rel = Vec2(p.x, p.z) - centre;
        if (std::abs(glm::dot(rel, along)) > kBandSlab) continue;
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
        if (std::abs(glm::dot(rel, along)) > kBandSlab) continue;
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
    switch (tie_) {
        case ShirtTie::Stripes:
            for (int i = 1; i <= 4; ++i) {
                const float z = box.min.z + (box.max.z - box.min.z) * (static_cast<float>(i) / 5.0f);
                bands_.push_back(BandAcross(folded, {box.center().x, z}, {0, 1}));
            }
            break;
        case ShirtTie::Spiral:
            for (float a : {90.0f, 30.0f, 150.0f}) bands_.push_back(BandAcross(folded, centre_, Dir(a)));
            break;
        case ShirtTie::Bullseye: {
            const Vec2 axis = Dir(258.75f);
            float length = 0;
            for (const Vec3& p : folded) length = std::max(length, glm::dot(Vec2(p.x, p.z) - centre_, axis));
            for (float share : {0.22f, 0.42f, 0.62f, 0.82f})
                bands_.push_back(BandAcross(folded, centre_ + axis * (length * share), axis));
            break;
        }
        case ShirtTie::Crumple:
            for (float a : {20.0f, 110.0f}) bands_.push_back(BandAcross(folded, mean, Dir(a + seed_ * 7.0f)));
            break;
    }
}

Image ShirtFoldProgram::ResistOverlay(const ShirtOutline& outline, int size) const {
    Image image(size, size, 4);
    const ShirtPose tied{1.0f, 1.0f, 0.0f};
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
            float band = 0;
            for (const ShirtBand& b : bands_) {
                const Vec2 rel(q.x - b.Centre.x, q.z - b.Centre.z);
                if (std::abs(glm::dot(rel, Vec2(b.Across.x, b.Across.z))) > b.HalfWidth + 0.02f) continue;
                const float m = Clamp01(1 - std::abs(glm::dot(rel, Vec2(b.Along.x, b.Along.z))) / 0.05f);
                band = std::max(band, m * m * (3 - 2 * m));
            }
            const float grain = 0.65f * ValueNoise(uv * 48.0f) + 0.35f * ValueNoise(uv * 140.0f + seed_);
            const float alpha = Clamp01(std::max(0.88f * band, 0.42f * crease) * (0.55f + 0.6f * grain));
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
