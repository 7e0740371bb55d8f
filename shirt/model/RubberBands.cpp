/*
 * Builds a shirt's rubber bands from the bands of its fold program. For each one the template
 * makes an object with an animator, a bone, a skinned loop and a rim hung on the bone. The
 * animator's four tracks write into one BandLook per band, which sets the bone's scale and height,
 * and the loop and rim follow the bone. Both meshes come from the same path: LoopPath runs a
 * closed line round the cloth and Tube wraps an elliptical skin about it.
 */
#include "shirt/model/RubberBands.h"

#include "platform/animation/Animator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shirt/model/TShirtController.h"
#include "platform/core/Math.h"

#include <cmath>

namespace {

// The four values a band's clips move; the bone follows them.
struct BandLook {
    float Scale = 1, Lift = 0, Visible = 0, Squeeze = 0;
    void ApplyTo(Transform* bone) const {
        // Visible 0 brings the whole scale to zero, which is how a band hides, rim included.
        // Visible with Scale 1 and Squeeze 1, the bone's scale is (0.9, 0.7, 1): the pinch
        // flattens the height more than the width and leaves the tube's thickness along z alone.
        const float s = Scale * Visible;
        bone->localScale = Vec3(s * (1 - 0.1f * Squeeze), s * (1 - 0.3f * Squeeze), s);
        bone->localPosition = Vec3(0, Lift, 0);
    }
};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, std::vector<AnimationClip::Key> scale,
                                    std::vector<AnimationClip::Key> lift, std::vector<AnimationClip::Key> visible,
                                    std::vector<AnimationClip::Key> squeeze, bool loop = false) {
    auto c = std::make_shared<AnimationClip>(name, length, loop);
    c->AddTrack("Scale", std::move(scale));
    c->AddTrack("Lift", std::move(lift));
    // Stepped, since a value blended between 0 and 1 would multiply into the scale and make the
    // band grow or shrink instead of switching on and off.
    c->AddTrack("Visible", std::move(visible), AnimationClip::Interpolation::Step);
    c->AddTrack("Squeeze", std::move(squeeze));
    return c;
}
}  // namespace

std::shared_ptr<AnimatorController> RubberBands::BuildController() {
    // Built on the first call and shared by each band's animator from then on, so a change to this
    // controller reaches them all.
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Tie");
        c->AddTrigger("Tighten");
        c->AddTrigger("Untie");
        c->AddState("Idle", Clip("Idle", 1, {{0, 1}}, {{0, 0}}, {{0, 0}}, {{0, 0}}, true));
        // The band shows at once, 1.55 times its size and 0.3 up, shrinks past its size to 0.93 as
        // it lands, then settles at 1.
        c->AddState("Tie", Clip("Tie", 0.35f, {{0, 1.55f}, {0.22f, 0.93f}, {0.35f, 1}},
                                {{0, 0.3f}, {0.2f, 0}, {0.35f, 0}}, {{0, 1}}, {{0, 0}}));
        c->AddState("Tied", Clip("Tied", 1, {{0, 1}}, {{0, 0}}, {{0, 1}}, {{0, 0}}, true));
        c->AddState("Tighten", Clip("Tighten", 0.45f, {{0, 1}}, {{0, 0}}, {{0, 1}},
                                    {{0, 0}, {0.28f, 1.12f}, {0.45f, 1}}));
        c->AddState("Tight", Clip("Tight", 1, {{0, 1}}, {{0, 0}}, {{0, 1}}, {{0, 1}}, true));
        // Visible drops to 0 at 0.38, just before the clip ends at 0.4, so the band is already
        // hidden when "Gone" takes over.
        c->AddState("Untie", Clip("Untie", 0.4f, {{0, 1}, {0.3f, 1.6f}, {0.4f, 1.7f}},
                                  {{0, 0}, {0.3f, 0.35f}, {0.4f, 0.45f}}, {{0, 1}, {0.38f, 0}}, {{0, 1}, {0.1f, 0}}));
        c->AddState("Gone", Clip("Gone", 1, {{0, 1}}, {{0, 0}}, {{0, 0}}, {{0, 0}}, true));
        c->AddTransition("Idle", "Tie").When("Tie");
        // A band still dropping can be tightened directly, without passing through "Tied".
        c->AddTransition("Tie", "Tighten").When("Tighten");
        c->AddTransition("Tie", "Tied").AfterExitTime(1);
        c->AddTransition("Tied", "Tighten").When("Tighten");
        c->AddTransition("Tighten", "Tight").AfterExitTime(1);
        for (const char* from : {"Tie", "Tied", "Tighten", "Tight"}) c->AddTransition(from, "Untie").When("Untie");
        // A band that was never tied goes straight to "Gone", without showing the spring of
        // "Untie". No transition leaves "Gone", so a band runs through its states once.
        c->AddTransition("Idle", "Gone").When("Untie");
        c->AddTransition("Untie", "Gone").AfterExitTime(1);
        return c;
    }();
    return controller;
}

