// The VIP customer's rewards; her screen is built once the money display exists (LevelSceneBuilder).
#include "level/VipRewardsPhase.h"
#include "scenes/level/PhaseBuilders.h"

LevelPhase* PhaseBuilders::VipRewards(PhaseSite& site) {
    return site.Scene.VipRewards = site.Object->AddComponent<VipRewardsPhase>();
}
