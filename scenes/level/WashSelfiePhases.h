#pragma once
// The level scene's wash, unfold and selfie phases with what they need: the move tool and the basin's
// spot, the confetti, the level-end banner, the photo booth with its cameras and the three picture
// components (the wear snapshot, the large and the small selfie).
#include "scenes/level/LevelSceneBuilder.h"

class SelfiePhase;
class UnfoldPhase;
class WashPhase;

namespace WashSelfiePhases {
// Where the customer stands for her photos (world).
inline constexpr float BoothX = 0.5f;

WashPhase* MakeWash(GameObject* phaseObject, LevelController* controller, LevelSceneBuilder::Scene& scene);
// Also makes the level-end confetti (scene.EndLevelConfetti), which the selfie phase puts away.
// `reveal` frames the open shirt, which the camera takes as it springs open.
UnfoldPhase* MakeUnfold(GameObject* phaseObject, LevelController* controller, LevelSceneBuilder::Scene& scene,
                        const ZoomData& reveal);
// The input blocker is wired once it exists (scene.InputBlocker).
SelfiePhase* MakeSelfie(GameObject* phaseObject, LevelController* controller, LevelSceneBuilder::Scene& scene);
}  // namespace WashSelfiePhases
