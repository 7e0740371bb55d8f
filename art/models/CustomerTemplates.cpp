#include "art/models/CustomerTemplates.h"
// Sections, in order:
//   the figure's measures
//   animation                  clips over every joint and the controller (each customer's own poses
//                              are restyled from them in CustomerLooks.cpp)
//   geometry                   joints, balls, rods and the bone-weighted tubes clothes are made of
//   her build                  hair, face, extras, legs, the rig and her own top
//   clothes she is given       the worn shirts and what each hides of her own clothes
//   the templates              BuildGirl, and Build for a look

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "art/models/TemplateRegistry.h"
#include "level/GirlController.h"
#include "level/GirlPose.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "shirt/model/ShirtFold.h"
#include "platform/core/Math.h"

namespace CustomerTemplates {
namespace {

// ---- The figure's measures (her local space: y up, facing -z, feet at y = 0).
constexpr float kHipY = 1.05f;
constexpr float kLegLength = 1.0f;
constexpr float kTorsoHeight = 0.78f;
constexpr float kShoulderX = 0.39f;
constexpr float kUpperArm = 0.42f;
constexpr float kForearm = 0.4f;
constexpr float kHeadRadius = 0.4f;

// ---- Animation: every joint a clip moves, with its rest value.
struct Property {
    const char* name;
    float rest;
};
constexpr Property kProperties[] = {
    {"body.x", 0},   {"body.y", 0},  {"body.ry", 0},  {"spine.rx", 0}, {"spine.rz", 0},
    {"head.rx", 0},  {"head.ry", 0}, {"head.rz", 0},  {"armL.rx", 0},  {"armL.rz", -6},
    {"armR.rx", 0},  {"armR.rz", 6}, {"foreL.rx", 8}, {"foreR.rx", 8}, {"foreL.rz", 0},
    {"foreR.rz", 0}, {"legL.rx", 0}, {"legR.rx", 0},  {"eyes.sy", 1},  {"mouth.sx", 1},
};
constexpr float kOffstageX = -9.0f;
constexpr float kExitX = 9.0f;

using Keys = std::vector<AnimationClip::Key>;
using Tracks = std::map<std::string, Keys>;

float Rest(const std::string& property) {
    for (const Property& p : kProperties)
        if (property == p.name) return p.rest;
    return 0;
}

// A clip with a track for every joint: those not given hold their rest value, so cross-fades always
// lead back to the rest pose.
std::shared_ptr<AnimationClip> MakeClip(const char* name, float length, bool loop, Tracks tracks) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    for (const Property& p : kProperties) {
        auto it = tracks.find(p.name);
        clip->AddTrack(p.name, it != tracks.end() ? it->second : Keys{{0, p.rest}});
    }
    return clip;
}

// Rest value + amplitude * sin over whole periods, sampled every eighth of a period; starts and ends
// at rest (so a walk settles), `from`..`to` seconds.
Keys Swing(const std::string& property, float from, float to, float period, float amplitude, float phase = 0,
           bool rectified = false) {
    const float rest = Rest(property);
    Keys keys{{0, rest}, {from, rest}};
    for (float t = from + period / 8; t < to - 1e-4f; t += period / 8) {
        float s = std::sin(2 * kPi * (t - from) / period + phase);
        if (rectified) s = std::abs(s);
        // Fade in and out over the first and last half period.
        const float fade = std::min({1.0f, (t - from) / (period / 2), (to - t) / (period / 2)});
        keys.push_back({t, rest + amplitude * s * fade});
    }
    keys.push_back({to, rest});
    return keys;
}

Keys Hold(float value) {
    return {{0, value}};
}

void Breathe(Tracks& t, float length, float depth = 1) {
    const float half = length / 2;
    t["body.y"] = {{0, 0}, {half, 0.014f * depth}, {length, 0}};
    t["spine.rx"] = {{0, 0}, {half, 2.0f * depth}, {length, 0}};
    t["armL.rz"] = {{0, -6}, {half, -8}, {length, -6}};
    t["armR.rz"] = {{0, 6}, {half, 8}, {length, 6}};
    t["head.rz"] = {{0, 0}, {half, 1.5f * depth}, {length, 0}};
}

void Walk(Tracks& t, float from, float to) {
    const float period = 0.56f;
    t["legL.rx"] = Swing("legL.rx", from, to, period, 26);
    t["legR.rx"] = Swing("legR.rx", from, to, period, -26);
    t["armL.rx"] = Swing("armL.rx", from, to, period, -18);
    t["armR.rx"] = Swing("armR.rx", from, to, period, 18);
    t["body.y"] = Swing("body.y", from, to, period, 0.05f, 0, true);
    t["spine.rz"] = Swing("spine.rz", from, to, period, 2.5f);
}

std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddInt(GirlController::PoseParameter, 0);
    c->AddState("Offstage", MakeClip("Offstage", 1.0f, true, {{"body.x", Hold(kOffstageX)}}));

    Tracks breathing;
    Breathe(breathing, 2.4f);
    Tracks blink;
    Breathe(blink, 1.6f, 0.6f);
    blink["eyes.sy"] = {{0, 1}, {0.5f, 1}, {0.58f, 0.08f}, {0.68f, 1}, {0.9f, 1}, {0.98f, 0.08f}, {1.08f, 1}};
    blink["head.ry"] = {{0, 0}, {0.8f, 7}, {1.6f, 0}};

    Tracks wave;
    wave["armR.rz"] = {{0, 6}, {0.3f, 148}, {1.35f, 148}, {1.8f, 6}};
    wave["armR.rx"] = {{0, 0}, {0.3f, 12}, {1.35f, 12}, {1.8f, 0}};
    wave["foreR.rz"] = {{0, 0},       {0.3f, 0},  {0.48f, 28}, {0.66f, -22}, {0.84f, 28},
                        {1.02f, -22}, {1.2f, 22}, {1.35f, 0},  {1.8f, 0}};
    wave["head.rz"] = {{0, 0}, {0.35f, -9}, {1.4f, -9}, {1.8f, 0}};
    wave["spine.rz"] = {{0, 0}, {0.35f, -3}, {1.4f, -3}, {1.8f, 0}};
    wave["mouth.sx"] = {{0, 1}, {0.3f, 1.45f}, {1.4f, 1.45f}, {1.8f, 1}};

