#include "art/models/BottleTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "art/models/TemplateRegistry.h"
#include "art/models/WorkshopBackdrop.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "shirt/tools/ToolController.h"
#include "platform/core/Math.h"

namespace {
constexpr int kSegments = 28;
constexpr float kSize = 1.6f;  // the outlines below are in units of 1 / kSize

// One point of a bottle's outline: radius at height y (the nozzle tip at 0, the bottle below it).
struct Ring {
    float r, y;
};

// A surface of revolution around y through the outline, top to bottom; a radius of 0 closes an end.
// Vertex colours shade from `top` to `bottom` with the height.
std::shared_ptr<Mesh> Lathe(const std::vector<Ring>& outline, Color top = Color::White(),
                            Color bottom = Color::White()) {
    std::vector<Vec3> v;
    std::vector<Color> c;
    std::vector<uint32_t> t;
    const float y0 = outline.front().y, y1 = outline.back().y;
    for (const Ring& ring : outline) {
        const float shade = y0 == y1 ? 0.0f : (ring.y - y0) / (y1 - y0);
        for (int s = 0; s < kSegments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / kSegments;
            v.emplace_back(ring.r * std::cos(a), ring.y, ring.r * std::sin(a));
            c.push_back(Color::Lerp(top, bottom, shade));
        }
    }
    for (uint32_t i = 0; i + 1 < outline.size(); ++i)
        for (uint32_t s = 0; s < kSegments; ++s) {
            const uint32_t n = (s + 1) % kSegments, a = i * kSegments, b = (i + 1) * kSegments;
            t.insert(t.end(), {a + s, a + n, b + s, a + n, b + n, b + s});
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetColors(std::move(c));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// A five-pointed star `height` tall from y = top down, faceted (each face its own vertices).
std::shared_ptr<Mesh> StarPrism(float outer, float inner, float top, float height) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 10;
        const float r = i % 2 ? inner : outer;
        corners.emplace_back(r * std::cos(a), 0, r * std::sin(a));
    }
    std::vector<Vec3> v, n;
    std::vector<uint32_t> t;
    auto face = [&](std::vector<Vec3> quad, Vec3 normal) {
        const auto base = static_cast<uint32_t>(v.size());
        for (const Vec3& p : quad) {
            v.push_back(p);
            n.push_back(normal);
        }
        for (uint32_t i = 1; i + 1 < quad.size(); ++i) t.insert(t.end(), {base, base + i, base + i + 1});
    };
    const Vec3 up(0, top, 0), down(0, top - height, 0);
    for (int i = 0; i < 10; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 10];
        face({up, up + a, up + b}, {0, 1, 0});
        face({down, down + b, down + a}, {0, -1, 0});
        face({up + a, down + a, down + b, up + b}, glm::normalize(glm::cross(b - a, Vec3(0, 1, 0))));
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Material> Plastic(const Color& color, float gloss = 0.6f) {
    auto m = std::make_shared<Material>(Shader::Find("bottle"));
    m->Name = "Bottle";
    m->SetColor("_Color", color);
    m->SetFloat("_Gloss", gloss);
    return m;
}

MeshRenderer* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto* r = GameObject::Create(name, parent)->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(std::move(material));
    return r;
}

// Idle: a slow sway. Pour (while "IsInteracting"): tipped further over, squeezed in pulses.
std::shared_ptr<AnimatorController> BottleAnimator(float pourTilt) {
    static std::map<float, std::shared_ptr<AnimatorController>> made;
    auto& c = made[pourTilt];
    if (c) return c;
    c = std::make_shared<AnimatorController>();
    c->AddBool(ToolController::InteractingParameter);
    auto idle = std::make_shared<AnimationClip>("Idle", 2.4f, true);
    idle->AddTrack("tilt", {{0, 0}, {1.2f, 4}, {2.4f, 0}});
    idle->AddTrack("squeeze", {{0, 0}, {2.4f, 0}});
    auto pour = std::make_shared<AnimationClip>("Pour", 0.5f, true);
    pour->AddTrack("tilt", {{0, pourTilt}, {0.25f, pourTilt + 4}, {0.5f, pourTilt}});
    pour->AddTrack("squeeze", {{0, 0.55f}, {0.25f, 1}, {0.5f, 0.55f}});
    c->AddState("Idle", idle);
    c->AddState("Pour", pour);
    c->AddTransition("Idle", "Pour").When(ToolController::InteractingParameter).Blend(0.12f);
    c->AddTransition("Pour", "Idle").When(ToolController::InteractingParameter, AnimatorCondition::IfNot).Blend(0.2f);
    return c;
}

// What makes one bottle differ from another.
struct Shape {
    std::vector<Ring> body;        // the container
    std::vector<Ring> liquid;      // the dye seen through it (empty: an opaque body in the dye's colour)
    std::vector<Ring> cap;         // between body and nozzle
    std::vector<Ring> nozzle;      // down from the tip at 0
    bool starCap = false;          // a star prism instead of the round cap
    Color capColor = Color::FromHex(0xf7f5ef);
    Color plastic = Color(1, 1, 1, 0.32f);  // a see-through body's own colour
    float pourTilt = 45;
    float squeeze = 0.16f;         // how much narrower the body gets at a full squeeze
    float streamSpeed = 0.55f;
    Vec2 startPosition{0.8f, 0.48f};
};

Shape ShapeOf(const std::string& id) {
    Shape s;
    if (id == "tool_bottle_classic") {
        s.nozzle = {{0, 0}, {0.007f, -0.004f}, {0.011f, -0.04f}, {0, -0.04f}};
        s.cap = {{0, -0.035f}, {0.014f, -0.035f}, {0.05f, -0.085f}, {0.058f, -0.1f}, {0, -0.1f}};
        s.body = {{0, -0.095f}, {0.05f, -0.1f}, {0.062f, -0.12f}, {0.064f, -0.3f}, {0.056f, -0.315f}, {0, -0.318f}};
    } else if (id == "tool_bottle_squeeze") {
        s.nozzle = {{0, 0}, {0.012f, -0.004f}, {0.016f, -0.03f}, {0, -0.03f}};
        s.cap = {{0, -0.026f}, {0.02f, -0.026f}, {0.034f, -0.06f}, {0, -0.06f}};
        std::vector<Ring> bulb;
        for (int i = 0; i <= 12; ++i) {
            const float a = kPi * static_cast<float>(i) / 12;
            bulb.push_back({std::max(0.095f * std::sin(a), i < 2 ? 0.03f : 0.0f), -0.058f - 0.105f * (1 - std::cos(a))});
        }
        bulb.back().r = 0;
        s.body = bulb;
        s.liquid.push_back({0, -0.1f});
        for (Ring r : bulb)
            if (r.y < -0.1f) s.liquid.push_back({r.r * 0.9f, r.y});
        s.pourTilt = 40;
        s.squeeze = 0.24f;
        s.streamSpeed = 0.45f;
    } else if (id == "tool_bottle_tall") {
        s.nozzle = {{0, 0}, {0.004f, -0.003f}, {0.008f, -0.09f}, {0, -0.09f}};
        s.cap = {{0, -0.085f}, {0.012f, -0.085f}, {0.036f, -0.12f}, {0.04f, -0.14f}, {0, -0.14f}};
        s.body = {{0, -0.135f}, {0.036f, -0.14f}, {0.042f, -0.16f}, {0.042f, -0.43f}, {0.036f, -0.44f}, {0, -0.442f}};
        s.liquid = {{0, -0.2f}, {0.037f, -0.2f}, {0.037f, -0.432f}, {0, -0.434f}};
        s.capColor = Color::FromHex(0xd9dde3);
        s.pourTilt = 50;
        s.squeeze = 0.12f;
        s.streamSpeed = 0.7f;
        s.startPosition = {0.82f, 0.5f};
    } else if (id == "tool_bottle_star") {
        s.nozzle = {{0, 0}, {0.008f, -0.004f}, {0.012f, -0.045f}, {0, -0.045f}};
        s.starCap = true;
        s.body = {{0, -0.1f}, {0.045f, -0.1f}, {0.07f, -0.13f}, {0.074f, -0.17f}, {0.07f, -0.29f}, {0.06f, -0.305f}, {0, -0.308f}};
        s.capColor = Color::FromHex(0xffd54f);
    } else if (id == "tool_bottle_flask") {
        // A wide round flask in the dye's colour, on a short neck.
        s.nozzle = {{0, 0}, {0.008f, -0.004f}, {0.012f, -0.035f}, {0, -0.035f}};
        s.cap = {{0, -0.03f}, {0.016f, -0.03f}, {0.03f, -0.07f}, {0.032f, -0.09f}, {0, -0.09f}};
        s.body = {{0, -0.085f}, {0.03f, -0.09f}, {0.07f, -0.12f}, {0.088f, -0.17f},
                  {0.084f, -0.23f}, {0.06f, -0.265f}, {0, -0.27f}};
        s.capColor = Color::FromHex(0xffc1d6);
        s.pourTilt = 42;
        s.squeeze = 0.2f;
        s.streamSpeed = 0.5f;
    } else if (id == "tool_bottle_dropper") {
        // A slim see-through vial under a dark rubber bulb.
        s.nozzle = {{0, 0}, {0.005f, -0.003f}, {0.009f, -0.06f}, {0, -0.06f}};
        s.cap = {{0, -0.055f}, {0.03f, -0.06f}, {0.034f, -0.09f}, {0.03f, -0.12f}, {0, -0.125f}};
        s.body = {{0, -0.12f}, {0.034f, -0.12f}, {0.04f, -0.14f}, {0.04f, -0.36f}, {0.034f, -0.37f}, {0, -0.372f}};
        s.liquid = {{0, -0.17f}, {0.035f, -0.17f}, {0.035f, -0.362f}, {0, -0.364f}};
        s.capColor = Color::FromHex(0x4a3b5c);
        s.pourTilt = 48;
        s.squeeze = 0.1f;
        s.streamSpeed = 0.65f;
        s.startPosition = {0.82f, 0.5f};
    } else if (id == "tool_bottle_jumbo") {
        // The big one: a broad body in the dye's colour under a mint cone cap.
        s.nozzle = {{0, 0}, {0.009f, -0.004f}, {0.013f, -0.045f}, {0, -0.045f}};
        s.cap = {{0, -0.04f}, {0.016f, -0.04f}, {0.062f, -0.1f}, {0.07f, -0.115f}, {0, -0.115f}};
        s.body = {{0, -0.11f}, {0.062f, -0.115f}, {0.078f, -0.14f}, {0.08f, -0.36f}, {0.07f, -0.375f}, {0, -0.378f}};
        s.capColor = Color::FromHex(0xb2f0e0);
        s.pourTilt = 50;
        s.squeeze = 0.14f;
        s.streamSpeed = 0.6f;
    } else if (id == "tool_bottle_hourglass") {
        // See-through, pinched at the waist.
        s.nozzle = {{0, 0}, {0.007f, -0.004f}, {0.011f, -0.04f}, {0, -0.04f}};
        s.cap = {{0, -0.035f}, {0.014f, -0.035f}, {0.045f, -0.08f}, {0.05f, -0.095f}, {0, -0.095f}};
        s.body = {{0, -0.09f}, {0.055f, -0.095f}, {0.07f, -0.13f}, {0.04f, -0.2f},
                  {0.072f, -0.27f}, {0.06f, -0.31f}, {0, -0.312f}};
        s.liquid = {{0, -0.16f}, {0.05f, -0.16f}, {0.036f, -0.2f}, {0.066f, -0.27f}, {0.054f, -0.302f}, {0, -0.304f}};
        s.capColor = Color::FromHex(0xc5e1a5);
        s.pourTilt = 44;
        s.squeeze = 0.18f;
    }
    return s;
}
}  // namespace

