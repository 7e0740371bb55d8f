#include "art/models/ShopModels.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <functional>
#include <map>
#include <string>

#include "art/models/WorkshopBackdrop.h"
#include "catalogue/ShopCategory.h"
#include "inventory/screens/ShopSceneController.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/CachedImage.h"
#include "platform/render/Texture2D.h"
#include "shirt/camera/Zoomable.h"
#include "platform/core/Math.h"

namespace {
constexpr float kWallZ = 5.0f;

// The room's palette.
const Color kCoral = Color::FromHex(0xff6b8b), kTeal = Color::FromHex(0x2ec4b6),
            kSun = Color::FromHex(0xffc93c), kGrape = Color::FromHex(0x8c6cf2),
            kSky = Color::FromHex(0x4d9de0), kLeaf = Color::FromHex(0x5ccb5f),
            kWood = Color::FromHex(0xb97a4a), kLightWood = Color::FromHex(0xe0a46a),
            kCream = Color::FromHex(0xfff4e6), kInk = Color::FromHex(0x6b5b7b),
            kBulb = Color::FromHex(0xfff3b0), kPot = Color::FromHex(0xe07a5f),
            kDarkLeaf = Color::FromHex(0x3fa34d);
const Color kRainbow[] = {Color::FromHex(0xff4f79), Color::FromHex(0xffb627), Color::FromHex(0x3ec1d3),
                          Color::FromHex(0x8c6cf2), Color::FromHex(0x5ccb5f), Color::FromHex(0xff9f1c),
                          Color::FromHex(0x4d9de0)};

// The models repeat a few shapes many times over (every ball, jar and plank of every level): one mesh
// per shape and size, shared by all the parts that show it while any does.
std::shared_ptr<Mesh> SharedMesh(const std::string& key, const std::function<std::shared_ptr<Mesh>()>& make) {
    static std::map<std::string, std::weak_ptr<Mesh>> meshes;
    std::weak_ptr<Mesh>& slot = meshes[key];
    std::shared_ptr<Mesh> mesh = slot.lock();
    if (!mesh) slot = mesh = make();
    return mesh;
}

// The key of a shape: its kind and exact sizes.
std::string ShapeKey(const char* kind, std::initializer_list<float> sizes) {
    std::string key = kind;
    char buf[32];
    for (float v : sizes) {
        std::snprintf(buf, sizeof buf, " %a", static_cast<double>(v));
        key += buf;
    }
    return key;
}

std::shared_ptr<Mesh> Sphere(float r, int longitude, int latitude) {
    return SharedMesh(ShapeKey("sphere", {r, static_cast<float>(longitude), static_cast<float>(latitude)}),
                      [&] { return Mesh::Sphere(r, longitude, latitude); });
}

// Builds props of one model in room coordinates, under a root placed at the model's centre (the point
// it grows from).
class Model {
public:
    Model(Transform* room, const std::string& name, Vec3 centre) : centre_(centre) {
        root_ = GameObject::Create(name, room)->transform();
        root_->localPosition = centre;
    }
    Transform* root() const { return root_; }
    void Add(std::shared_ptr<Mesh> mesh, Color color, Vec3 at, Vec3 euler = Vec3(0), bool flat = true) {
        WorkshopBackdrop::Prop(root_, "Part", std::move(mesh), color, at - centre_, euler, flat);
    }
    void Box(Vec3 size, Color color, Vec3 at, Vec3 euler = Vec3(0)) {
        Add(SharedMesh(ShapeKey("cube", {size.x, size.y, size.z}), [&] { return Mesh::Cube(size); }), color, at,
            euler);
    }
    void Cyl(float r, float h, Color color, Vec3 at, float topR = -1) {
        Add(SharedMesh(ShapeKey("cylinder", {r, h, topR}), [&] { return Mesh::Cylinder(r, h, 16, topR); }), color,
            at);
    }
    void Ball(float r, Color color, Vec3 at) { Add(Sphere(r, 14, 10), color, at, Vec3(0), false); }