    // In from the left, turned to walk, facing the counter for the last steps.
    Tracks in;
    in["body.x"] = {{0, kOffstageX}, {1.55f, 0}, {1.8f, 0}};
    in["body.ry"] = {{0, -70}, {1.25f, -70}, {1.7f, 0}};
    Walk(in, 0, 1.6f);
    in["mouth.sx"] = {{0, 1}, {1.5f, 1}, {1.8f, 1.35f}};
    // Out to the right: turn, then walk off.
    Tracks out;
    out["body.x"] = {{0, 0}, {0.25f, 0}, {1.8f, kExitX}};
    out["body.ry"] = {{0, 0}, {0.3f, -100}, {1.8f, -100}};
    Walk(out, 0.15f, 1.8f);

    // The phone held up and out at arm's length, a peace sign by her cheek.
    Tracks selfie;
    selfie["armR.rz"] = {{0, 6}, {0.45f, 62}};
    selfie["armR.rx"] = {{0, 0}, {0.45f, 48}};
    selfie["foreR.rx"] = {{0, 8}, {0.45f, 12}};
    selfie["armL.rz"] = {{0, -6}, {0.5f, -32}};
    selfie["armL.rx"] = {{0, 0}, {0.5f, 38}};
    selfie["foreL.rx"] = {{0, 8}, {0.5f, 118}};
    selfie["head.rz"] = {{0, 0}, {0.5f, 12}};
    selfie["head.rx"] = {{0, 0}, {0.5f, -6}};
    selfie["spine.rz"] = {{0, 0}, {0.5f, 4}};
    selfie["mouth.sx"] = {{0, 1}, {0.4f, 1.6f}};
    selfie["body.y"] = {{0, 0}, {0.3f, 0.04f}, {0.6f, 0}};

    Tracks lean;
    lean["spine.rz"] = {{0, 0}, {0.5f, 9}, {1.0f, 7}, {1.5f, 9}};
    lean["head.rz"] = {{0, 0}, {0.5f, -12}, {1.5f, -10}};
    lean["armL.rz"] = {{0, -6}, {0.5f, -48}};
    lean["foreL.rz"] = {{0, 0}, {0.5f, -95}};
    lean["armR.rz"] = {{0, 6}, {0.5f, 22}};
    lean["legR.rx"] = {{0, 0}, {0.5f, -10}};
    lean["mouth.sx"] = {{0, 1}, {0.5f, 1.3f}};

    Tracks hands;
    hands["armL.rz"] = {{0, -6}, {0.3f, -165}};
    hands["armR.rz"] = {{0, 6}, {0.3f, 165}};
    hands["foreL.rz"] = {{0, 0}, {0.3f, -12}, {0.6f, 10}, {0.9f, -12}, {1.2f, 0}};
    hands["foreR.rz"] = {{0, 0}, {0.3f, 12}, {0.6f, -10}, {0.9f, 12}, {1.2f, 0}};
    hands["body.y"] = {{0, 0}, {0.3f, 0.12f}, {0.5f, 0}, {0.75f, 0.12f}, {0.95f, 0}};
    hands["mouth.sx"] = {{0, 1}, {0.3f, 1.7f}};
    hands["head.rx"] = {{0, 0}, {0.3f, -8}};

    struct StateSpec {
        GirlPose pose;
        const char* name;
        float length;
        bool loop;
        Tracks* tracks;
    };
    StateSpec states[] = {
        {GirlPose::IdleBreathing, "IdleBreathing", 2.4f, true, &breathing},
        {GirlPose::IdleBlink, "IdleBlink", 1.6f, true, &blink},
        {GirlPose::IdleWave, "IdleWave", 1.8f, true, &wave},
        {GirlPose::WalkIn, "WalkIn", 1.8f, false, &in},
        {GirlPose::WalkOut, "WalkOut", 1.8f, false, &out},
        {GirlPose::Selfie, "Selfie", 1.2f, false, &selfie},
        {GirlPose::Vip_Lean, "Vip_Lean", 1.5f, false, &lean},
        {GirlPose::Vip_HandsUp, "Vip_HandsUp", 1.2f, false, &hands},
    };
    for (StateSpec& s : states) {
        c->AddState(s.name, MakeClip(s.name, s.length, s.loop, std::move(*s.tracks)));
        // A walk-in starts exactly where she stands off stage; everything else eases over.
        c->AddTransition(AnimatorController::AnyState, s.name)
            .When(GirlController::PoseParameter, AnimatorCondition::Equals, static_cast<float>(s.pose))
            .Blend(s.pose == GirlPose::WalkIn ? 0.0f : 0.2f);
    }
    return c;
}

// ---- Geometry.
MeshRenderer* Part(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at,
                   Vec3 scale = Vec3(1), Vec3 euler = Vec3(0), bool flat = false) {
    auto* r = GameObject::Create(name, parent)->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetSharedMaterial(MeshRenderer::LitMaterial(color, flat));
    r->transform()->localPosition = at;
    r->transform()->localScale = scale;
    if (euler != Vec3(0)) r->transform()->SetLocalEulerAngles(euler);
    return r;
}

Transform* Joint(Transform* parent, const char* name, Vec3 at) {
    Transform* t = GameObject::Create(name, parent)->transform();
    t->localPosition = at;
    return t;
}

std::shared_ptr<Mesh> Ball(float radius) {
    static std::map<float, std::shared_ptr<Mesh>> cache;
    auto& m = cache[radius];
    if (!m) m = Mesh::Sphere(radius, 28, 18);  // round at phone size, smooth-shaded
    return m;
}

std::shared_ptr<Mesh> Rod(float radius, float length, float top = -1) {
    return Mesh::Cylinder(radius, length, 24, top);
}