namespace {
// The centre line of a band's loop in its own frame: over the top of the cloth (its profile), down the
// far side, back under the cloth on the table and up the near side, a tube's width clear of the cloth
// all the way. Closed: the last point runs on into the first.
std::vector<Vec3> LoopPath(const ShirtBand& band) {
    const float r = RubberBands::TubeRadius;
    const float half = band.HalfWidth + r;
    const int bins = static_cast<int>(band.Profile.size());
    // Height of the tube's centre line at x: the profile, read between its bins, plus one radius
    // so that the tube rests on the cloth instead of cutting through it. With 24 bins, x = 0 gives
    // f = 11.5, halfway between bins 11 and 12. An empty profile gives the band's flat height.
    auto top = [&](float x) {
        if (bins == 0) return band.Height + r;
        const float f = std::clamp((x + band.HalfWidth) / (2 * band.HalfWidth), 0.0f, 1.0f) * static_cast<float>(bins - 1);
        // Held to the last pair of bins: at the far edge of 24 bins f is 23, so i is 22 and the
        // full weight falls on bin 23. A single bin gives i = 0 and is read twice.
        const int i = std::min(static_cast<int>(f), bins - 2 < 0 ? 0 : bins - 2);
        const float a = band.Profile[static_cast<size_t>(i)];
        const float b = band.Profile[static_cast<size_t>(std::min(i + 1, bins - 1))];
        return a + (b - a) * (f - static_cast<float>(i)) + r;
    };
    std::vector<Vec3> path;
    constexpr int kAcross = 40, kCorner = 6;
    const float bottom = -0.4f * r;
    for (int i = 0; i <= kAcross; ++i) {  // over the top, near side to far side
        const float x = -band.HalfWidth + 2 * band.HalfWidth * static_cast<float>(i) / kAcross;
        path.push_back({x, top(x), 0});
    }
    auto corner = [&](Vec3 from, Vec3 centre) {  // a quarter turn round centre, starting at from
        const Vec3 a = from - centre;
        // Six steps of 15 degrees, clockwise with x to the right and y up, so an offset (0, r)
        // ends at (r, 0). The start itself is not added; for the first corner it is already the
        // last point of the top run.
        for (int k = 1; k <= kCorner; ++k) {
            const float t = (kPi * 0.5f) * static_cast<float>(k) / kCorner;
            const Vec3 b(a.x * std::cos(t) + a.y * std::sin(t), -a.x * std::sin(t) + a.y * std::cos(t), 0);
            path.push_back(centre + b);
        }
    };
    const float farTop = top(band.HalfWidth), nearTop = top(-band.HalfWidth);
    corner({band.HalfWidth, farTop, 0}, {band.HalfWidth, farTop - r, 0});
    corner({half, bottom + r, 0}, {band.HalfWidth, bottom + r, 0});
    for (int i = 1; i < kAcross; ++i)  // under the cloth, back to the near side
        path.push_back({band.HalfWidth - 2 * band.HalfWidth * static_cast<float>(i) / kAcross, bottom, 0});
    corner({-band.HalfWidth, bottom, 0}, {-band.HalfWidth, bottom + r, 0});
    corner({-half, nearTop - r, 0}, {-band.HalfWidth, nearTop - r, 0});
    // Tube joins the last ring to the first by itself, so keeping this repeated point would add a
    // ring of triangles with no area.
    path.pop_back();  // the last corner ends where the top began
    return path;
}

// A closed tube along a closed path in the loop's plane (z = 0). Its cross-section is an ellipse:
// `inPlane` is its radius within the loop's plane, `across` its radius along z. The triangles face out,
// or in when `inward` (a shell seen from inside).
std::shared_ptr<Mesh> Tube(const std::vector<Vec3>& path, float inPlane, float across, bool inward, const char* name) {
    constexpr int kSides = 8;
    // LoopPath gives 41 + 6 + 6 + 39 + 6 + 6 - 1 = 103 points, hence 824 vertices and 1648
    // triangles.
    const int kSegments = static_cast<int>(path.size());
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;
    for (int i = 0; i < kSegments; ++i) {
        // The direction from the previous point to the next, wrapping at both ends. Adding
        // kSegments before taking 1 away keeps the index from going negative: for i = 0 of 103 it
        // is 102. The two neighbours must differ, or there is no direction to normalise.
        const Vec3 tangent = glm::normalize(path[(i + 1) % kSegments] - path[(i + kSegments - 1) % kSegments]);
        // On the top run, where the tangent is +x, this is -y, so side 0 of a ring lies towards
        // the inside of the loop. The triangle order below relies on this handedness; negating
        // this vector alone would turn the faces round.
        const Vec3 outward = glm::normalize(glm::cross(tangent, Vec3(0, 0, 1)));
        for (int j = 0; j < kSides; ++j) {
            const float b = 2 * kPi * static_cast<float>(j) / kSides;
            const float c = std::cos(b), s = std::sin(b);
            vertices.push_back(path[i] + outward * (c * inPlane) + Vec3(0, 0, s * across));
            // The ellipse's normal; for a round tube simply the direction from its centre.
            const Vec3 n = glm::normalize(outward * (c * across) + Vec3(0, 0, s * inPlane));
            normals.push_back(inward ? -n : n);
            uvs.push_back({static_cast<float>(i) / kSegments, static_cast<float>(j) / kSides});
            const uint32_t a0 = static_cast<uint32_t>(i * kSides + j);
            const uint32_t a1 = static_cast<uint32_t>(i * kSides + (j + 1) % kSides);
            const uint32_t b0 = static_cast<uint32_t>(((i + 1) % kSegments) * kSides + j);
            const uint32_t b1 = static_cast<uint32_t>(((i + 1) % kSegments) * kSides + (j + 1) % kSides);
            // The same two triangles in either case, with their corners in opposite order; the
            // normals were turned to match.
            if (inward)
                triangles.insert(triangles.end(), {a0, b1, b0, a0, a1, b1});
            else
                triangles.insert(triangles.end(), {a0, b0, b1, a0, b1, a1});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Material> BandMaterial(bool rim) {
    auto m = std::make_shared<Material>(Shader::Find("band"));
    m->Name = rim ? "BandRim" : "Band";
    m->SetColor("_Color", Color::FromHex(0xff5a8a));
    m->SetFloat("_Outline", rim ? 1.0f : 0.0f);
    // RimLift counts in tube radii, so the shader receives 0.9 * 0.016 = 0.0144.
    m->SetFloat("_RimLift", rim ? RubberBands::RimLift * RubberBands::TubeRadius : 0.0f);
    return m;
}
}  // namespace

std::shared_ptr<Mesh> RubberBands::LoopMesh(const ShirtBand& band) {
    return Tube(LoopPath(band), TubeRadius, TubeRadius, false, "Band");
}

std::shared_ptr<Mesh> RubberBands::RimMesh(const ShirtBand& band) {
    return Tube(LoopPath(band), RimInPlane * TubeRadius, RimAcross * TubeRadius, true, "BandRim");
}

Template<Behaviour> RubberBands::BuildTemplate(std::shared_ptr<const ShirtFoldProgram> program) {
    // The closure holds the program by shared pointer, so it stays alive for as long as the
    // template may be used.
    return [program](Transform* parent) -> Behaviour* {
        GameObject* root = GameObject::Create("RubberBands", parent);
        auto* group = root->AddComponent<RubberBands>();
        // Without a program the group is still made, with no bands under it.
        if (!program) return group;
        int index = 0;
        for (const ShirtBand& band : program->Bands()) {
            GameObject* obj = GameObject::Create("Band" + std::to_string(index++), root->transform());
            obj->layer = ShirtLayers::Bands;
            Transform* t = obj->transform();
            t->localPosition = band.Centre;
            // x across the loop (as its profile runs), y up, z along the bundle.
            const Vec3 x = glm::normalize(band.Across), y(0, 1, 0);
            // z comes from the cross product, not from band.Along: BandAcross makes Across such
            // that this product is -Along. Using Along itself would give a mirrored matrix, which
            // no quaternion can express. The loop is the same on both sides of z = 0, so the sign
            // does not show.
            t->localRotation = glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
            GameObject* bone = GameObject::Create("Bone", t);
            GameObject* loop = GameObject::Create("Loop", t);
            loop->layer = ShirtLayers::Bands;
            auto* skin = loop->AddComponent<SkinnedMeshRenderer>();
            skin->sharedMesh = LoopMesh(band);
            skin->SetSharedMaterial(BandMaterial(false));
            skin->bones = {bone->transform()};
            skin->boneWeights.assign(static_cast<size_t>(skin->sharedMesh->vertexCount()), {});
            // Bound while the bone still has its unit scale. Once it is set to zero below, the
            // bone's matrix has no inverse to bind with.
            skin->BindToCurrentPose();
            auto* collider = loop->AddComponent<MeshCollider>();
            auto* animator = obj->AddComponent<Animator>();
            animator->controller = BuildController();
            // The rim rides on the bone, so it grows, lifts, hides and pinches with the band.
            GameObject* rim = GameObject::Create("Rim", bone->transform());
            rim->layer = ShirtLayers::Bands;
            auto* rimRenderer = rim->AddComponent<MeshRenderer>();
            rimRenderer->mesh = RimMesh(band);
            rimRenderer->SetSharedMaterial(BandMaterial(true));
            // One look per band, shared by its four callbacks and kept alive by them. Each
            // callback applies the whole look, since scale mixes three of the values; whatever
            // order the tracks arrive in, the last one leaves the bone complete.
            auto look = std::make_shared<BandLook>();
            Transform* boneT = bone->transform();
            // Hidden from the start, before the animator has sent its first values.
            boneT->localScale = Vec3(0.0f);
            animator->Bind("Scale", [look, boneT](float v) { look->Scale = v; look->ApplyTo(boneT); });
            animator->Bind("Lift", [look, boneT](float v) { look->Lift = v; look->ApplyTo(boneT); });
            animator->Bind("Visible", [look, boneT](float v) { look->Visible = v; look->ApplyTo(boneT); });
            animator->Bind("Squeeze", [look, boneT](float v) { look->Squeeze = v; look->ApplyTo(boneT); });
            (void)collider;
        }
        return group;
    };
}