    // A dye jar with a lid and a label band.
    void Jar(Vec3 base, Color color, float scale = 1) {
        Cyl(0.22f * scale, 0.56f * scale, color, base + Vec3(0, 0.28f * scale, 0));
        Cyl(0.225f * scale, 0.14f * scale, kCream, base + Vec3(0, 0.26f * scale, 0));
        Cyl(0.24f * scale, 0.1f * scale, kCream, base + Vec3(0, 0.61f * scale, 0));
    }
    // A squeeze bottle: body, shoulder and nozzle.
    void Bottle(Vec3 base, Color color) {
        Cyl(0.16f, 0.5f, color, base + Vec3(0, 0.25f, 0));
        Cyl(0.16f, 0.14f, color, base + Vec3(0, 0.57f, 0), 0.05f);
        Cyl(0.04f, 0.14f, kCream, base + Vec3(0, 0.71f, 0));
    }
    // A stack of folded shirts.
    void Stack(Vec3 base, int count, int colour) {
        for (int i = 0; i < count; ++i)
            Box(Vec3(0.62f, 0.12f, 0.42f), kRainbow[(colour + i) % 7], base + Vec3(0, 0.06f + i * 0.13f, 0),
                Vec3(0, (i % 2) ? 4.0f : -3.0f, 0));
    }
    // A plank shelf on two brackets.
    void Plank(Vec3 at, float width, Color color) {
        Box(Vec3(width, 0.12f, 0.6f), color, at);
        for (float dx : {-width * 0.38f, width * 0.38f})
            Box(Vec3(0.08f, 0.34f, 0.3f), kInk, at + Vec3(dx, -0.22f, 0.1f));
    }
    // A pendant lamp hanging from above the room: cord, cap, shade and bulb.
    void Pendant(Vec3 bulb, Color shade, float size, bool withShade = true) {
        const float top = 9.0f;
        Cyl(0.025f, top - bulb.y, kInk, Vec3(bulb.x, (top + bulb.y) * 0.5f + 0.2f, bulb.z));
        if (withShade) {
            Cyl(0.55f * size, 0.6f * size, shade, bulb + Vec3(0, 0.28f * size, 0), 0.12f * size);
            Cyl(0.56f * size, 0.06f * size, kCream, bulb + Vec3(0, -0.02f, 0));
        } else {
            Cyl(0.08f, 0.16f, kInk, bulb + Vec3(0, 0.22f, 0));
        }
        Ball(0.2f * size, kBulb, bulb + Vec3(0, -0.05f, 0));
    }
    // A string of little bulbs sagging between two points.
    void FairyLights(Vec3 from, Vec3 to, float sag, int bulbs, int colour) {
        for (int i = 0; i <= bulbs * 3; ++i) {
            float t = static_cast<float>(i) / (bulbs * 3);
            Vec3 p = from + (to - from) * t - Vec3(0, sag * 4 * t * (1 - t), 0);
            if (i % 3 == 0 && i > 0 && i < bulbs * 3)
                Ball(0.11f, kRainbow[(colour + i / 3) % 7], p + Vec3(0, -0.1f, 0));
            else
                Ball(0.035f, kInk, p);
        }
    }
    // A pot with a plant: a few leaf balls, or a cactus.
    void PottedPlant(Vec3 base, float size, Color pot, int kind) {
        Cyl(0.22f * size, 0.36f * size, pot, base + Vec3(0, 0.18f * size, 0), 0.28f * size);
        Cyl(0.3f * size, 0.08f * size, Color::Lerp(pot, kCream, 0.3f), base + Vec3(0, 0.38f * size, 0));
        const Vec3 soil = base + Vec3(0, 0.42f * size, 0);
        if (kind == 0) {  // a sprout
            Cyl(0.025f * size, 0.3f * size, kDarkLeaf, soil + Vec3(0, 0.15f * size, 0));
            Ball(0.1f * size, kLeaf, soil + Vec3(-0.09f * size, 0.3f * size, 0));
            Ball(0.1f * size, kLeaf, soil + Vec3(0.09f * size, 0.34f * size, 0));
        } else if (kind == 1) {  // a round bush
            for (int i = 0; i < 5; ++i) {
                float a = i * 2 * kPi / 5;
                Ball(0.17f * size, i % 2 ? kLeaf : kDarkLeaf,
                     soil + Vec3(std::cos(a) * 0.14f * size, 0.2f * size + (i % 2) * 0.1f * size,
                                 std::sin(a) * 0.08f * size));
            }
            Ball(0.2f * size, kLeaf, soil + Vec3(0, 0.34f * size, 0));
        } else {  // a cactus
            Cyl(0.12f * size, 0.7f * size, kDarkLeaf, soil + Vec3(0, 0.35f * size, 0));
            Cyl(0.06f * size, 0.26f * size, kDarkLeaf, soil + Vec3(0.17f * size, 0.42f * size, 0));
            Ball(0.06f * size, kCoral, soil + Vec3(0, 0.72f * size, 0));
        }
    }
    // A tall plant in a floor pot: a stem and layered leaves, with flowers when `bloom`.
    void FloorPlant(Vec3 base, float height, Color pot, bool bloom) {
        Cyl(0.5f, 0.9f, pot, base + Vec3(0, 0.45f, 0), 0.62f);
        Cyl(0.64f, 0.12f, Color::Lerp(pot, kCream, 0.3f), base + Vec3(0, 0.92f, 0));
        Cyl(0.05f, height, kWood, base + Vec3(0, 0.9f + height * 0.5f, 0));
        for (int i = 0; i < 9; ++i) {
            float a = i * 2.4f;
            float up = 0.9f + height * (0.35f + 0.07f * i);
            Vec3 leaf = base + Vec3(std::cos(a) * 0.55f, up, std::sin(a) * 0.3f);
            Add(Sphere(0.34f, 12, 8), i % 2 ? kLeaf : kDarkLeaf, leaf, Vec3(0, a * 57.3f, 25), false);
            if (bloom && i % 2 == 0) Ball(0.12f, kRainbow[i % 7], leaf + Vec3(0, 0.26f, -0.2f));
        }
    }

private:
    Transform* root_;
    Vec3 centre_;
};

using Builder = std::function<void(Transform* room, int level, Model& m)>;

void Shelves(Transform*, int level, Model& m) {
    if (level <= 2) {
        // Planks on the wall: labelled jars above, squeeze bottles below, and at level 2 a full plank
        // of bottles and folded shirts.
        m.Plank(Vec3(2.4f, 2.5f, 4.6f), 3.8f, level == 1 ? kWood : kLightWood);
        for (int i = 0; i < 6; ++i) m.Jar(Vec3(0.85f + i * 0.62f, 2.56f, 4.55f), kRainbow[i]);
        if (level == 1) {
            m.Plank(Vec3(3.2f, 1.35f, 4.6f), 2.0f, kWood);
            for (int i = 0; i < 4; ++i)
                m.Bottle(Vec3(2.55f + i * 0.43f, 1.41f, 4.55f), kRainbow[(i + 3) % 7]);
        } else {
            m.Plank(Vec3(2.4f, 1.35f, 4.6f), 3.8f, kLightWood);
            for (int i = 0; i < 4; ++i) m.Bottle(Vec3(0.75f + i * 0.4f, 1.41f, 4.55f), kRainbow[(i + 3) % 7]);
            for (int i = 0; i < 3; ++i) m.Stack(Vec3(2.6f + i * 0.75f, 1.41f, 4.55f), 3, i * 2);
        }
        return;
    }
    // A cabinet against the wall: back, sides, top and rows of shelves.
    const float width = level == 5 ? 4.2f : 3.9f, x = 2.4f, bottom = 0.3f, top = 3.3f;
    const Color body = level == 3 ? kLightWood : level == 4 ? kTeal : kCoral;
    const Color trim = level == 3 ? kWood : level == 4 ? kCream : kSun;
    const int rows = level == 5 ? 4 : 3;
    m.Box(Vec3(width, top - bottom, 0.08f), Color::Lerp(body, kCream, 0.45f),
          Vec3(x, (top + bottom) / 2, 4.92f));
    for (float dx : {-width / 2, width / 2})
        m.Box(Vec3(0.16f, top - bottom, 0.7f), body, Vec3(x + dx, (top + bottom) / 2, 4.6f));
    m.Box(Vec3(width + 0.3f, 0.16f, 0.8f), trim, Vec3(x, top, 4.6f));
    const float rowHeight = (top - bottom) / rows;
    for (int r = 0; r < rows; ++r) {
        const float y = bottom + r * rowHeight;
        m.Box(Vec3(width, 0.1f, 0.7f), body, Vec3(x, y, 4.6f));
        const int kind = (r + (level == 5 ? 0 : 1)) % 3;  // shirts, bottles, jars
        if (r == 0 && level >= 4) {
            // Drawers with knobs.
            for (int d = 0; d < 2; ++d) {
                float dx = (d - 0.5f) * width * 0.5f;
                m.Box(Vec3(width * 0.46f, rowHeight * 0.8f, 0.08f), trim,
                      Vec3(x + dx, y + rowHeight * 0.45f, 4.24f));
                m.Ball(0.08f, level == 5 ? kGrape : kSun, Vec3(x + dx, y + rowHeight * 0.45f, 4.16f));
            }
            continue;
        }
        const int count = level == 3 ? 5 : 6;
        for (int i = 0; i < count; ++i) {
            float px = x - width / 2 + 0.45f + i * (width - 0.9f) / (count - 1);
            Vec3 base(px, y + 0.05f, 4.55f);
            if (kind == 0)
                m.Stack(base, level == 3 ? 2 : 3, i + r);
            else if (kind == 1)
                m.Bottle(base, kRainbow[(i + r * 2) % 7]);
            else
                m.Jar(base, kRainbow[(i + r) % 7], level == 3 ? 0.95f : 1.0f);
        }
    }
    if (level == 5) {
        // Bunting along the top.
        for (int i = 0; i < 9; ++i)
            m.Box(Vec3(0.26f, 0.26f, 0.04f), kRainbow[i % 7],
                  Vec3(x - width / 2 + 0.25f + i * (width - 0.5f) / 8, top - 0.2f, 4.18f), Vec3(0, 0, 45));
    }
}

void Lamps(Transform*, int level, Model& m) {
    const float z = 3.6f, y = 4.75f;
    switch (level) {
        case 1:
            m.Pendant(Vec3(0, y, z), kInk, 1, false);
            break;
        case 2:
            m.Pendant(Vec3(0, y, z), kSun, 1);
            break;
        case 3:
            m.Pendant(Vec3(-2.2f, y, z), kCoral, 1);
            m.Pendant(Vec3(2.2f, y, z), kTeal, 1);
            break;
        default: {
            const Color shades[] = {kCoral, kSun, kTeal};
            const float size = level == 5 ? 1.25f : 1.0f;
            for (int i = 0; i < 3; ++i)
                m.Pendant(Vec3((i - 1) * 2.6f, y + (i == 1 ? 0.35f : 0), z),
                          level == 5 ? Color::Lerp(shades[i], kGrape, i == 1 ? 0.6f : 0.0f) : shades[i],
                          size);
            m.FairyLights(Vec3(-5.5f, 5.0f, 4.75f), Vec3(5.5f, 5.0f, 4.75f), 0.5f, 14, 0);
            if (level == 5) {
                m.FairyLights(Vec3(-5.5f, 6.1f, 4.8f), Vec3(5.5f, 6.1f, 4.8f), 0.4f, 12, 3);
                // A wall light beside the window.
                m.Box(Vec3(0.12f, 0.4f, 0.12f), kInk, Vec3(-0.6f, 2.6f, 4.85f));
                m.Cyl(0.22f, 0.34f, kSun, Vec3(-0.6f, 3.0f, 4.7f), 0.1f);
                m.Ball(0.12f, kBulb, Vec3(-0.6f, 2.85f, 4.7f));
            }
        }
    }
}

void Plants(Transform*, int level, Model& m) {
    // The window sill and its pots.
    m.Box(Vec3(3.0f, 0.1f, 0.45f), kCream, Vec3(-2.5f, 1.62f, 4.72f));
    m.PottedPlant(Vec3(-3.4f, 1.67f, 4.7f), 1, kPot, 0);
    if (level >= 2) {
        m.PottedPlant(Vec3(-2.5f, 1.67f, 4.7f), 1.1f, kTeal, 1);
        m.PottedPlant(Vec3(-1.6f, 1.67f, 4.7f), 1, kSun, 2);
    }
    if (level >= 3) m.FloorPlant(Vec3(-3.7f, -2.2f, 3.6f), 3.2f, kCoral, level >= 5);
    if (level >= 4) {
        // A flower box under the window.
        m.Box(Vec3(2.8f, 0.4f, 0.4f), kWood, Vec3(-2.5f, 1.2f, 4.7f));
        for (int i = 0; i < 7; ++i) {
            m.Ball(0.14f, kLeaf, Vec3(-3.7f + i * 0.4f, 1.45f, 4.6f));
            m.Ball(0.1f, kRainbow[i], Vec3(-3.7f + i * 0.4f, 1.58f, 4.5f));
        }
        // A hanging planter above the sill.
        m.Cyl(0.02f, 4.0f, kInk, Vec3(-0.4f, 7.0f, 4.3f));
        m.PottedPlant(Vec3(-0.4f, 4.6f, 4.3f), 1.2f, kGrape, 1);
        for (int i = 0; i < 4; ++i)
            m.Ball(0.1f, i % 2 ? kLeaf : kDarkLeaf, Vec3(-0.55f + (i % 2) * 0.3f, 4.5f - i * 0.22f, 4.2f));
    }
    if (level >= 5) m.FloorPlant(Vec3(3.9f, -2.2f, 3.3f), 2.4f, kSky, true);
}

// The wallpaper's patterns, from plain stripes to a tie-dye burst, at (u, v) over the upper wall.
Color WallpaperColor(int level, float u, float v) {
    const float x = u * 24, y = v * 9;  // room units
    switch (level) {
        case 1:
            return std::fmod(x, 1.2f) < 0.6f ? Color::FromHex(0xfff0e0) : Color::FromHex(0xffe2cf);
        case 2: {
            float cx = std::fmod(x + (static_cast<int>(y / 0.9f) % 2) * 0.45f, 0.9f) - 0.45f;
            float cy = std::fmod(y, 0.9f) - 0.45f;
            return cx * cx + cy * cy < 0.03f ? Color::FromHex(0xff9fb2) : Color::FromHex(0xd9f4ee);
        }
        case 3: {
            float a = std::fmod(x + y, 1.6f), b = std::fmod(x - y + 90.0f, 1.6f);
            bool dark = (a < 0.8f) != (b < 0.8f);
            return dark ? Color::FromHex(0xd8ccf7) : Color::FromHex(0xeee8fc);
        }
        case 4: {
            float band = y + 0.35f * std::sin(x * 1.3f);
            int i = static_cast<int>(std::floor(band / 0.7f));
            return Color::Lerp(kRainbow[((i % 7) + 7) % 7], kCream, 0.55f);
        }
        default: {
            // A spiral burst centred above the table, the workshop's own big tie-dye.
            float dx = x - 12, dy = y - 3.2f;
            float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            float t = a / (2 * kPi) + r * 0.09f;
            int i = static_cast<int>(std::floor(t * 7));
            Color c = kRainbow[((i % 7) + 7) % 7];
            float edge = std::fmod(t * 7 - std::floor(t * 7), 1.0f);
            return Color::Lerp(c, kCream, 0.25f + 0.25f * std::abs(edge - 0.5f));
        }
    }
}

void Wallpaper(Transform*, int level, Model& m) {
    constexpr int w = 384, h = 144;
    // Painted when first shown: only the level on the wall ever reaches the GPU.
    auto t = Texture2D::Painted(w, h, TextureFormat::RGB24, true, [level] {
        return CachedImage("wallpaper-" + std::to_string(level), [level] {
            return Texture2D::PaintImage(w, h, TextureFormat::RGB24, [level](int x, int y) {
                return WallpaperColor(level, (x + 0.5f) / w, (y + 0.5f) / h);
            });
        });
    });
    WorkshopBackdrop::Textured(m.root(), "Paper", Mesh::Quad(24, 9), t, Vec3(0), Vec3(0));
    // A painted border where the paper meets the band.
    m.Box(Vec3(24, 0.14f, 0.04f), level >= 4 ? kSun : kCream, Vec3(0, 1.85f, kWallZ - 0.06f));
}

// A category the room has no models for: a crate with one stripe per level.
void Crates(Transform*, int level, Model& m) {
    m.Box(Vec3(1.0f, 0.8f, 0.8f), kLightWood, Vec3(4.2f, -1.8f, 3.6f));
    for (int i = 0; i < level; ++i)
        m.Box(Vec3(1.02f, 0.08f, 0.82f), kRainbow[i % 7], Vec3(4.2f, -2.1f + i * 0.14f, 3.6f));
}

// A rug on the floor by the counter: a border and one stripe more each level, tassels from the fourth,
// a round rug laid over it from the sixth, its pattern growing to the eighth.
void Rugs(Transform*, int level, Model& m) {
    const Vec3 at(3.7f, -2.18f, 3.1f);
    m.Box(Vec3(2.6f, 0.04f, 1.6f), level >= 5 ? kGrape : kCoral, at);
    m.Box(Vec3(2.3f, 0.05f, 1.3f), kCream, at + Vec3(0, 0.005f, 0));
    for (int i = 0; i < std::min(level, 5); ++i)
        m.Box(Vec3(2.1f, 0.06f, 0.12f), kRainbow[i % 7], at + Vec3(0, 0.01f, -0.5f + i * 0.25f));
    if (level >= 4)
        for (int i = 0; i < 9; ++i)
            for (float dx : {-1.36f, 1.36f}) m.Box(Vec3(0.12f, 0.03f, 0.05f), kSun, at + Vec3(dx, 0, -0.7f + i * 0.175f));
    if (level >= 6) {
        m.Cyl(0.62f, 0.07f, kTeal, at + Vec3(0, 0.03f, 0));
        for (int ring = 0; ring < level - 5; ++ring)
            m.Cyl(0.48f - ring * 0.14f, 0.08f + ring * 0.01f, kRainbow[(ring * 2) % 7], at + Vec3(0, 0.035f, 0));
    }
}

// A sign above the window: a plain board, then letters, a neon tube, bulbs round its edge, and at the
// top levels a second neon line and a star.
void Signs(Transform*, int level, Model& m) {
    const Vec3 at(-4.4f, 4.3f, kWallZ - 0.1f);
    m.Box(Vec3(2.4f, 0.9f, 0.08f), level >= 5 ? kInk : kLightWood, at);
    for (int i = 0; i < std::min(2 + level, 7); ++i)
        m.Box(Vec3(0.18f, 0.36f, 0.05f), level >= 3 ? kBulb : kCream, at + Vec3(-0.9f + i * 0.3f, 0, -0.06f));
    if (level >= 3) m.Cyl(0.03f, 0.06f, kCoral, at + Vec3(0, -0.32f, -0.08f));
    if (level >= 3) m.Box(Vec3(2.0f, 0.05f, 0.05f), kCoral, at + Vec3(0, -0.3f, -0.08f));
    if (level >= 4)
        for (int i = 0; i < 10; ++i) {
            m.Ball(0.05f, kBulb, at + Vec3(-1.15f + i * 0.255f, 0.42f, -0.06f));
            m.Ball(0.05f, kBulb, at + Vec3(-1.15f + i * 0.255f, -0.42f, -0.06f));
        }
    if (level >= 6) m.Box(Vec3(2.0f, 0.05f, 0.05f), kTeal, at + Vec3(0, 0.3f, -0.08f));
    if (level >= 7) m.Ball(0.16f, kSun, at + Vec3(1.45f, 0.45f, -0.08f));
    if (level >= 8) m.Ball(0.12f, kCoral, at + Vec3(-1.45f, 0.45f, -0.08f));
}

// The first five levels of a category as it was drawn, and past them a pennant garland more each level
// above the model.
Builder Grown(Builder build, Vec3 garland, float width) {
    return [build = std::move(build), garland, width](Transform* room, int level, Model& m) {
        build(room, std::min(level, 5), m);
        for (int row = 0; row < level - 5; ++row)
            for (int i = 0; i < 9; ++i)
                m.Box(Vec3(0.22f, 0.22f, 0.04f), kRainbow[(i + row * 3) % 7],
                      garland + Vec3(-width / 2 + i * width / 8, row * 0.35f, 0), Vec3(0, 0, 45));
    };
}

struct CategoryLook {
    Builder build;
    Vec3 centre;     // the point the model grows from
    Vec3 focus;      // what the purchase framing looks at
    float distance;  // how far back the camera stands from it
};

CategoryLook LookOf(const std::string& id) {
    if (id == "ShopCategoryShelves")
        return {Grown(Shelves, {2.4f, 3.7f, 4.5f}, 3.6f), {2.4f, 1.8f, 4.6f}, {2.4f, 1.9f, 4.6f}, 7.0f};
    if (id == "ShopCategoryLamps")
        return {Grown(Lamps, {0, 6.4f, 4.6f}, 9.0f), {0, 5.0f, 3.8f}, {0, 4.9f, 3.8f}, 8.0f};
    if (id == "ShopCategoryPlants")
        return {Grown(Plants, {-2.5f, 3.0f, 4.6f}, 2.8f), {-2.5f, 1.0f, 4.5f}, {-2.4f, 1.4f, 4.5f}, 8.0f};
    if (id == "ShopCategoryWallpaper")
        return {Grown(Wallpaper, {0, 2.15f, kWallZ - 0.1f}, 20.0f), {0, 6.3f, kWallZ - 0.03f}, {0, 4.0f, kWallZ}, 11.0f};
    if (id == "ShopCategoryRugs") return {Rugs, {3.7f, -2.18f, 3.1f}, {3.7f, -2.0f, 3.1f}, 6.0f};
    if (id == "ShopCategorySigns") return {Signs, {-4.4f, 4.3f, kWallZ - 0.1f}, {-4.4f, 4.3f, kWallZ}, 6.0f};
    return {Crates, {4.2f, -1.8f, 3.6f}, {4.2f, -1.5f, 3.6f}, 6.0f};
}
}  // namespace