// A tube of rings along a bone-weighted path, for clothes that bend with her: each ring has its
// centre (in the skinned object's space), its half width and depth, its bone and its texture v.
struct GarmentRing {
    Vec3 center;
    float halfWidth, halfDepth;
    int bone;
    float v;
};

// Where a point of a ring takes the dye from: its ring and the cosine of its angle round the ring (1 at
// the +x side, -1 at the -x side, front and back alike).
using UvMap = std::function<Vec2(const GarmentRing&, float)>;

// Without a map, u runs round each ring from u0 to u1 and v is the ring's.
void AddTube(const std::vector<GarmentRing>& rings, float u0, float u1, bool capEnds, std::vector<Vec3>& verts,
             std::vector<Vec2>& uvs, std::vector<uint32_t>& tris,
             std::vector<SkinnedMeshRenderer::BoneWeight>& weights, const UvMap& map = {}) {
    const Vec3 axisA(1, 0, 0), axisB(0, 0, 1);
    const int segments = 24;
    const uint32_t base = static_cast<uint32_t>(verts.size());
    for (const GarmentRing& r : rings)
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * s / segments;
            verts.push_back(r.center + axisA * (std::cos(a) * r.halfWidth) +
                            axisB * (std::sin(a) * r.halfDepth));
            uvs.push_back(map ? map(r, std::cos(a)) : Vec2(u0 + (u1 - u0) * s / segments, r.v));
            SkinnedMeshRenderer::BoneWeight w;
            w.bone = {r.bone, 0, 0, 0};
            weights.push_back(w);
        }
    const uint32_t stride = segments + 1;
    for (uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            uint32_t a = base + i * stride + s, b = a + 1, c = a + stride, d = c + 1;
            tris.insert(tris.end(), {a, c, b, b, c, d});
        }
    if (!capEnds) return;
    for (size_t end : {size_t{0}, rings.size() - 1}) {
        const uint32_t centre = static_cast<uint32_t>(verts.size());
        verts.push_back(rings[end].center);
        uvs.push_back(map ? map(rings[end], 0) : Vec2((u0 + u1) / 2, rings[end].v));
        SkinnedMeshRenderer::BoneWeight w;
        w.bone = {rings[end].bone, 0, 0, 0};
        weights.push_back(w);
        const uint32_t ring = base + static_cast<uint32_t>(end) * stride;
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
            tris.insert(tris.end(), {centre, ring + s, ring + s + 1});
    }
}

struct Rig {
    Transform* root = nullptr;  // the customer's own object
    Transform* body = nullptr;  // moves and turns as she walks
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* neck = nullptr;
    Transform* head = nullptr;
    Transform* arm[2]{};
    Transform* fore[2]{};
    Transform* leg[2]{};
    Transform* eyes = nullptr;
    Transform* mouth = nullptr;
};

// A ball of cloth round a joint, on the joint's bone: centred on the joint, it keeps its shape however
// far the joint turns, so it closes the seam between the two pieces that meet there at any angle.
void AddJointBall(Vec3 centre, float radius, int bone, float u0, float u1, float v, std::vector<Vec3>& verts,
                  std::vector<Vec2>& uvs, std::vector<uint32_t>& tris,
                  std::vector<SkinnedMeshRenderer::BoneWeight>& weights, const UvMap& map) {
    std::vector<GarmentRing> rings;
    const int bands = 10;
    for (int i = 0; i <= bands; ++i) {
        const float a = kPi * static_cast<float>(i) / bands;
        const float r = radius * std::sin(a);
        rings.push_back({centre + Vec3(0, radius * std::cos(a), 0), r, r, bone, v + 0.1f * static_cast<float>(i) / bands});
    }
    AddTube(rings, u0, u1, false, verts, uvs, tris, weights, map);
}

// The vertices that share a place get one normal between them (the seams where a tube closes on
// itself and the poles of a ball), so a smooth-shaded garment shows no line down its side.
void WeldNormals(Mesh& mesh) {
    const std::vector<Vec3>& v = mesh.vertices();
    std::vector<Vec3> n = mesh.normals();
    std::map<std::tuple<int, int, int>, Vec3> sums;
    auto key = [](Vec3 p) {
        return std::tuple<int, int, int>{static_cast<int>(std::lround(p.x * 1e4f)),
                                         static_cast<int>(std::lround(p.y * 1e4f)),
                                         static_cast<int>(std::lround(p.z * 1e4f))};
    };
    for (size_t i = 0; i < v.size(); ++i) sums[key(v[i])] += n[i];
    for (size_t i = 0; i < v.size(); ++i) {
        const Vec3 sum = sums[key(v[i])];
        if (glm::length(sum) > 1e-6f) n[i] = glm::normalize(sum);
    }
    mesh.SetNormals(std::move(n));
}

