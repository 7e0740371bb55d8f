// The wash phase: the shirt swiped down into the basin and back up (WashSelfiePhases builds it).
#include "devtools/PhaseBot.h"
#include "level/WashPhase.h"
#include "platform/input/Input.h"
#include "scenes/level/PhaseBuilders.h"
#include "scenes/level/WashSelfiePhases.h"
#include "shirt/tools/MoveTool.h"

namespace {
// The bot swipes straight down the middle of the screen, then back up, a little further than the tool
// needs.
bool Swipe(WashPhase* phase, BotHands& hands, const std::string& where) {
    MoveTool* tool = phase->MoveTool;
    const bool down = !tool || !tool->HasReachedEnd();
    hands.Wait(phase, where + (down ? " to take the shirt into the water after a swipe down" : " to end after a swipe up"));
    if (!tool || tool->HasReachedStartingBack() || !tool->gameObject()->activeInHierarchy() ||
        Input::HasPendingEvents() || hands.SinceGesture() < 0.4f)
        return true;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float reach = h * (tool->MoveDistance + 0.08f);
    const Vec2 top(w * 0.5f, h * 0.62f), bottom(w * 0.5f, h * 0.62f - reach);
    Input::ScriptDrag(down ? top : bottom, down ? bottom : top, 24);
    hands.Gestured();
    return true;
}
}  // namespace

LevelPhase* PhaseBuilders::Wash(PhaseSite& site) {
    FrameShirt(site, WorkShot::Basin);
    WashPhase* phase = site.Scene.WashPhase = WashSelfiePhases::MakeWash(site.Object, site.Controller, site.Scene);
    AddBot(phase)->Step = [phase](BotHands& hands, const std::string& where) { return Swipe(phase, hands, where); };
    return phase;
}
