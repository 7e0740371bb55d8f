/*
 * Sets up a small tabletop scene in code: procedural textures, simple props, a waving cloth and a
 * repeating droplet burst. Build lays the objects out once, and from then on two behaviours drive
 * the motion. RippleCloth rewrites the vertices of the mesh it shares with the cloth's renderer,
 * and BurstAgain restarts the particle system it points to. Build fills in their fields right
 * after adding them; neither checks for null, so those assignments must come before the first
 * Start or Update.
 */
#include "platform/render/RenderDemo.h"
#include "platform/core/Math.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/core/Time.h"

#include <cmath>

namespace {
constexpr float kTableTop = 0.0f;

// Hue is counted in turns, and only its fraction matters. The table row decides which channel gets
// c, which gets x and which stays at zero; m then lifts all three. For h = 0.25, s = 0.75, v =
// 0.95: c = 0.7125, h * 6 = 1.5 gives sector 1 and x = 0.356, and m = 0.2375, so the colour is
// about (0.59, 0.95, 0.24).
Color Hsv(float h, float s, float v) {
    h = h - std::floor(h);
    const float c = v * s, x = c * (1 - std::abs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    // A tiny negative hue can round up to exactly 1 above; % 6 then turns sector 6 into 0 instead
    // of reading past the table.
    const int sector = static_cast<int>(h * 6) % 6;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1};
}

// A tie-dye spiral on white cotton.
std::shared_ptr<Texture2D> SpiralTexture(int size) {
    auto t = std::make_shared<Texture2D>(size, size, TextureFormat::RGB24, true);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size - 0.5f, v = (y + 0.5f) / size - 0.5f;
            const float r = std::sqrt(u * u + v * v), a = std::atan2(v, u) / (2 * kPi);
            // Where atan2 wraps, a jumps by a whole turn; the whole factor 3 makes that a jump of
            // 3, which fmod removes, so no seam shows. The + 10 keeps the sum positive, since fmod
            // keeps the sign of its input.
            const float arm = std::fmod(a * 3 + r * 5 + 10, 1.0f);
            const float ink = std::clamp(1.4f - std::abs(arm - 0.5f) * 4.5f, 0.0f, 1.0f) *
                              std::clamp(1.2f - r * 1.3f, 0.f, 1.f);
            t->SetPixel(x, y, Color::Lerp(Color(0.98f, 0.97f, 0.95f), Hsv(a + r * 0.6f, 0.75f, 0.95f), ink));
        }
    t->Apply();
    return t;
}

// The workshop wall: a warm vertical gradient with soft tile lines.
std::shared_ptr<Texture2D> WallTexture() {
    const int w = 64, h = 128;
    auto t = std::make_shared<Texture2D>(w, h, TextureFormat::RGB24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = static_cast<float>(y) / h;
            Color c = Color::Lerp(Color::FromHex(0xfde8cf), Color::FromHex(0xf4b6c2), v);
            if (x % 16 == 0 || y % 16 == 0) c = c * 0.93f;
            c.a = 1;
            t->SetPixel(x, y, c);
        }
    t->Apply();
    return t;
}

// Ripples the cloth each frame: a soft hump in the middle and waves running across.
struct RippleCloth : Behaviour {
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> rest;
    void Update() override {
        const float t = Time::time();
        // Each frame starts from the flat positions, which must match the mesh's vertices in
        // number and order; only y is replaced.
        std::vector<Vec3> v = rest;
        for (Vec3& p : v) {
            const float d = std::sqrt(p.x * p.x + p.z * p.z);
            const float wave = std::sin(p.x * 3.1f + t * 2.2f) * std::cos(p.z * 2.3f - t * 1.7f);
            // A soft hump in the middle, waves growing towards the edges, always above the table.
            const float folds = 0.05f * std::sin(p.z * 9.0f + p.x * 2.0f);
            // In the middle the height is 0.52, give or take 0.03. At d = 1.3 the hump adds only
            // 0.03, so wave = -1 with the deepest fold gives about -0.045, which the next line
            // raises to 0.02.
            p.y = 0.1f + 0.42f * std::exp(-d * d * 1.6f) + 0.1f * wave * (0.3f + d * 0.6f) + folds * d;
            p.y = std::max(p.y, 0.02f);  // where it sinks, it lies on the table
        }
        mesh->SetVertices(std::move(v));
        mesh->RecalculateNormals();
        gameObject()->world().MarkChanged();  // the cloth waves all the time
    }
};

// Restarts the droplet burst every 1.2 s.
struct BurstAgain : Behaviour {
    ParticleSystem* fx = nullptr;
    float next = 0;
    void Start() override {
        // The first burst is already half a second in the air when the scene opens.
        fx->Play();
        for (int i = 0; i < 30; ++i) fx->Simulate(1.0f / 60);
        // Half a second is already simulated, so 0.7 s more makes the first interval 1.2 s like
        // the later ones.
        next = Time::time() + 0.7f;
    }
    void Update() override {
        if (Time::time() >= next) {
            // Passing false lets droplets still in flight finish: Build gives them lifetimes of up
            // to 2 s, longer than the 1.2 s between bursts.
            fx->Stop(false);
            fx->Play();
            next = Time::time() + 1.2f;
        }
    }
};

