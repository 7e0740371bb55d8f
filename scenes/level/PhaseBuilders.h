#pragma once
// The phases of a level, each built by a builder of its own (scenes/level/phases, one file each) and
// picked by kind from one of three tables: the arrival (day banner, customer), the work (from the VIP
// customer's arrival to her rewards) and the end (selfie card, tip jar). A builder adds its phase and
// everything that phase alone uses to the phase's object and wires it into the scene.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level/LevelController.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "shirt/camera/ZoomData.h"

class GameContent;
class HapticManager;
class BotHands;
class LevelPhase;
class PhaseBot;
struct Sprite;
class Zoomable;
struct ItemIcon;

// What a phase builder is handed.
struct PhaseSite {
    GameObject* Object = nullptr;  // the phase's object, under the level controller
    ::Zoomable* Zoom = nullptr;    // its camera framing (the scene's own unless set)
    LevelController* Controller = nullptr;
    LevelSceneBuilder::Scene& Scene;
    const GameContent& Content;
    HapticManager* Haptics = nullptr;
    Transform* GameplayUi = nullptr;  // the in-play interface the arrival screens hide
    int FluidTextureSize = 512;
};

// Whether the free studio plays a phase: not at all, as a level does too, or the studio alone.
enum class InStudio { No, Also, Only };

struct PhaseKind {
    const char* Name;  // the phase object's name
    LevelPhase* (*Build)(PhaseSite& site);
    bool VipOnly;        // played on a VIP level only
    bool ShowIndicator;  // has a step in the phase progress strip
    InStudio Studio;
};

namespace PhaseBuilders {
// Each in the order they play. The arrival phases are skipped on a restart; a normal level leaves out
// the VIP customer's own work phases. The free studio plays the outfit choice, its own basin choice,
// the work on the cloth and its own end from these tables.
const std::vector<PhaseKind>& ArrivalPhases();
const std::vector<PhaseKind>& WorkPhases();
const std::vector<PhaseKind>& EndPhases();

LevelPhase* DayStart(PhaseSite& site);
LevelPhase* Customer(PhaseSite& site);

LevelPhase* VipCustomer(PhaseSite& site);
LevelPhase* VipOutfitChoice(PhaseSite& site);
LevelPhase* StudioBasin(PhaseSite& site);
LevelPhase* Fold(PhaseSite& site);
LevelPhase* Bands(PhaseSite& site);
LevelPhase* Paint(PhaseSite& site);
LevelPhase* Wash(PhaseSite& site);
LevelPhase* Unfold(PhaseSite& site);
LevelPhase* Selfie(PhaseSite& site);
LevelPhase* VipRewards(PhaseSite& site);
LevelPhase* End(PhaseSite& site);
LevelPhase* DayEnd(PhaseSite& site);
LevelPhase* StudioEnd(PhaseSite& site);

// Shared by the builders and the scene: an item's icon as the screens show it, and the customer
// screen's framing of her at the counter, a little from the right.
std::shared_ptr<Sprite> IconPicture(const ItemIcon& icon);
ZoomData CustomerFraming();

// The work phases bring the camera down over the shirt, so that it fills most of the picture's width
// with the bar and the colour strip below it: open for the fold, folded for the bands and the dye,
// following it down into the basin for the wash; the reveal shows the open shirt as large as it fits.
enum class WorkShot { Open, Folded, Basin, Reveal };
ZoomData WorkFraming(WorkShot shot, Vec3 shirt);
// Frames the site's phase with `shot` of the shirt on its holder.
void FrameShirt(PhaseSite& site, WorkShot shot);
// A work phase framed by `shot`, with its gesture tool on a child object named `toolName`, working on
// the level's current shirt.
template <class Phase, class Tool>
std::pair<Phase*, Tool*> PhaseWithTool(PhaseSite& site, WorkShot shot, const char* toolName) {
    FrameShirt(site, shot);
    auto* phase = site.Object->AddComponent<Phase>();
    auto* tool = GameObject::Create(toolName, site.Object->transform())->template AddComponent<Tool>();
    LevelController* controller = site.Controller;
    tool->CurrentShirt = [controller] { return controller->TShirtController.Get(); };
    return {phase, tool};
}

// The in-play interface, the money, the shop and collections buttons, the customer's screen and her
// holder, which an arrival phase (day start, customer) hides and shows with its screens.
template <class ArrivalPhase>
void HideWithArrival(ArrivalPhase& phase, PhaseSite& site) {
    const CustomerScreens::Screens& screens = site.Scene.Screens;
    phase.GameplayUI = site.GameplayUi->gameObject();
    phase.MoneyUI = screens.MoneyUI;
    phase.ShopCollectionUI = screens.ShopCollectionUI;
    phase.CustomerUI = screens.CustomerUI;
    phase.GirlHolder = site.Controller->GirlHolder;
}

// The player bot's steps in a phase (devtools/PhaseBot), added to the phase's object.
PhaseBot* AddBot(LevelPhase* phase);
// A bot's gesture on the shirt, one at a time: waits on `phase` for `waitingFor`, then, once the last
// gesture has played out and `pause` has passed, calls `gesture` with the shirt's point on the screen
// and the screen's size. Always true (the phase waits on its gestures).
bool GestureOnShirt(BotHands& hands, LevelPhase* phase, const std::string& waitingFor, float pause,
                    const std::function<void(Vec2 shirt, Vec2 screen)>& gesture);
}  // namespace PhaseBuilders
