// The end phase: the selfie card with its awards, the reward and tool box screens, the money's count.
#include "art/sounds/GameSounds.h"
#include "album/screens/SelfieFrame.h"
#include "device/AdsSdk.h"
#include "device/SoundPlay.h"
#include "devtools/PhaseBot.h"
#include "inventory/screens/MoneyHolder.h"
#include "level/EndPhase.h"
#include "level/SelfiePhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/screens/EndScreensBuilder.h"

// Builds the end phase on the site's object and gives it the selfie card, the money display, the
// reward screens, its sounds and a bot step. The phase and the scene share one card. The scene's
// money display and selfie phase are dereferenced here, so both must be set before this runs.
LevelPhase* PhaseBuilders::End(PhaseSite& site) {
    LevelSceneBuilder::Scene& scene = site.Scene;
    auto* end = site.Object->AddComponent<EndPhase>();
    SpriteFlyier* coins = nullptr;
    // The builder receives the address of coins, so the flyer can be handed on only after this
    // call.
    end->SelfieFrame = scene.SelfieFrame =
        EndScreensBuilder::BuildSelfieFrame(nullptr, site.Controller->LevelSeries, scene.Money, &coins);
    end->MoneySpriteFlyer = coins;
    end->MoneyUI = scene.Money->gameObject();
    end->RewardScreen = EndScreensBuilder::BuildRewardScreen(nullptr, IconPicture);
    end->ToolBoxRewardScreen = EndScreensBuilder::BuildToolBoxScreen(nullptr, IconPicture);
    end->MoneyCountingSound = GameSounds::MakePlayer(site.Object->transform(), "money_count");
    end->MoneyParticlesSound = GameSounds::MakePlayer(site.Object->transform(), "money_particles");
    end->SelfieTool = scene.SelfieTool;
    end->WearScreenshot = scene.SelfiePhase->WearScreenshot;
    EndScreensBuilder::BindEndControls(scene.SelfieFrame, end);
    scene.EndPhase = end;
    // The bot claims the double money with an advert when one is ready, otherwise skips.
    AddBot(end)->Step = [end](BotHands& hands, const std::string& where) {
        // Once a control is used the bot only waits, so it does not tap the card again.
        if (end->ControlUsed) {
            hands.Wait(end, where + " to award the level");
            return true;
        }
        // Asked anew at each step that may tap, so the button follows whether an advert is ready
        // at that moment.
        const bool advert = AdsSdk::Instance().IsRewardedAdReady();
        SelfieFrame* frame = end->SelfieFrame;
        hands.TapAndWait(advert ? frame->RVButton : frame->SkipButton, advert ? "double-money button" : "skip text",
                         end, where + " to end after a tap on the card");
        return true;
    };
    return end;
}
