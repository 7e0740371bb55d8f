/*
 * Builds the chosen basin and follows the shirt down into it and back up. Enable places the basin,
 * OnEnter switches the move tool on, and Update watches that tool for two points: its end starts
 * the overlay, the progress bar and the splash, and the return to the start begins Complete, which
 * brings the shirt back to its height and asks for the next phase. HasAppliedOverlay and
 * HasTriggeredEnd let each point act once, and Reset clears them along with the basin.
 */
#include "level/WashPhase.h"

#include "device/AdsSdk.h"
#include "device/HapticManager.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "inventory/progress/TovanInventory.h"
#include "level/LevelController.h"
#include "platform/core/Log.h"
#include "platform/core/Json.h"
#include "platform/core/Tween.h"
#include "shirt/basin/AquariumController.h"
#include "shirt/tools/MoveTool.h"
#include "shirt/model/TShirtController.h"
#include "ui/ProgressBar.h"
#include "ui/Tutorial.h"

void WashPhase::SetToolActive(bool active) {
    if (MoveTool) MoveTool->gameObject()->SetActive(active);
}

IContinuousHaptics* WashPhase::ContinuousHaptics() const {
    return HapticManager::Continuous(Haptics);
}

// Looks in order at the SelectedAquarium hook, the stored selection and the default basin. The
// hook's answer is final, even when it is null; null also comes back without an inventory or a
// matching default.
const AquariumTemplate* WashPhase::FindSelectedAquarium() {
    if (SelectedAquarium) return SelectedAquarium();
    TovanInventory* inventory = TovanInventory::TieInstance();
    if (!inventory) return nullptr;
    if (const AquariumTemplate* selected = inventory->GetSelectedAquarium()) return selected;
    // The default is named by its item, so the collection is searched for the template that
    // carries that same item.
    const AquariumTemplate* fallback = nullptr;
    if (inventory->AquariumsCollection)
        for (const AquariumTemplate* a : inventory->AquariumsCollection->Aquariums)
            if (a && a->Item && a->Item == inventory->DefaultAquarium) {
                fallback = a;
                break;
            }
    const std::string id = inventory->GetSelectedAquariumId();
    // Warns once for an unknown id as long as it stays the same: a stored basin7 that matches
    // nothing is logged on the first call and not on the second, while a different unknown id is
    // logged again.
    if (id != reportedMissingBasin_) {
        reportedMissingBasin_ = id;
        Debug::LogWarning("Stored \"" + std::string(TovanInventory::KeySelectedAquarium) + "\" names no basin: \"" +
                          JsonUtil::Shorten(id) + "\"; washing in the default basin");
    }
    return fallback;
}

void WashPhase::Enable() {
    LevelPhase::Enable();
    if (!AquariumHolder) return;
    const AquariumTemplate* selected = FindSelectedAquarium();
    if (!selected || !selected->Build) return;
    ::AquariumController* basin = gameObject()->world().Instantiate(selected->Build, AquariumHolder->transform());
    if (!basin) return;
    // An item that the built basin brings with it wins; the template's item only fills the gap.
    if (!basin->AquariumInventoryItem) basin->AquariumInventoryItem = selected->Item;
    AquariumController = basin;
    AquariumController->Reset();
    // The shirt goes below the table top into the basin: it draws after the basin's inside.
    if (LevelController && LevelController->TShirtHolder) Aquarium::DrawInsideBasin(LevelController->TShirtHolder);
}

// Complete stops the vibration only after its waits, so a phase disabled in the middle has to stop
// it here.
void WashPhase::OnDisable() {
    if (IContinuousHaptics* haptics = ContinuousHaptics()) haptics->StopContinuous();
}

