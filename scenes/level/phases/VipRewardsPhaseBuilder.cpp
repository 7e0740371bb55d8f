// The VIP customer's rewards; her screen is built once the money display exists (LevelSceneBuilder).
#include "devtools/PhaseBot.h"
#include "level/VipRewardsPhase.h"
#include "scenes/level/PhaseBuilders.h"

LevelPhase* PhaseBuilders::VipRewards(PhaseSite& site) {
    VipRewardsPhase* phase = site.Scene.VipRewards = site.Object->AddComponent<VipRewardsPhase>();
    // The bot looks at her gift box for a moment, then opens it.
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) {
        if (phase->ControlUsed)
            hands.Wait(phase, where + " to pay the VIP bonus");
        else if (!hands.Looked(phase))
            hands.Wait(phase, where + " to be looked at");
        else
            hands.TapAndWait(phase->GiftBoxButton, "gift box", phase, where + " to open after a tap on the gift box");
        return true;
    };
    return phase;
}