// A top that bends with her spine and arms: the torso from `bottom` (height above the hips) up to the
// shoulders and sleeves of `sleeve` (0 none, up to 1 for the whole arm), as a skinned renderer under
// the body. It is made in the pose the rig is built in (arms straight down, every joint at zero), which
// is the pose it is bound to, so each sleeve lies along its arm in every pose the animator gives her.
// A ball of cloth closes each shoulder and, on a long sleeve, each elbow. With a `layout` the dye is
// taken from where each part lay on the flat cloth: her right on the left of it, as the player saw
// the shirt on the table, front and back alike. Bones: 0 spine, 1 and 2 the upper arms, 3 and 4 the
// forearms.
SkinnedMeshRenderer* Garment(const Rig& rig, const char* name, float bottom, float sleeve, float flare,
                             float inflate, const ShirtLayout* layout = nullptr) {
    std::vector<Vec3> verts;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> tris;
    std::vector<SkinnedMeshRenderer::BoneWeight> weights;
    // In the body's space at rest: the spine starts at the hips.
    const float y0 = kHipY + 0.05f;
    auto torsoRing = [&](float h, float w, float d) {
        return GarmentRing{
            {0, y0 + h, 0}, w + inflate, d + inflate, 0, (h - bottom) / (kTorsoHeight + 0.02f - bottom)};
    };
    UvMap body;
    if (layout)
        body = [l = *layout](const GarmentRing& r, float c) {
            return Vec2(0.5f + c * l.BodyHalfWidth, l.HemV + (l.ShoulderV - l.HemV) * r.v);
        };
    // The waist stays outside the top of her skirt or trousers, which a top is tucked over.
    std::vector<GarmentRing> torso{torsoRing(bottom, 0.3f + flare, 0.23f + flare * 0.7f),
                            torsoRing(0.12f, 0.28f, 0.22f), torsoRing(0.42f, 0.31f, 0.23f),
                            torsoRing(0.66f, 0.36f, 0.24f), torsoRing(kTorsoHeight, 0.3f, 0.2f)};
    if (bottom > 0.1f) torso.erase(torso.begin() + 1);
    AddTube(torso, 0, 1, true, verts, uvs, tris, weights, body);
    if (sleeve > 0)
        for (int side = 0; side < 2; ++side) {
            const float sx = side == 0 ? -1.0f : 1.0f;
            const Vec3 shoulder(sx * kShoulderX, y0 + 0.72f, 0);
            const Vec3 down(0, -1, 0);
            const float u0 = side == 0 ? 0.0f : 0.5f, u1 = side == 0 ? 0.5f : 1.0f;
            // Each ring's v is how far along the sleeve it lies (0 at the shoulder, 1 at the cuff).
            const float upper = std::min(sleeve, 0.5f) * 2 * kUpperArm;
            const float lower = sleeve > 0.5f ? (sleeve - 0.5f) * 2 * kForearm : 0.0f;
            const float length = sleeve > 0.5f ? kUpperArm + lower : upper;
            UvMap arm;
            if (layout && layout->HasSleeves)
                arm = [l = *layout, sx](const GarmentRing& r, float c) {
                    const float t = std::clamp(r.v, 0.0f, 1.0f);
                    const Vec2 along = l.SleeveCuff - l.SleeveRoot;
                    // Across the sleeve towards its top edge, which the outside of her arm wears.
                    Vec2 across = glm::normalize(Vec2(-along.y, along.x));
                    if (across.y < 0) across = -across;
                    const float half = l.SleeveRootHalfWidth + (l.SleeveCuffHalfWidth - l.SleeveRootHalfWidth) * t;
                    Vec2 uv = l.SleeveRoot + along * t + across * (half * c * sx);
                    if (sx < 0) uv.x = 1 - uv.x;  // her right sleeve lay on the left
                    return uv;
                };
            std::vector<GarmentRing> rings;
            rings.push_back({shoulder - down * 0.04f, 0.13f + inflate, 0.13f + inflate, 1 + side, 0});
            rings.push_back({shoulder + down * upper, 0.11f + inflate, 0.11f + inflate, 1 + side, upper / length});
            AddJointBall(shoulder, 0.135f + inflate, 1 + side, u0, u1, 0, verts, uvs, tris, weights, arm);
            if (sleeve > 0.5f) {
                rings.push_back({shoulder + down * (kUpperArm + 0.02f), 0.1f + inflate, 0.1f + inflate, 3 + side,
                                 (kUpperArm + 0.02f) / length});
                rings.push_back({shoulder + down * (kUpperArm + lower), 0.1f + inflate, 0.1f + inflate, 3 + side, 1});
                AddJointBall(shoulder + down * kUpperArm, 0.112f + inflate, 3 + side, u0, u1, kUpperArm / length,
                             verts, uvs, tris, weights, arm);
            }
            AddTube(rings, u0, u1, false, verts, uvs, tris, weights, arm);
        }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(verts));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateNormals();
    WeldNormals(*mesh);
    mesh->RecalculateBounds();
    auto* skin = GameObject::Create(name, rig.body)->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    skin->bones = {rig.spine, rig.arm[0], rig.arm[1], rig.fore[0], rig.fore[1]};
    skin->boneWeights = std::move(weights);
    skin->BindToCurrentPose();
    return skin;
}

std::shared_ptr<Texture2D> ClearTexture() {
    static std::shared_ptr<Texture2D> t;
    if (!t) {
        t = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32);
        t->Fill(Color(1, 1, 1, 0));
        t->Apply();
    }
    return t;
}

bool Has(const Look& look, Extra e) {
    for (Extra x : look.Extras)
        if (x == e) return true;
    return false;
}

Color Shade(Color c, float f) {
    return Color(c.r * f, c.g * f, c.b * f, 1);
}