namespace BottleTemplates {
const std::vector<std::string>& Ids() {
    static const std::vector<std::string> ids = {"tool_bottle_classic", "tool_bottle_squeeze", "tool_bottle_tall",
                                                 "tool_bottle_star",    "tool_bottle_flask",   "tool_bottle_dropper",
                                                 "tool_bottle_jumbo",   "tool_bottle_hourglass"};
    return ids;
}

Template<ToolController> Build(const std::string& id) {
    if (std::find(Ids().begin(), Ids().end(), id) == Ids().end()) return {};
    return [id](Transform* parent) {
        const Shape shape = ShapeOf(id);
        GameObject* root = GameObject::Create(id, parent);
        auto* tool = root->AddComponent<ToolController>();
        tool->ModelStartPosition = shape.startPosition;
        tool->ModelScale = ModelScale;
        tool->PaintOffset = StreamLanding;
        // A little above the finger, so that the finger hides neither the bottle nor the stream; the
        // paint phase turns the pour back to the point under the finger.
        tool->FingerOffset = FingerOffset;
        // The outline stands on the nozzle; "Tilt" leans it so that the tool's rest and pour rotations
        // (about the tool's own x axis, which the scene turns to run towards the camera) hold it leaning
        // left at rest and nozzle down-left while pouring, and takes the animator's extra tip.
        Transform* tilt = GameObject::Create("Tilt", root->transform())->transform();
        constexpr float kLean = -50;
        tilt->SetLocalEulerAngles({kLean, 0, 0});
        tilt->localScale = Vec3(kSize);
        GameObject* squeezed = GameObject::Create("Squeezed", tilt);
        const bool seeThrough = !shape.liquid.empty();
        tool->SetRendererColor = !seeThrough;
        tool->Renderer = Part("Body", squeezed->transform(), Lathe(shape.body, Color::White(), Color::FromHex(0xe8e8e8)),
                              Plastic(seeThrough ? shape.plastic : Color::White(), seeThrough ? 0.9f : 0.6f));
        if (seeThrough)
            tool->LiquidRenderer =
                Part("Liquid", squeezed->transform(), Lathe(shape.liquid, Color::White(), Color::FromHex(0x9a9a9a)),
                     std::make_shared<Material>(Shader::Find("bottle_liquid")));
        if (shape.starCap)
            Part("Cap", tilt, StarPrism(0.07f, 0.036f, -0.04f, 0.06f), Plastic(shape.capColor, 0.5f));
        else
            Part("Cap", tilt, Lathe(shape.cap), Plastic(shape.capColor, 0.5f));
        Part("Nozzle", tilt, Lathe(shape.nozzle), Plastic(shape.capColor, 0.5f));

        // Drops leave the tip along the nozzle and fall; they end on the table's mat.
        auto* stream = GameObject::Create("Stream", tilt)->AddComponent<ParticleSystem>();
        stream->transform()->SetLocalEulerAngles({-90, 0, 0});
        stream->playOnAwake = false;
        stream->loop = true;
        stream->shape = ParticleSystem::Shape::Cone;
        stream->coneAngle = 3;
        stream->radius = 0.004f;
        stream->rateOverTime = 140;
        stream->startSpeed = {shape.streamSpeed * 0.9f, shape.streamSpeed * 1.1f};
        stream->startLifetime = {0.9f, 1.1f};
        stream->startSize = {0.07f, 0.1f};
        stream->endSizeMultiplier = 0.7f;
        stream->gravityModifier = 0.9f;
        stream->maxParticles = 300;
        stream->startColor = ParticleColor::Single(Color(1, 1, 1, 0.95f));
        stream->collision.enabled = true;
        stream->collision.planePoint = {0, WorkshopBackdrop::MatTop, 0};
        stream->collision.planeNormal = {0, 1, 0};
        stream->collision.bounce = 0;
        stream->collision.lifetimeLoss = 1;
        tool->Particles = stream;

        auto* animator = root->AddComponent<Animator>();
        animator->controller = BottleAnimator(shape.pourTilt);
        animator->Bind("tilt", [tilt](float degrees) { tilt->SetLocalEulerAngles({kLean + degrees, 0, 0}); });
        const float squeeze = shape.squeeze;
        Transform* body = squeezed->transform();
        animator->Bind("squeeze", [body, squeeze](float amount) {
            const float across = 1 - squeeze * amount;
            body->localScale = {across, 1 + squeeze * 0.3f * amount, across};
        });
        tool->Animator = animator;
        return tool;
    };
}

void Register(TemplateRegistry& registry) {
    for (const std::string& id : Ids()) registry.AddBottle(id, Build(id));
}
}  // namespace BottleTemplates
