#include "level/GirlController.h"

void GirlController::SetPose(GirlPose pose) {
    StopAllRoutines();
    Pose = pose;
}

void GirlController::StartIdleAnimSequence(bool) {
    Pose = GirlPose::IdleBreathing;
}

void GirlController::WearShirt(const OutfitInventoryItem* outfit, Texture*, Texture*) {
    WornOutfit = outfit;
}