void BuildHair(const Look& look, Transform* head) {
    const Color h = look.HairColor;
    const float R = kHeadRadius;
    const Vec3 c(0, R * 0.9f, 0);
    // The cap over the crown and the back, and a fringe.
    Part(head, "HairCap", Ball(R), h, c + Vec3(0, 0.05f, 0.05f), Vec3(1.07f, 1.0f, 1.03f));
    switch (look.HairStyle) {
        case Hair::Bun:
            Part(head, "Fringe", Ball(R), h, c + Vec3(0, 0.2f, -0.16f), Vec3(0.95f, 0.42f, 0.7f),
                 Vec3(-12, 0, 0));
            Part(head, "Bun", Ball(0.2f), h, c + Vec3(0, R + 0.1f, 0.12f));
            Part(head, "Scrunchie", Rod(0.12f, 0.06f), look.Accent, c + Vec3(0, R - 0.02f, 0.1f), Vec3(1),
                 Vec3(-15, 0, 0));
            break;
        case Hair::LongWaves:
        case Hair::LongStraight: {
            const bool waves = look.HairStyle == Hair::LongWaves;
            Part(head, "Fringe", Ball(R), h, c + Vec3(-0.1f, 0.2f, -0.15f), Vec3(1.0f, 0.4f, 0.72f),
                 Vec3(-10, 0, 14));
            Part(head, "Back", Mesh::Cube(Vec3(0.86f, waves ? 0.95f : 1.15f, 0.22f)), h,
                 c + Vec3(0, waves ? -0.38f : -0.48f, 0.24f));
            for (int side = 0; side < 2; ++side) {
                const float sx = side ? 1.0f : -1.0f;
                for (int i = 0; i < 3; ++i)
                    Part(head, "Lock", Ball(waves ? 0.15f : 0.12f), h,
                         c + Vec3(sx * (0.36f + (waves && i % 2 ? 0.05f : 0)), -0.1f - 0.24f * i, 0.06f),
                         Vec3(0.9f, 1.3f, 1));
            }
            break;
        }
        case Hair::Pigtails:
            Part(head, "Fringe", Ball(R), h, c + Vec3(0, 0.22f, -0.15f), Vec3(1.0f, 0.36f, 0.72f),
                 Vec3(-12, 0, 0));
            for (int side = 0; side < 2; ++side) {
                const float sx = side ? 1.0f : -1.0f;
                Part(head, "Tie", Ball(0.07f), look.Accent, c + Vec3(sx * 0.44f, 0.08f, 0.1f));
                Part(head, "Pigtail", Ball(0.17f), h, c + Vec3(sx * 0.55f, -0.12f, 0.12f),
                     Vec3(0.8f, 1.5f, 0.8f), Vec3(0, 0, sx * 28));
                Part(head, "PigtailTip", Ball(0.11f), h, c + Vec3(sx * 0.65f, -0.38f, 0.12f));
            }
            break;
        case Hair::Bob:
            // Full at the sides and the back, open at the face.
            Part(head, "Bob", Ball(R), h, c + Vec3(0, -0.06f, 0.16f), Vec3(1.2f, 1.0f, 0.92f));
            Part(head, "Fringe", Ball(R), h, c + Vec3(0, 0.23f, -0.15f), Vec3(1.02f, 0.36f, 0.74f),
                 Vec3(-12, 0, 0));
            break;
        case Hair::Curls:
            for (int i = 0; i < 12; ++i) {
                const float a = 2 * kPi * i / 12;
                Part(head, "Curl", Ball(0.19f), h,
                     c + Vec3(std::cos(a) * 0.44f, 0.06f + std::sin(a) * 0.4f, 0.12f + (i % 2) * 0.05f));
            }
            Part(head, "Crown", Ball(0.3f), h, c + Vec3(0, 0.34f, 0.02f), Vec3(1.3f, 0.8f, 1.2f));
            Part(head, "Fringe", Ball(R), h, c + Vec3(0, 0.24f, -0.14f), Vec3(0.9f, 0.34f, 0.7f),
                 Vec3(-12, 0, 0));
            break;
        case Hair::Updo:
            Part(head, "Fringe", Ball(R), h, c + Vec3(0.08f, 0.2f, -0.16f), Vec3(0.95f, 0.4f, 0.72f),
                 Vec3(-10, 0, -16));
            Part(head, "Tower", Rod(0.17f, 0.34f, 0.12f), h, c + Vec3(0, R + 0.12f, 0.1f), Vec3(1),
                 Vec3(-12, 0, 0));
            Part(head, "Top", Ball(0.15f), h, c + Vec3(0, R + 0.3f, 0.14f));
            break;
    }
}

void BuildFace(const Look& look, const Rig& rig) {
    Transform* head = rig.head;
    const float R = kHeadRadius;
    const Vec3 c(0, R * 0.9f, 0);
    const Color ink = Color::FromHex(0x3d2b45);
    for (int side = 0; side < 2; ++side) {
        const float sx = side ? 1.0f : -1.0f;
        Transform* eye = Joint(rig.eyes, "Eye", Vec3(sx * 0.14f, 0, 0));
        Part(eye, "Pupil", Ball(0.075f), ink, Vec3(0), Vec3(1, 1.2f, 0.6f), Vec3(0), false);
        Part(eye, "Shine", Ball(0.026f), Color::White(), Vec3(0.026f, 0.036f, -0.045f), Vec3(1), Vec3(0),
             false);
        Part(head, "Brow", Mesh::Cube(Vec3(0.13f, 0.026f, 0.03f)), Shade(look.HairColor, 0.8f),
             c + Vec3(sx * 0.15f, 0.17f, -0.37f), Vec3(1), Vec3(0, 0, -sx * 9));
        Part(head, "Cheek", Ball(0.065f), Color::FromHex(0xff8fa3), c + Vec3(sx * 0.24f, -0.09f, -0.31f),
             Vec3(1, 0.7f, 0.4f), Vec3(0), false);
        if (Has(look, Extra::Earrings))
            Part(head, "Earring", Ball(0.045f), look.Accent, c + Vec3(sx * 0.4f, -0.14f, 0.02f));
        if (Has(look, Extra::Freckles))
            for (int i = 0; i < 3; ++i)
                Part(head, "Freckle", Ball(0.012f), Shade(look.Skin, 0.7f),
                     c + Vec3(sx * (0.17f + 0.045f * i), -0.04f - 0.02f * (i % 2), -0.375f));
    }
    Part(head, "Nose", Ball(0.036f), Shade(look.Skin, 0.93f), c + Vec3(0, -0.04f, -0.4f), Vec3(1), Vec3(0),
         false);
    Part(rig.mouth, "Smile", Ball(0.06f), Color::FromHex(0xd94f6e), Vec3(0), Vec3(1.25f, 0.42f, 0.4f),
         Vec3(0), false);
    if (Has(look, Extra::Glasses) || Has(look, Extra::Sunglasses)) {
        const bool sun = Has(look, Extra::Sunglasses);
        const Color frame = sun ? Color::FromHex(0x2b2233) : look.Accent;
        for (int side = 0; side < 2; ++side) {
            const float sx = side ? 1.0f : -1.0f;
            Part(head, "Lens", Rod(0.1f, 0.02f),
                 sun ? Color::FromHex(0x3a2f4a) : Color(0.85f, 0.95f, 1.0f, 1),
                 c + Vec3(sx * 0.14f, 0.04f, -0.41f), Vec3(1, 1, sun ? 0.8f : 1), Vec3(90, 0, 0));
            Part(head, "Rim", Rod(0.112f, 0.012f), frame, c + Vec3(sx * 0.14f, 0.04f, -0.4f), Vec3(1),
                 Vec3(90, 0, 0));
        }
        Part(head, "Bridge", Mesh::Cube(Vec3(0.07f, 0.02f, 0.02f)), frame, c + Vec3(0, 0.06f, -0.42f));
    }
}