MeshRenderer* Prop(const char* name, std::shared_ptr<Mesh> mesh, const Color& color, const Vec3& at) {
    auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(MeshRenderer::LitMaterial(color));
    r->transform()->localPosition = at;
    return r;
}

}  // namespace

void RenderDemo::Build(World&) {
    // Light from the upper left, low enough to show the cloth's relief.
    RenderSettings::lightDirection = Vec3(-0.7f, 0.6f, -0.25f);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->transform()->localPosition = Vec3(0, 4.2f, -4.6f);
    // Pitched 42 degrees down from a height of 4.2, the line of sight meets the table top near z =
    // -4.6 + 4.2 / tan(42°), about 0.06.
    cam->transform()->SetLocalEulerAngles(Vec3(42, 0, 0));
    cam->fieldOfView = 55;
    cam->backgroundColor = Color::FromHex(0xf3e6d8);

    // Backdrop sprite, far behind the table.
    auto* wall = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
    wall->sprite = Sprite::Create(WallTexture());
    wall->size = Vec2(16, 18);
    wall->sortingOrder = -10;
    wall->transform()->localPosition = Vec3(0, 3, 6);

    // Table and a few dye bottles.
    Prop("Table", Mesh::Cube(Vec3(6, 0.3f, 5.6f)), Color::FromHex(0xc98b5a),
         Vec3(0, kTableTop - 0.15f, -0.55f));
    Prop("Basin", Mesh::Cylinder(0.55f, 0.45f, 24, 0.65f), Color::FromHex(0x5aa9e6),
         Vec3(-1.75f, 0.22f, 1.3f));
    const unsigned bottleColors[] = {0xe63946, 0xffb703, 0x2a9d8f};
    for (int i = 0; i < 3; ++i) {
        const float x = 1.0f + i * 0.45f;
        Prop("Bottle", Mesh::Cylinder(0.16f, 0.6f, 16), Color::FromHex(bottleColors[i]), Vec3(x, 0.3f, 1.5f));
        Prop("Cap", Mesh::Cylinder(0.07f, 0.22f, 12, 0.03f), Color::FromHex(0xfafafa), Vec3(x, 0.71f, 1.5f));
    }
    Prop("Ball", Mesh::Sphere(0.25f, 16, 10), Color::FromHex(0x8ecae6), Vec3(1.05f, 0.25f, -2.45f));

    // The cloth.
    auto cloth = Mesh::Grid(2.6f, 2.6f, 40, 40);
    // Kept in the grid's vertex order. The mesh itself still has its points in x and y until
    // RippleCloth first writes these flattened ones into it.
    std::vector<Vec3> rest;
    for (const Vec3& p : cloth->vertices()) rest.emplace_back(p.x, 0, p.y);  // onto the table's plane
    auto* renderer = GameObject::Create("Cloth")->AddComponent<MeshRenderer>();
    renderer->mesh = cloth;
    auto material = MeshRenderer::LitMaterial(Color::White(), false);
    material->SetTexture("_MainTex", SpiralTexture(256));
    renderer->SetSharedMaterial(material);
    renderer->transform()->localPosition = Vec3(0, kTableTop, -0.7f);
    auto* ripple = renderer->gameObject()->AddComponent<RippleCloth>();
    ripple->mesh = cloth;
    ripple->rest = std::move(rest);

    // Dye droplets.
    auto* fx = GameObject::Create("Droplets")->AddComponent<ParticleSystem>();
    fx->transform()->localPosition = Vec3(0, 0.9f, -0.7f);
    fx->transform()->SetLocalEulerAngles(Vec3(-90, 0, 0));  // forward = up
    // BurstAgain calls Play itself. With no looping and no steady rate, the 90 particles at time 0
    // are all that one Play emits.
    fx->playOnAwake = false;
    fx->loop = false;
    fx->rateOverTime = 0;
    fx->bursts = {{0.0f, 90}};
    fx->coneAngle = 40;
    fx->startSpeed = ParticleRange(2.0f, 3.6f);
    fx->startSize = ParticleRange(0.08f, 0.16f);
    fx->startLifetime = ParticleRange(1.4f, 2.0f);
    fx->startColor = ParticleColor::TwoColors(Color::FromHex(0xff006e), Color::FromHex(0x3a86ff));
    fx->gravityModifier = 0.9f;
    fx->endAlphaMultiplier = 0.2f;
    fx->collision.enabled = true;
    fx->collision.planePoint = Vec3(0, kTableTop + 0.05f, 0);
    fx->collision.bounce = 0.35f;
    fx->collision.dampen = 0.3f;
    fx->gameObject()->AddComponent<BurstAgain>()->fx = fx;
}
