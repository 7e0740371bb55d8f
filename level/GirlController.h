#pragma once
// The customer character: her animator poses, her idle loop, and dressing her in the finished shirt.
// Every customer template carries one at its root, with an animator whose integer "Pose" picks the
// animation (GirlPose values) and the outfit maps that say what of her own clothing a shirt replaces.
#include <map>
#include <memory>
#include <vector>

#include "catalogue/OutfitInventoryItem.h"
#include "level/GirlPose.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class Animator;
class Renderer;
class Texture;

class GirlController : public Behaviour {
public:
    static constexpr const char* PoseParameter = "Pose";

    // Configuration, filled per template.
    Ref<::Animator> Animator;
    // Her own clothing to hide when she wears a shirt of that outfit.
    std::map<const OutfitInventoryItem*, std::vector<Renderer*>> RenderersToHideForOutfit;
    // The renderer that shows a shirt of that outfit on her body.
    std::map<const OutfitInventoryItem*, Renderer*> RendersForOutfit;

    // Stops her routines (the idle loop among them) and sets the animator's "Pose".
    virtual void SetPose(GirlPose pose);
    // Stops her routines and shows the pose at once, without easing over from where she stood (a
    // customer brought in without her walk).
    void SnapToPose(GirlPose pose);
    // The idle loop: breathing, blinking and waving in turn until SetPose or her destruction.
    virtual void StartIdleAnimSequence(bool isVip);
    // One of the VIP poses (values above 400), picked at random.
    void PlayRandomVipPose();
    // Dresses her in the finished shirt: hides what the outfit replaces and shows the dye texture and
    // the pattern overlay on the outfit's renderer.
    virtual void WearShirt(const OutfitInventoryItem* outfit, std::shared_ptr<Texture> texture,
                           std::shared_ptr<Texture> overlay);

    // The pose last set (by SetPose or a step of the idle loop).
    GirlPose Pose = GirlPose::IdleBreathing;
    const OutfitInventoryItem* WornOutfit = nullptr;

    // The idle steps in order, repeated: normal and VIP customers differ.
    static const std::vector<GirlPose>& IdleSequence(bool isVip);

private:
    void ApplyPose(GirlPose pose);
    Routine IdleLoop(bool isVip);
};