void BuildExtras(const Look& look, const Rig& rig) {
    const Vec3 c(0, kHeadRadius * 0.9f, 0);
    if (Has(look, Extra::Headband))
        Part(rig.head, "Headband", Rod(0.445f, 0.07f), look.Accent, c + Vec3(0, 0.17f, 0.04f),
             Vec3(1.07f, 1, 1.04f), Vec3(-28, 0, 0));
    if (Has(look, Extra::Tiara)) {
        Part(rig.head, "Tiara", Rod(0.3f, 0.04f), look.Accent, c + Vec3(0, 0.4f, -0.05f), Vec3(1),
             Vec3(-20, 0, 0));
        for (int i = -1; i <= 1; ++i)
            Part(rig.head, "Point", Rod(0.05f, i == 0 ? 0.2f : 0.13f, 0.0f), look.Accent,
                 c + Vec3(i * 0.14f, 0.48f + (i == 0 ? 0.04f : 0), -0.15f), Vec3(1), Vec3(-20, 0, 0));
        Part(rig.head, "Jewel", Ball(0.035f), Color::FromHex(0xff4fa3), c + Vec3(0, 0.47f, -0.23f));
    }
    if (Has(look, Extra::Pearls))
        for (int i = 0; i < 11; ++i) {
            const float a = kPi * (0.1f + 0.8f * i / 10.0f);
            Part(rig.spine, "Pearl", Ball(0.035f), Color::FromHex(0xfff8ee),
                 Vec3(std::cos(a) * 0.2f, kTorsoHeight - 0.08f - std::sin(a) * 0.1f,
                      -0.18f - std::sin(a) * 0.06f));
        }
}

void BuildLegs(const Look& look, Rig& rig) {
    const bool covered = look.BottomStyle == Bottom::Jeans || look.BottomStyle == Bottom::Trousers ||
                         look.BottomStyle == Bottom::Long;
    for (int side = 0; side < 2; ++side) {
        const float sx = side ? 1.0f : -1.0f;
        rig.leg[side] = Joint(rig.hips, side ? "LegR" : "LegL", Vec3(sx * 0.15f, 0, 0));
        Part(rig.leg[side], "Leg", Rod(0.1f, kLegLength, 0.12f), covered ? look.BottomColor : look.Skin,
             Vec3(0, -kLegLength / 2, 0));
        if (look.BottomStyle == Bottom::Shorts)
            Part(rig.leg[side], "ShortsLeg", Rod(0.14f, 0.28f, 0.15f), look.BottomColor, Vec3(0, -0.12f, 0));
        Part(rig.leg[side], "Shoe", Ball(0.13f), look.Shoes, Vec3(0, -kLegLength + 0.02f, -0.06f),
             Vec3(1.05f, 0.6f, 1.6f));
    }
    switch (look.BottomStyle) {
        case Bottom::Skirt:
            Part(rig.hips, "Skirt", Rod(0.44f, 0.46f, 0.3f), look.BottomColor, Vec3(0, -0.16f, 0),
                 Vec3(1, 1, 0.8f));
            break;
        case Bottom::Long:
            Part(rig.hips, "LongSkirt", Rod(0.55f, 0.98f, 0.3f), look.BottomColor, Vec3(0, -0.44f, 0),
                 Vec3(1, 1, 0.8f));
            break;
        default:
            Part(rig.hips, "Seat", Rod(0.31f, 0.24f, 0.3f), look.BottomColor, Vec3(0, -0.02f, 0),
                 Vec3(1, 1, 0.78f));
            break;
    }
}

Rig BuildRig(const Look& look, Transform* root) {
    Rig rig;
    rig.root = root;
    rig.body = Joint(root, "Body", Vec3(0));
    rig.hips = Joint(rig.body, "Hips", Vec3(0, kHipY, 0));
    rig.spine = Joint(rig.hips, "Spine", Vec3(0, 0.05f, 0));
    rig.neck = Joint(rig.spine, "Neck", Vec3(0, kTorsoHeight, 0));
    Part(rig.neck, "NeckSkin", Rod(0.1f, 0.2f), look.Skin, Vec3(0, 0.06f, 0), Vec3(1), Vec3(0), false);
    rig.head = Joint(rig.neck, "Head", Vec3(0, 0.14f, 0));
    // Everything about her is shaded smooth, so that face, hair, limbs and clothes read soft at phone size.
    Part(rig.head, "Face", Mesh::Sphere(kHeadRadius, 28, 20), look.Skin, Vec3(0, kHeadRadius * 0.9f, 0),
         Vec3(1, 1.02f, 0.95f), Vec3(0), false);
    rig.eyes = Joint(rig.head, "Eyes", Vec3(0, kHeadRadius * 0.9f + 0.03f, -0.345f));
    rig.mouth = Joint(rig.head, "Mouth", Vec3(0, kHeadRadius * 0.9f - 0.17f, -0.355f));
    for (int side = 0; side < 2; ++side) {
        const float sx = side ? 1.0f : -1.0f;
        rig.arm[side] = Joint(rig.spine, side ? "ArmR" : "ArmL", Vec3(sx * kShoulderX, 0.72f, 0));
        // A round shoulder, like the elbow, so a raised bare arm stays joined to her.
        Part(rig.arm[side], "Shoulder", Ball(0.09f), look.Skin, Vec3(0), Vec3(1), Vec3(0), false);
        Part(rig.arm[side], "UpperArm", Rod(0.085f, kUpperArm, 0.09f), look.Skin, Vec3(0, -kUpperArm / 2, 0),
             Vec3(1), Vec3(0), false);
        rig.fore[side] = Joint(rig.arm[side], side ? "ForeR" : "ForeL", Vec3(0, -kUpperArm, 0));
        // A round elbow closes the joint between the two rods however far the arm bends.
        Part(rig.fore[side], "Elbow", Ball(0.084f), look.Skin, Vec3(0), Vec3(1), Vec3(0), false);
        Part(rig.fore[side], "Forearm", Rod(0.075f, kForearm, 0.082f), look.Skin, Vec3(0, -kForearm / 2, 0),
             Vec3(1), Vec3(0), false);
        Part(rig.fore[side], "Hand", Ball(0.095f), look.Skin, Vec3(0, -kForearm - 0.04f, 0),
             Vec3(0.9f, 1.1f, 0.8f), Vec3(0), false);
    }
    BuildLegs(look, rig);
    BuildFace(look, rig);
    BuildHair(look, rig.head);
    BuildExtras(look, rig);
    return rig;
}