namespace ShopModels {
ZoomData ShopFraming() {
    return {Vec3(0.2f, 2.4f, -9.0f), Vec3(3, 0, 0), 58};
}

void Build(Transform* room, const std::vector<const ShopCategory*>& categories, ShopSceneController& controller) {
    GameObject* jarShelf = nullptr;
    for (Transform* child : room->children())
        if (child->gameObject()->name() == WorkshopBackdrop::JarShelfName) jarShelf = child->gameObject();
    for (const ShopCategory* category : categories) {
        const CategoryLook look = LookOf(category->Name);
        GameObject* previous = category->Name == "ShopCategoryShelves" ? jarShelf : nullptr;
        int level = 0;
        for (const ShopItem* item : category->Levels) {
            ++level;
            Model model(room, item->UniqueId, look.centre);
            look.build(room, level, model);
            GameObject* object = model.root()->gameObject();
            auto* zoom = object->AddComponent<Zoomable>();
            zoom->HasCustomZoom = true;
            zoom->ZoomData = {look.focus + Vec3(0, look.distance * 0.17f, -look.distance), Vec3(10, 0, 0),
                              56};
            ShopSceneController::ShopItemSceneSettings settings;
            settings.ShopItemModel = zoom;
            if (previous) settings.ModelsToHide.push_back(previous);
            controller.ShopItemSettings.emplace_back(item, settings);
            object->SetActive(false);
            previous = object;
        }
    }
}
}  // namespace ShopModels
