/*
 * Makes the rubber bands that tie a folded shirt. The template creates one object for each band of
 * the fold program, with a tube mesh skinned to a single bone and an animator. The clips of the
 * shared controller write four numbers into a BandLook, which sets the bone's scale and height. In
 * a full run a band goes from Idle through Tie, Tighten and Untie and ends in Gone.
 */
#include "shirt/RubberBands.h"

#include "platform/animation/Animator.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shirt/TShirtController.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;

// The four values a band's clips move; the bone follows them.
struct BandLook {
    float Scale = 1, Lift = 0, Visible = 0, Squeeze = 0;
    void ApplyTo(Transform* bone) const {
        // Visible multiplies the scale, so 0 hides the band by shrinking it to nothing. A Squeeze
        // of 1 leaves 0.9 of the width, 0.7 of the height and the whole depth.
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
    // Step keys make the band appear or vanish at once. Interpolated keys would shrink it
    // gradually, since Visible is a factor of the scale.
    c->AddTrack("Visible", std::move(visible), AnimationClip::Interpolation::Step);
    c->AddTrack("Squeeze", std::move(squeeze));
    return c;
}
}  // namespace

std::shared_ptr<AnimatorController> RubberBands::BuildController() {
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Tie");
        c->AddTrigger("Tighten");
        c->AddTrigger("Untie");
        c->AddState("Idle", Clip("Idle", 1, {{0, 1}}, {{0, 0}}, {{0, 0}}, {{0, 0}}, true));
        c->AddState("Tie", Clip("Tie", 0.35f, {{0, 1.55f}, {0.22f, 0.93f}, {0.35f, 1}},
                                {{0, 0.3f}, {0.2f, 0}, {0.35f, 0}}, {{0, 1}}, {{0, 0}}));
        c->AddState("Tied", Clip("Tied", 1, {{0, 1}}, {{0, 0}}, {{0, 1}}, {{0, 0}}, true));
        c->AddState("Tighten", Clip("Tighten", 0.45f, {{0, 1}}, {{0, 0}}, {{0, 1}},
                                    {{0, 0}, {0.28f, 1.12f}, {0.45f, 1}}));
        c->AddState("Tight", Clip("Tight", 1, {{0, 1}}, {{0, 0}}, {{0, 1}}, {{0, 1}}, true));
        c->AddState("Untie", Clip("Untie", 0.4f, {{0, 1}, {0.3f, 1.6f}, {0.4f, 1.7f}},
                                  {{0, 0}, {0.3f, 0.35f}, {0.4f, 0.45f}}, {{0, 1}, {0.38f, 0}}, {{0, 1}, {0.1f, 0}}));
        c->AddState("Gone", Clip("Gone", 1, {{0, 1}}, {{0, 0}}, {{0, 0}}, {{0, 0}}, true));
        c->AddTransition("Idle", "Tie").When("Tie");
        c->AddTransition("Tie", "Tighten").When("Tighten");
        c->AddTransition("Tie", "Tied").AfterExitTime(1);
        c->AddTransition("Tied", "Tighten").When("Tighten");
        c->AddTransition("Tighten", "Tight").AfterExitTime(1);
        for (const char* from : {"Tie", "Tied", "Tighten", "Tight"}) c->AddTransition(from, "Untie").When("Untie");
        // A band untied before it was ever tied goes straight to Gone without showing. Nothing
        // leads out of Gone, so triggers cannot tie it again.
        c->AddTransition("Idle", "Gone").When("Untie");
        c->AddTransition("Untie", "Gone").AfterExitTime(1);
        return c;
    }();
    return controller;
}