// Her own top: how much of the torso and arms it covers.
void OwnTop(const Look& look, float& bottom, float& sleeve, float& flare) {
    bottom = -0.06f;
    flare = 0;
    switch (look.TopStyle) {
        case Top::Tee:
            sleeve = 0.28f;
            break;
        case Top::Tank:
            sleeve = 0;
            break;
        case Top::Dress:
            sleeve = 0.18f;
            bottom = -0.42f;
            flare = 0.16f;
            break;
        case Top::Gown:
            sleeve = 0;
            break;
        case Top::Hoodie:
        case Top::Sweater:
        case Top::Blazer:
            sleeve = 0.92f;
            break;
    }
}

// Binds the clip tracks to the joints: each joint keeps the angles its tracks set.
void BindJoints(Animator& animator, const Rig& rig) {
    struct Angles {
        Transform* t;
        Vec3 euler{0};
    };
    auto joint = [&](Transform* t) { return std::make_shared<Angles>(Angles{t}); };
    auto bindAngle = [&](const char* property, const std::shared_ptr<Angles>& j, int axis) {
        animator.Bind(property, [j, axis](float v) {
            j->euler[axis] = v;
            j->t->SetLocalEulerAngles(j->euler);
        });
    };
    Transform* body = rig.body;
    animator.Bind("body.x", [body](float v) { body->localPosition.x = v; });
    animator.Bind("body.y", [body](float v) { body->localPosition.y = v; });
    auto bodyJ = joint(rig.body), spine = joint(rig.spine), head = joint(rig.head);
    bindAngle("body.ry", bodyJ, 1);
    bindAngle("spine.rx", spine, 0);
    bindAngle("spine.rz", spine, 2);
    bindAngle("head.rx", head, 0);
    bindAngle("head.ry", head, 1);
    bindAngle("head.rz", head, 2);
    const char* arms[2][2] = {{"armL.rx", "armL.rz"}, {"armR.rx", "armR.rz"}};
    const char* fores[2][2] = {{"foreL.rx", "foreL.rz"}, {"foreR.rx", "foreR.rz"}};
    const char* legs[2] = {"legL.rx", "legR.rx"};
    for (int side = 0; side < 2; ++side) {
        auto arm = joint(rig.arm[side]), fore = joint(rig.fore[side]), leg = joint(rig.leg[side]);
        bindAngle(arms[side][0], arm, 0);
        bindAngle(arms[side][1], arm, 2);
        bindAngle(fores[side][0], fore, 0);
        bindAngle(fores[side][1], fore, 2);
        bindAngle(legs[side], leg, 0);
    }
    Transform* eyes = rig.eyes;
    animator.Bind("eyes.sy", [eyes](float v) { eyes->localScale.y = v; });
    Transform* mouth = rig.mouth;
    animator.Bind("mouth.sx", [mouth](float v) { mouth->localScale.x = v; });
}

// A worn shirt: the dye texture with the pattern overlay, shaded smooth.
std::shared_ptr<Material> WornShirtMaterial() {
    auto m = std::make_shared<Material>(Shader::Find("customer_shirt"));
    m->SetTexture("_OverlayMap", ClearTexture());
    m->SetFloat("_OverlayOpacity", 0);
    return m;
}

// The parts under `joint` with one of the names, for a worn shirt to hide.
void AddNamedRenderers(Transform* joint, std::initializer_list<const char*> names, std::vector<Renderer*>& hide) {
    for (Transform* part : joint->children())
        for (const char* name : names)
            if (part->gameObject()->name() == name)
                if (auto* r = part->gameObject()->GetComponent<MeshRenderer>()) hide.push_back(r);
}
// Her skirt or the seat of her trousers, which a dress covers.
void AddSeatRenderers(const Rig& rig, std::vector<Renderer*>& hide) {
    AddNamedRenderers(rig.hips, {"Skirt", "LongSkirt", "Seat"}, hide);
}
// The hood and lapels of her own top, which would poke through the shirt she puts on.
void AddOwnTopParts(const Rig& rig, std::vector<Renderer*>& hide) {
    AddNamedRenderers(rig.spine, {"Hood", "Lapel"}, hide);
}

