// The VIP customer's arrival: framed at the counter as a customer is, with her offer screen.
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
    return phase;
}
