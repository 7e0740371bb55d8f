// The day end phase: the tip jar and its screen.
#include "device/AdsSdk.h"
#include "devtools/PhaseBot.h"
#include "level/DayEndPhase.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/screens/EndScreensBuilder.h"

LevelPhase* PhaseBuilders::DayEnd(PhaseSite& site) {
    auto* dayEnd = site.Object->AddComponent<DayEndPhase>();
    EndScreensBuilder::BuildDayEndScreen(nullptr, dayEnd, site.Scene.Money);
    site.Scene.DayEndPhase = dayEnd;
    // The bot looks at the jar, then claims the tips with an advert when one is ready, otherwise skips.
    AddBot(dayEnd)->Step = [dayEnd](BotHands& hands, const std::string& where) {
        if (!dayEnd->ControlUsed && !hands.Looked(dayEnd)) {
            hands.Wait(dayEnd, where + " to be looked at");
            return true;
        }
        if (dayEnd->ControlUsed) {
            hands.Wait(dayEnd, where + " to pay the tips");
            return true;
        }
        const bool advert = AdsSdk::Instance().IsRewardedAdReady();
        hands.TapAndWait(advert ? dayEnd->WatchButton : dayEnd->SkipButton, advert ? "tip jar's button" : "skip text",
                         dayEnd, where + " to end after a tap on the tip jar");
        return true;
    };
    return dayEnd;
}
