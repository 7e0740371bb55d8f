#include "level/GirlController.h"

#include "common/AnimatorExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace {
// Every pose, in declaration order (the VIP ones are those above 400).
constexpr GirlPose kAllPoses[] = {GirlPose::IdleBreathing, GirlPose::IdleBlink,  GirlPose::IdleWave,
                                  GirlPose::WalkIn,        GirlPose::WalkOut,    GirlPose::Selfie,
                                  GirlPose::Vip_Lean,      GirlPose::Vip_HandsUp};
}  // namespace

// Both lists put a breathing step between the blink and the wave; only the order of those two
// differs.
const std::vector<GirlPose>& GirlController::IdleSequence(bool isVip) {
    static const std::vector<GirlPose> normal{GirlPose::IdleBreathing, GirlPose::IdleBlink,
                                              GirlPose::IdleBreathing, GirlPose::IdleWave};
    static const std::vector<GirlPose> vip{GirlPose::IdleBreathing, GirlPose::IdleWave,
                                           GirlPose::IdleBreathing, GirlPose::IdleBlink};
    return isVip ? vip : normal;
}

void GirlController::ApplyPose(GirlPose pose) {
    Pose = pose;
    if (Animator) Animator->SetInteger(PoseParameter, static_cast<int>(pose));
}

void GirlController::SetPose(GirlPose pose) {
    StopAllRoutines();
    // A pose the game asks for is drawn at the full rate; only her idle loop waits.
    if (Animator) Animator->idleLoop = false;
    ApplyPose(pose);
}

void GirlController::SnapToPose(GirlPose pose) {
    SetPose(pose);
    // Setting the integer leaves the change to the animator's transitions; playing the state
    // directly skips them. A controller without a state of that name keeps just the integer.
    if (Animator && Animator->controller && Animator->controller->FindState(GirlPoseName(pose)) >= 0)
        Animator->Play(GirlPoseName(pose));
}

void GirlController::StartIdleAnimSequence(bool isVip) {
    StartRoutine(IdleLoop(isVip));
}

Routine GirlController::IdleLoop(bool isVip) {
    const std::vector<GirlPose>& steps = IdleSequence(isVip);
    // Her breathing, blinks and waves while she waits are an idle loop: a waiting screen shows them at
    // a reduced rate.
    if (Animator) Animator->idleLoop = true;
    for (size_t i = 0;; i = (i + 1) % steps.size()) {
        ApplyPose(steps[i]);
        co_await AnimatorExtensions::WaitForCompletion(Animator.Get(), 1.0f);
        // Without an animator every step reads as finished at once: go on next frame, not in a spin.
        if (!Animator) co_await NextFrame{};
    }
}

void GirlController::PlayRandomVipPose() {
    std::vector<GirlPose> vip;
    for (GirlPose p : kAllPoses)
        if (static_cast<int>(p) > 400) vip.push_back(p);
    // Of the listed poses 401 and 402 pass the test, so the list holds two entries and the index
    // is 0 or 1.
    SetPose(vip[Random::Range(0, static_cast<int>(vip.size()))]);
}

void GirlController::WearShirt(const OutfitInventoryItem* outfit, std::shared_ptr<Texture> texture,
                               std::shared_ptr<Texture> overlay) {
    WornOutfit = outfit;
    if (auto hide = RenderersToHideForOutfit.find(outfit); hide != RenderersToHideForOutfit.end())
        for (Renderer* r : hide->second) r->gameObject()->SetActive(false);
    auto show = RendersForOutfit.find(outfit);
    if (show == RendersForOutfit.end()) return;
    // One shirt at a time: one she wore before comes off, so none shows through this one.
    for (auto& [other, renderer] : RendersForOutfit)
        if (other != outfit && renderer) renderer->gameObject()->SetActive(false);
    Renderer* shirt = show->second;
    shirt->gameObject()->SetActive(true);
    Material* material = shirt->material();
    material->SetTexture("_MainTex", std::move(texture));
    // A shirt without an overlay keeps the material's own (none: nothing laid over the dye).
    if (overlay) material->SetTexture("_OverlayMap", std::move(overlay));
    material->SetFloat("_OverlayOpacity", 1.0f);
}