GirlController* BuildGirl(const Look& look, const OutfitFinder& outfits, Transform* parent) {
    GameObject* root = GameObject::Create(look.Id, parent);
    auto* girl = root->AddComponent<GirlController>();
    Rig rig = BuildRig(look, root->transform());
    float bottom = 0, sleeve = 0, flare = 0;
    OwnTop(look, bottom, sleeve, flare);
    // Her skin under every top, a little inside it, for what a crop top leaves bare.
    Garment(rig, "Torso", -0.06f, 0, 0, -0.015f)->SetSharedMaterial(MeshRenderer::LitMaterial(look.Skin, false));
    SkinnedMeshRenderer* top = Garment(rig, "OwnTop", bottom, sleeve, flare, 0);
    top->SetSharedMaterial(MeshRenderer::LitMaterial(look.TopColor, false));
    // Her own top with everything on it goes when she wears a shirt, so no hood or lapel shows through.
    std::vector<Renderer*> ownTop{top};
    if (look.TopStyle == Top::Hoodie)
        ownTop.push_back(Part(rig.spine, "Hood", Ball(0.26f), Shade(look.TopColor, 0.9f),
                              Vec3(0, kTorsoHeight - 0.05f, 0.2f), Vec3(1.3f, 0.7f, 0.8f)));
    if (look.TopStyle == Top::Blazer)
        for (int side = 0; side < 2; ++side)
            ownTop.push_back(Part(rig.spine, "Lapel", Mesh::Cube(Vec3(0.09f, 0.4f, 0.03f)), look.Accent,
                                  Vec3((side ? 1 : -1) * 0.09f, kTorsoHeight - 0.22f, -0.245f), Vec3(1),
                                  Vec3(0, 0, (side ? -1 : 1) * 14)));
    // One worn shirt per cut, hidden until she puts it on.
    for (const Cut& cut : Cuts()) {
        const OutfitInventoryItem* outfit = outfits ? outfits(cut.Id) : nullptr;
        if (!outfit) continue;
        const ShirtLayout layout = ShirtLayout::Of(ShirtKinds::OutfitFromId(cut.Id).value_or(ShirtOutfit::Tee));
        SkinnedMeshRenderer* shirt =
            Garment(rig, ("Wears_" + cut.Id).c_str(), cut.Bottom, cut.Sleeve, cut.Flare, 0.018f, &layout);
        shirt->SetSharedMaterial(WornShirtMaterial());
        shirt->gameObject()->SetActive(false);
        girl->RendersForOutfit[outfit] = shirt;
        girl->RenderersToHideForOutfit[outfit] = ownTop;
        AddOwnTopParts(rig, girl->RenderersToHideForOutfit[outfit]);  // and any hood or lapel a look adds
        if (cut.CoversSeat) AddSeatRenderers(rig, girl->RenderersToHideForOutfit[outfit]);
    }
    auto* animator = root->AddComponent<Animator>();
    animator->controller = ControllerFor(look.Id);
    // Hidden with her holder between levels, she carries on where she stood.
    animator->keepAnimatorStateOnDisable = true;
    BindJoints(*animator, rig);
    girl->Animator = animator;
    FinishFigure(look, *girl);
    return girl;
}
}  // namespace

MeshRenderer* AddPart(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at,
                      Vec3 scale, Vec3 euler, bool flat) {
    return Part(parent, name, std::move(mesh), color, at, scale, euler, flat);
}

std::shared_ptr<AnimatorController> Controller() {
    static std::shared_ptr<AnimatorController> c = MakeController();
    return c;
}

const std::vector<Look>& Looks() {
    auto hex = [](unsigned v) { return Color::FromHex(v); };
    static const std::vector<Look> looks = [&] {
      std::vector<Look> all{
        {"girl_mina",
         hex(0xf6c9a8),
         hex(0x2b2233),
         hex(0xff6b8b),
         hex(0x2ec4b6),
         hex(0xffffff),
         hex(0xffc93c),
         Hair::Bun,
         Top::Tee,
         Bottom::Skirt,
         {Extra::Earrings}},
        {"girl_rosa",
         hex(0xd9a27e),
         hex(0x6b3b2a),
         hex(0xffc93c),
         hex(0x4d7fc4),
         hex(0xff6b8b),
         hex(0xff6b8b),
         Hair::LongWaves,
         Top::Hoodie,
         Bottom::Jeans,
         {}},
        {"girl_tess",
         hex(0xfbd9c4),
         hex(0xd9663a),
         hex(0x8c6cf2),
         hex(0xfff4e6),
         hex(0x3d3552),
         hex(0x5ccb5f),
         Hair::Pigtails,
         Top::Tank,
         Bottom::Shorts,
         {Extra::Freckles}},
        {"girl_lena",
         hex(0xf3cdb0),
         hex(0xf2c57c),
         hex(0x4d9de0),
         hex(0x4d9de0),
         hex(0xffc93c),
         hex(0xff6b8b),
         Hair::Bob,
         Top::Dress,
         Bottom::Skirt,
         {Extra::Glasses, Extra::Headband}},
        {"girl_noor",
         hex(0x8d5a3b),
         hex(0x231a22),
         hex(0x5ccb5f),
         hex(0xe0a43a),
         hex(0xfff4e6),
         hex(0xffc93c),
         Hair::Curls,
         Top::Sweater,
         Bottom::Trousers,
         {Extra::Earrings}},
        {"vip_celeste",
         hex(0xf7d4bd),
         hex(0xf4ecdf),
         hex(0xd6336c),
         hex(0xd6336c),
         hex(0xffd54f),
         hex(0xffd54f),
         Hair::LongStraight,
         Top::Gown,
         Bottom::Long,
         {Extra::Tiara, Extra::Sunglasses, Extra::Earrings}},
        {"vip_margot",
         hex(0xc98e6a),
         hex(0x8a3324),
         hex(0x2b2233),
         hex(0x2b2233),
         hex(0xb3263e),
         hex(0xffd54f),
         Hair::Updo,
         Top::Blazer,
         Bottom::Trousers,
         {Extra::Pearls, Extra::Earrings}},
      };
      all.insert(all.end(), MoreLooks().begin(), MoreLooks().end());
      return all;
    }();
    return looks;
}

Template<GirlController> Build(const Look& look, OutfitFinder outfits) {
    return
        [look, outfits = std::move(outfits)](Transform* parent) { return BuildGirl(look, outfits, parent); };
}

namespace {
OutfitFinder& InstalledOutfits() {
    static OutfitFinder outfits;
    return outfits;
}
}  // namespace

void UseOutfits(OutfitFinder outfits) {
    InstalledOutfits() = std::move(outfits);
}

void AddAll(TemplateRegistry& registry) {
    OutfitFinder fromContent = [](const std::string& cut) -> const OutfitInventoryItem* {
        const OutfitFinder& outfits = InstalledOutfits();
        return outfits ? outfits(cut) : nullptr;
    };
    for (const Look& look : Looks()) registry.AddGirl(look.Id, Build(look, fromContent));
}
}  // namespace CustomerTemplates
