/*
 * Gives a shirt its fold and its three bands, all shown by plain scale changes. Attach hangs a
 * Fold and a FoldLook on the shirt; FoldLook reads the fold amount in LateUpdate and reshapes the
 * look, never writing back. Each band gets an Animator of its own on one shared controller, and
 * the shirt receives those animators, through which Tie, Tighten and Untie are fired.
 */
#include "content/StandInShirtRig.h"

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "shirt/Fold.h"
#include "shirt/TShirtController.h"

namespace {
// Squashes the flat look into a narrow, thicker bundle as the fold goes from 0 to 1.
class FoldLook : public Behaviour {
public:
    ::Fold* Fold = nullptr;
    Transform* Look = nullptr;
    void LateUpdate() override {
        if (!Fold || !Look) return;
        const float p = Fold->GetFold();
        // At p = 0 the look has scale 1 on every axis; at p = 1 it is {0.38, 3.5, 0.65}. The scale
        // is set outright from p, so unfolding needs no stored start, and any other scale put on
        // the look is overwritten.
        Look->localScale = {1 - 0.62f * p, 1 + 2.5f * p, 1 - 0.35f * p};
    }
};

std::shared_ptr<AnimatorController> BandController() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddTrigger("Tie");
        c->AddTrigger("Tighten");
        c->AddTrigger("Untie");
        auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
        idle->AddTrack("scale", {{0, 0}});
        auto tie = std::make_shared<AnimationClip>("Tie", 0.3f);
        tie->AddTrack("scale", {{0, 0}, {0.2f, 1.18f}, {0.3f, 1}});
        auto tied = std::make_shared<AnimationClip>("Tied", 1.0f, true);
        tied->AddTrack("scale", {{0, 1}});
        auto tighten = std::make_shared<AnimationClip>("Tighten", 0.25f);
        tighten->AddTrack("scale", {{0, 1}, {0.25f, 0.9f}});
        c->AddState("Idle", idle);
        c->AddState("Tie", tie);
        c->AddState("Tied", tied);
        c->AddState("Tighten", tighten);
        c->AddTransition("Idle", "Tie").When("Tie");
        c->AddTransition("Tie", "Tied").AfterExitTime(1.0f);
        c->AddTransition("Tied", "Tighten").When("Tighten");
        // Lets a band be tightened before its 0.3 s tie clip is over; without it the trigger would
        // find no way out of Tie until Tied.
        c->AddTransition("Tie", "Tighten").When("Tighten");
        c->AddTransition(AnimatorController::AnyState, "Idle").When("Untie");
        return c;
    }();
    return controller;
}
}  // namespace

namespace StandInShirtRig {
void Attach(TShirtController* shirt, GameObject* look) {
    auto* fold = shirt->gameObject()->AddComponent<::Fold>();
    shirt->Fold = fold;
    auto* foldLook = shirt->gameObject()->AddComponent<FoldLook>();
    foldLook->Fold = fold;
    foldLook->Look = look->transform();

    GameObject* bands = GameObject::Create("RubberBands", shirt->transform());
    shirt->RubberBandsHolder = bands;
    for (int i = 0; i < 3; ++i) {
        GameObject* band = GameObject::Create("Band" + std::to_string(i), bands->transform());
        // The centres fall at z = -0.55, 0 and 0.55.
        band->transform()->localPosition = {0, 0.2f, -0.55f + 0.55f * i};
        auto* animator = band->AddComponent<Animator>();
        animator->controller = BandController();
        auto* loop = GameObject::Create("Loop", band->transform())->AddComponent<MeshRenderer>();
        loop->mesh = Mesh::Cube(Vec3(1.25f, 0.44f, 0.1f));
        loop->SetSharedMaterial(MeshRenderer::LitMaterial(Color::FromHex(0x3d3552), true));
        Transform* t = band->transform();
        animator->Bind("scale", [t](float v) { t->localScale = Vec3(v); });
        // Bands start at zero size, the same value Idle holds, so they are unseen before the
        // animator first applies its own.
        t->localScale = Vec3(0.0f);
        shirt->RubberBandsAnimators.push_back(animator);
    }
}
}  // namespace StandInShirtRig
