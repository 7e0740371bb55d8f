/*
 * Drives the customer screen around the walk out and walk in that NextCustomerPhase provides: it
 * sets what is visible, fills in the day and progress, shows the request and then the hint.
 * StartServingCustomer asks for the next phase, OnExit switches to the gameplay interface, and
 * OnSkip makes a similar switch when the phase is passed over. ControlUsed is shared by the start
 * and studio controls, so once one has acted the other does nothing until Reset.
 */
#include "level/CustomerPhase.h"

#include "device/Phrases.h"
#include "level/ClientRequest.h"
#include "level/LevelController.h"
#include "platform/core/Format.h"
#include "platform/core/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

void CustomerPhase::SetTapToStartAlpha(float alpha) {
    if (!TapToStartText) return;
    // A fade still running would overwrite the alpha set below.
    Tweens::Kill(static_cast<Behaviour*>(TapToStartText.Get()));
    TapToStartText->color.a = alpha;
}

void CustomerPhase::Flash(float in, float stay, float out) {
    if (FlashInputBlocker) FlashInputBlocker(in, stay, out);
}

void CustomerPhase::Reset() {
    ControlUsed = false;
    SetTapToStartAlpha(0);
    if (ClientRequest) ClientRequest->Hide();
}

bool CustomerPhase::ShouldSkip(bool isRestart) {
    // The level at global index 0 skips this phase whatever the base class decides.
    return NextCustomerPhase::ShouldSkip(isRestart) || LevelController->GetCurrentGlobalLevelIndex() == 0;
}

Routine CustomerPhase::DoBeforeWalkOut() {
    for (GameObject* o : {GameplayUI.Get(), ShopCollectionUI.Get(), StartGameButtonGO.Get()})
        CustomerScreenHooks::SetActive(o, false);
    for (GameObject* o : {MoneyUI.Get(), GirlHolder.Get(), CustomerUI.Get()})
        CustomerScreenHooks::SetActive(o, true);
    const ::LevelController& c = *LevelController;
    const int index = c.GetCurrentGlobalLevelIndex();
    // The progression as it stood before this level, without animation.
    if (RefreshProgression) RefreshProgression(*c.LevelSeries, index - 1, false);
    if (LevelText)
        LevelText->text = Text::Format(Phrases::Get("day_w_placeholder"), c.GetDisplayableCurrentDay());
    // The bar runs as a routine of its own, so the phase does not wait for it.
    if (Screens.RefreshDayProgressBar)
        StartRoutine(Screens.DayProgressBar(c.GetCurrentLevelInDayIndex(), c.LevelSeries->GetDayIndex(index),
                                            static_cast<int>(c.CurrentDay->Levels.size()), true));
    co_await NextFrame{};
}

Routine CustomerPhase::DoAfterWalkIn() {
    for (GameObject* o : {ShopCollectionUI.Get(), StartGameButtonGO.Get()})
        CustomerScreenHooks::SetActive(o, true);
    if (ClientRequest) ClientRequest->Setup(*LevelController->CurrentLevel, true);
    SetTapToStartAlpha(0);
    // The start button is already shown by now; only the hint is held back.
    co_await WaitSeconds(TapToStartTextDelay);
    if (TapToStartText) co_await WaitForTween(DOFade(TapToStartText.Get(), 1.0f, 0.15f));
}

Routine CustomerPhase::OnExit() {
    CustomerScreenHooks::SetActive(GameplayUI.Get(), true);
    for (GameObject* o : {MoneyUI.Get(), ShopCollectionUI.Get(), CustomerUI.Get()})
        CustomerScreenHooks::SetActive(o, false);
    Screens.SetBackgroundShown(true);
    if (ClientRequest) ClientRequest->Hide();
    Flash(0.1f, 0.2f, 0.2f);
    co_await NextFrame{};
}

void CustomerPhase::OnSkip() {
    NextCustomerPhase::OnSkip();
    // StartServingCustomer does not run for a skipped phase, so the mission start is reported here
    // instead.
    LevelController->ReportMissionStarted(LevelController->GetCurrentGlobalLevelIndex());
    for (GameObject* o : {GameplayUI.Get(), GirlHolder.Get()}) CustomerScreenHooks::SetActive(o, true);
    for (GameObject* o : {MoneyUI.Get(), ShopCollectionUI.Get(), CustomerUI.Get()})
        CustomerScreenHooks::SetActive(o, false);
    StandAtCounter();
    Screens.SetBackgroundShown(true);
    Flash(0.1f, 0.2f, 0.8f);
}

void CustomerPhase::StartServingCustomer() {
    if (ControlUsed || !HasEnteredPhase || !IsCurrent()) return;
    // Set before the phase is advanced, so a second tap cannot report the mission twice.
    ControlUsed = true;
    if (StartLevelHaptic) StartLevelHaptic();
    LevelController->ReportMissionStarted(LevelController->GetCurrentGlobalLevelIndex());
    LevelController->TriggerNextPhase(false, true);
}

void CustomerPhase::OpenStudio() {
    if (ControlUsed || !HasEnteredPhase || !IsCurrent()) return;
    // The flag is set only when the studio was entered, so a refused attempt leaves both controls
    // usable.
    if (LevelController->EnterStudio()) ControlUsed = true;
}