void WashPhase::Reset() {
    if (MoveTool) MoveTool->Reset();
    SetToolActive(false);
    // Enable adds a basin without clearing the holder, so emptying it here keeps one wash's basin
    // out of the next.
    if (AquariumHolder)
        for (Transform* child : AquariumHolder->transform()->children()) Destroy(child->gameObject());
    AquariumController = nullptr;
    HasTriggeredEnd = HasAppliedOverlay = false;
    if (Tutorial) {
        Tutorial->HideSwipeDownTutorial();
        Tutorial->HideSwipeUpTutorial();
    }
    StopAllRoutines();
}

Routine WashPhase::OnEnter() {
    if (ProgressBar) {
        ProgressBar->Reset();
        ProgressBar->Show();
    }
    HasTriggeredEnd = HasAppliedOverlay = false;
    SetToolActive(true);
    if (Tutorial) Tutorial->ShowTutorial(this, Tutorial->SwipeDownAnimator);
    co_await NextFrame{};
    IAdsSdk& sdk = AdsSdk::Instance();
    sdk.AddBreadcrumb("ZQ::WashPhase::Interstitial::Start");
    sdk.ShowInterstitial("postPaint");
    sdk.AddBreadcrumb("ZQ::WashPhase::Interstitial::End");
}

void WashPhase::Update() {
    if (!MoveTool) return;
    if (MoveTool->HasReachedEnd() && !HasAppliedOverlay) {
        if (Tutorial) {
            Tutorial->HideSwipeDownTutorial();
            Tutorial->ShowTutorial(this, Tutorial->SwipeUpAnimator);
        }
        HasAppliedOverlay = true;
        if (TShirtController* shirt = LevelController ? LevelController->TShirtController.Get() : nullptr)
            shirt->ApplyOverlay(TShirtOverlayAppearDuration);
        // Separate routines, so the bar fills while the splash sound plays.
        StartRoutine(Fill());
        StartRoutine(Splash());
    }
    if (MoveTool->HasReachedStartingBack() && !HasTriggeredEnd) {
        HasTriggeredEnd = true;
        StartRoutine(Complete());
    }
}

Routine WashPhase::Fill() {
    if (ProgressBar) co_await ProgressBar->AnimateFillAndWait(1.0f, SubmergedProgressDuration);
}

Routine WashPhase::Splash() {
    if (HapticPlay) HapticPlay->Play();
    // The waves begin only when the splash has died away, or at once if there is no splash sound.
    if (SplashSound) {
        SplashSound->Play();
        while (SplashSound->IsPlaying()) co_await NextFrame{};
    }
    if (WavesSound) WavesSound->Play();
}

Routine WashPhase::Complete() {
    if (IContinuousHaptics* haptics = ContinuousHaptics()) haptics->PlayingContinuous(200);
    if (DripSound) DripSound->Play();
    SetToolActive(false);
    if (Tutorial) Tutorial->HideSwipeUpTutorial();
    // Only the height is tweened, back to the controller's starting position. The drip time
    // follows it: 0.5 s of moving and 1.5 s of dripping bring the next phase after 2 s.
    if (LevelController && LevelController->TShirtHolder)
        co_await WaitForTween(DOMoveY(LevelController->TShirtHolder->transform(),
                                      LevelController->StartingTShirtPosition.y, AutomoveDuration));
    co_await WaitSeconds(DripProgressDuration);
    if (IContinuousHaptics* haptics = ContinuousHaptics()) haptics->StopContinuous();
    LevelController->TriggerNextPhase(false, true);
}

Routine WashPhase::OnExit() {
    if (ProgressBar) ProgressBar->Hide();
    SetToolActive(false);
    if (TShirtController* shirt = LevelController ? LevelController->TShirtController.Get() : nullptr)
        shirt->ShowWashDrip(false);
    // Leaving before the tool has reached its end would find the first hint still showing, so both
    // are hidden.
    if (Tutorial) {
        Tutorial->HideSwipeDownTutorial();
        Tutorial->HideSwipeUpTutorial();
    }
    co_await NextFrame{};
}