std::shared_ptr<Mesh> RubberBands::LoopMesh(const ShirtBand& band) {
    constexpr int kSegments = 72, kSides = 8;
    // The path is the centre line of the tube, so it lies one tube radius outside the half width.
    // The small drop in midY makes the line run from 1.3 radii below y = 0 to 0.7 radii above
    // Height.
    const float halfW = band.HalfWidth + TubeRadius;
    const float halfH = band.Height * 0.5f + TubeRadius;
    const float midY = band.Height * 0.5f - TubeRadius * 0.3f;
    std::vector<Vec3> path;
    // The power 0.35 pushes an ellipse towards a rectangle: at 45 degrees the factor is about 0.89
    // in place of 0.71. The sign is taken off first and put back after, because a fractional power
    // of a negative number is not a number.
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSegments;
        const float c = std::cos(a), s = std::sin(a);
        // A rounded rectangle hugging the bundle's slice.
        path.push_back({halfW * std::copysign(std::pow(std::abs(c), 0.35f), c), midY + halfH * std::copysign(std::pow(std::abs(s), 0.35f), s), 0});
    }
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;
    for (int i = 0; i < kSegments; ++i) {
        // The tangent comes from the neighbours on both sides. Adding kSegments - 1 instead of
        // subtracting 1 keeps the index from going below zero at i = 0.
        const Vec3 tangent = glm::normalize(path[(i + 1) % kSegments] - path[(i + kSegments - 1) % kSegments]);
        const Vec3 outward = glm::normalize(glm::cross(tangent, Vec3(0, 0, 1)));
        for (int j = 0; j < kSides; ++j) {
            const float b = 2 * kPi * static_cast<float>(j) / kSides;
            const Vec3 n = outward * std::cos(b) + Vec3(0, 0, 1) * std::sin(b);
            vertices.push_back(path[i] + n * TubeRadius);
            normals.push_back(n);
            uvs.push_back({static_cast<float>(i) / kSegments, static_cast<float>(j) / kSides});
            // Both indices wrap, so side 7 joins side 0 and ring 71 joins ring 0, which closes the
            // tube without extra vertices.
            const uint32_t a0 = static_cast<uint32_t>(i * kSides + j);
            const uint32_t a1 = static_cast<uint32_t>(i * kSides + (j + 1) % kSides);
            const uint32_t b0 = static_cast<uint32_t>(((i + 1) % kSegments) * kSides + j);
            const uint32_t b1 = static_cast<uint32_t>(((i + 1) % kSegments) * kSides + (j + 1) % kSides);
            triangles.insert(triangles.end(), {a0, b0, b1, a0, b1, a1});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Band";
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

Template<Behaviour> RubberBands::BuildTemplate(std::shared_ptr<const ShirtFoldProgram> program) {
    return [program](Transform* parent) -> Behaviour* {
        GameObject* root = GameObject::Create("RubberBands", parent);
        auto* group = root->AddComponent<RubberBands>();
        if (!program) return group;
        int index = 0;
        for (const ShirtBand& band : program->Bands()) {
            GameObject* obj = GameObject::Create("Band" + std::to_string(index++), root->transform());
            obj->layer = ShirtLayers::Bands;
            Transform* t = obj->transform();
            t->localPosition = band.Centre;
            // The band's z runs along the bundle and its y stays up, so the loop, drawn in x and
            // y, wraps across the bundle. Along has to be non-zero and horizontal for the three
            // axes to form a rotation.
            const Vec3 z = glm::normalize(band.Along), y(0, 1, 0);
            t->localRotation = glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
            GameObject* bone = GameObject::Create("Bone", t);
            GameObject* loop = GameObject::Create("Loop", t);
            loop->layer = ShirtLayers::Bands;
            auto* skin = loop->AddComponent<SkinnedMeshRenderer>();
            skin->sharedMesh = LoopMesh(band);
            skin->SetSharedMaterial(MeshRenderer::LitMaterial(Color::FromHex(0xff5a8a), false));
            skin->bones = {bone->transform()};
            skin->boneWeights.assign(static_cast<size_t>(skin->sharedMesh->vertexCount()), {});
            // The bind has to come while the bone is still at full scale, before it is set to 0
            // below: a zero scale has no inverse to make a bind pose from.
            skin->BindToCurrentPose();
            auto* collider = loop->AddComponent<MeshCollider>();
            auto* animator = obj->AddComponent<Animator>();
            animator->controller = BuildController();
            auto look = std::make_shared<BandLook>();
            Transform* boneT = bone->transform();
            boneT->localScale = Vec3(0.0f);
            // The four tracks share one look, and each change applies all four values again, so
            // the order in which the tracks arrive does not affect the final pose.
            animator->Bind("Scale", [look, boneT](float v) { look->Scale = v; look->ApplyTo(boneT); });
            animator->Bind("Lift", [look, boneT](float v) { look->Lift = v; look->ApplyTo(boneT); });
            animator->Bind("Visible", [look, boneT](float v) { look->Visible = v; look->ApplyTo(boneT); });
            animator->Bind("Squeeze", [look, boneT](float v) { look->Squeeze = v; look->ApplyTo(boneT); });
            (void)collider;
        }
        return group;
    };
}
