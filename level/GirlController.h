#pragma once
// The customer character: her pose and dressing her in the finished shirt.
#include "catalogue/OutfitInventoryItem.h"
#include "level/GirlPose.h"
#include "platform/core/Scene.h"

class Texture;

class GirlController : public Behaviour {
public:
    // Stops her routines (the idle loop) and sets the pose.
    virtual void SetPose(GirlPose pose);
    virtual void StartIdleAnimSequence(bool isVip);
    // Dresses her in the finished shirt.
    virtual void WearShirt(const OutfitInventoryItem* outfit, Texture* texture, Texture* overlay);

    GirlPose Pose = GirlPose::IdleBreathing;
    const OutfitInventoryItem* WornOutfit = nullptr;
};
