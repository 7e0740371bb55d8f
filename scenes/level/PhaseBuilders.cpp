/*
 * Lists the phases of a level as three ordered tables and holds the camera framings and bot
 * helpers that their builders share. Each row pairs an object name and a builder function with the
 * flags that say when the phase is played and whether it has a progress step. A work builder
 * usually frames the shirt first through FrameShirt, which turns a WorkShot into zoom data.
 */
#include "scenes/level/PhaseBuilders.h"

#include "art/models/WorkshopBackdrop.h"
#include "catalogue/ItemIcon.h"
#include "devtools/PhaseBot.h"
#include "level/LevelController.h"
#include "level/LevelPhase.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "shirt/camera/Zoomable.h"
#include "ui/ItemIcons.h"

namespace PhaseBuilders {
const std::vector<PhaseKind>& ArrivalPhases() {
    static const std::vector<PhaseKind> kinds{
        {"DayStartPhase", DayStart, false, false, InStudio::No},
        {"CustomerPhase", Customer, false, true, InStudio::No},
    };
    return kinds;
}

const std::vector<PhaseKind>& WorkPhases() {
    // The outfit choice is marked both VIP only and InStudio::Also, so VipOnly must not be used to
    // leave it out of the studio.
    static const std::vector<PhaseKind> kinds{
        {"VipCustomerPhase", VipCustomer, true, true, InStudio::No},
        {"VipOutiftChoicePhase", VipOutfitChoice, true, true, InStudio::Also},
        {"StudioBasinPhase", StudioBasin, false, true, InStudio::Only},
        {"FoldPhase", Fold, false, true, InStudio::Also},
        {"BandsPhase", Bands, false, true, InStudio::Also},
        {"PaintPhase", Paint, false, true, InStudio::Also},
        {"WashPhase", Wash, false, true, InStudio::Also},
        {"UnfoldPhase", Unfold, false, true, InStudio::Also},
        {"SelfiePhase", Selfie, false, true, InStudio::No},
        {"VipRewardsPhase", VipRewards, true, false, InStudio::No},
    };
    return kinds;
}

const std::vector<PhaseKind>& EndPhases() {
    static const std::vector<PhaseKind> kinds{
        {"EndPhase", End, false, false, InStudio::No},
        {"DayEndPhase", DayEnd, false, false, InStudio::No},
        {"StudioEndPhase", StudioEnd, false, false, InStudio::Only},
    };
    return kinds;
}

std::shared_ptr<Sprite> IconPicture(const ItemIcon& icon) {
    return ItemIcons::Get(icon.Sprite, 256);
}

ZoomData CustomerFraming() {
    // The selfie booth's framing repeats this rotation and field of view, so change them together
    // to keep the two shots alike.
    return {Vec3(-0.9f, 2.3f, -3.6f), Vec3(10, -6, 0), 50};
}

ZoomData WorkFraming(WorkShot shot, Vec3 shirt) {
    constexpr float kPitch = 58, kFov = 56;
    switch (shot) {
    case WorkShot::Open: return WorkshopBackdrop::LookingAt(shirt, 5.2f, kPitch, kFov, 0.06f);
    case WorkShot::Folded: return WorkshopBackdrop::LookingAt(shirt, 3.7f, kPitch, kFov, 0.06f);
    // Aims 0.45 below the resting shirt and more steeply, because the wash lowers it into the
    // basin.
    case WorkShot::Basin: return WorkshopBackdrop::LookingAt(shirt - Vec3(0, 0.45f, 0), 4.3f, 64, kFov, 0.05f);
    case WorkShot::Reveal: break;
    }
    // Reveal leaves the switch to end here, so the function returns a framing for values outside
    // the enum too.
    return WorkshopBackdrop::LookingAt(shirt, 5.5f, kPitch, kFov, 0.03f);
}

void FrameShirt(PhaseSite& site, WorkShot shot) {
    site.Zoom->HasCustomZoom = true;
    // The holder's position is read once, so it must be in place before the phase is built.
    site.Zoom->ZoomData = WorkFraming(shot, site.Controller->TShirtHolder->transform()->position());
}

PhaseBot* AddBot(LevelPhase* phase) {
    return phase->gameObject()->AddComponent<PhaseBot>();
}

bool GestureOnShirt(BotHands& hands, LevelPhase* phase, const std::string& waitingFor, float pause,
                    const std::function<void(Vec2 shirt, Vec2 screen)>& gesture) {
    hands.Wait(phase, waitingFor);
    LevelController* controller = LevelController::Instance();
    Camera* camera = Camera::main();
    // Events still queued belong to the previous gesture, and a new one would mix with them; the
    // bot just tries again on a later call.
    if (!camera || !controller->TShirtHolder || Input::HasPendingEvents() || hands.SinceGesture() < pause)
        return true;
    const Vec3 at = camera->WorldToScreenPoint(controller->TShirtHolder->transform()->position());
    gesture({at.x, at.y}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    hands.Gestured();
    return true;
}
}  // namespace PhaseBuilders
