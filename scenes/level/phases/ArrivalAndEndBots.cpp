// The player bot's steps in the phases the level scene builds around the work: the day banner and the
// customer (their start buttons), the selfie card and the tip jar (claimed with an advert when one is
// ready, otherwise skipped).
#include "album/screens/SelfieFrame.h"
#include "device/AdsSdk.h"
#include "devtools/PhaseBot.h"
#include "level/CustomerPhase.h"
#include "level/DayEndPhase.h"
#include "level/DayStartPhase.h"
#include "level/EndPhase.h"
#include "platform/ui/Button.h"
#include "scenes/level/PhaseBuilders.h"

namespace PhaseBuilders {
void AddDayStartBot(DayStartPhase* phase) {
    PhaseBot* bot = AddBot(phase);
    bot->EndButton = [phase]() -> Button* {
        return phase->DayStartUI ? phase->DayStartUI->GetComponentInChildren<Button>() : nullptr;
    };
    bot->EndButtonName = "day's start button";
}

void AddCustomerBot(CustomerPhase* phase) {
    PhaseBot* bot = AddBot(phase);
    bot->EndButton = [phase]() -> Button* {
        return phase->StartGameButtonGO ? phase->StartGameButtonGO->GetComponent<Button>() : nullptr;
    };
    bot->EndButtonName = "customer's start button";
    bot->VisitsCollections = true;  // from her screen's tools button, when a tool box gave a new tool
}

void AddEndBot(EndPhase* phase) {
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) {
        if (phase->ControlUsed) {
            hands.Wait(phase, where + " to award the level");
            return true;
        }
        const bool advert = AdsSdk::Instance().IsRewardedAdReady();
        SelfieFrame* frame = phase->SelfieFrame;
        hands.TapAndWait(advert ? frame->RVButton : frame->SkipButton, advert ? "double-money button" : "skip text",
                         phase, where + " to end after a tap on the card");
        return true;
    };
}

void AddDayEndBot(DayEndPhase* phase) {
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) {
        if (!phase->ControlUsed && !hands.Looked(phase)) {
            hands.Wait(phase, where + " to be looked at");
            return true;
        }
        if (phase->ControlUsed) {
            hands.Wait(phase, where + " to pay the tips");
            return true;
        }
        const bool advert = AdsSdk::Instance().IsRewardedAdReady();
        hands.TapAndWait(advert ? phase->WatchButton : phase->SkipButton, advert ? "tip jar's button" : "skip text",
                         phase, where + " to end after a tap on the tip jar");
        return true;
    };
}
}  // namespace PhaseBuilders
