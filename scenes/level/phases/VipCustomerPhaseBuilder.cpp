// The VIP customer's arrival: framed at the counter as a customer is, with her offer screen.
#include "device/AdsSdk.h"
#include "devtools/PhaseBot.h"
#include "level/LevelController.h"
#include "level/VipCustomerPhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/screens/VipScreens.h"
#include "shirt/camera/Zoomable.h"

LevelPhase* PhaseBuilders::VipCustomer(PhaseSite& site) {
    site.Zoom->HasCustomZoom = true;  // she is framed at the counter, as a customer is
    site.Zoom->ZoomData = CustomerFraming();
    auto* phase = site.Object->AddComponent<VipCustomerPhase>();
    phase->GameplayUI = site.GameplayUi->gameObject();
    phase->MoneyHolder = site.Scene.Screens.MoneyUI;
    phase->GirlHolder = site.Controller->GirlHolder;
    VipScreens::BuildCustomerScreen(nullptr, phase);
    phase->InstantEnterTransition = true;  // she walks in over the last customer's leaving
    phase->DontJump = true;
    phase->SkipWhenRestart = true;
    site.Scene.VipCustomer = phase;
    // The bot takes her job through the advert when one is ready, else skips it.
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) {
        const bool advert = AdsSdk::Instance().IsRewardedAdReady();
        hands.TapAndWait(advert ? phase->StartButton : phase->SkipButton, advert ? "VIP job's start button" : "VIP skip text",
                         phase, where + " to end after a tap on her offer");
        return true;
    };
    return phase;
}
