// The customer phase: she comes to the counter with her request, the way to the next reward item
// shows under the day, and her start button begins the work.
#include "art/sounds/GameSounds.h"
#include "devtools/PhaseBot.h"
#include "inventory/screens/ProgressionController.h"
#include "level/ClientRequest.h"
#include "level/CustomerPhase.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/parts/ProgressionWidget.h"
#include "shirt/camera/Zoomable.h"

LevelPhase* PhaseBuilders::Customer(PhaseSite& site) {
    const CustomerScreens::Screens& screens = site.Scene.Screens;
    site.Zoom->HasCustomZoom = true;
    site.Zoom->ZoomData = CustomerFraming();
    CustomerPhase* customer = site.Scene.Customer = site.Object->AddComponent<CustomerPhase>();
    HideWithArrival(*customer, site);
    customer->ClientRequest = screens.Request;
    customer->LevelText = screens.LevelText;
    customer->TapToStartText = screens.TapToStartText;
    customer->StartGameButtonGO = screens.StartButton->gameObject();
    customer->TapToStartTextDelay = 1.2f;
    // The way to the next reward item, under the day, shown as she arrives.
    ProgressionController* progression =
        ProgressionWidget::Create(screens.CustomerUI->transform(), {0.5f, 1}, {0, -205});
    customer->RefreshProgression = [progression](const LevelSeries& series, int lastCompleted, bool animate) {
        progression->Refresh(series.GetLevels(), lastCompleted, animate);
    };
    screens.StartButton->onClick.AddListener([customer] { customer->StartServingCustomer(); });
    for (Button* b : {screens.StartButton, screens.ShopButton, screens.ToolsButton}) GameSounds::Theme(b);
    // The bot taps her start button.
    PhaseBot* bot = AddBot(customer);
    bot->EndButton = [customer]() -> Button* {
        return customer->StartGameButtonGO ? customer->StartGameButtonGO->GetComponent<Button>() : nullptr;
    };
    bot->EndButtonName = "customer's start button";
    bot->VisitsCollections = true;  // from her screen's tools button, when a tool box gave a new tool
    return customer;
}
