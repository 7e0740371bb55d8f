/*
 * Opens and closes the shop around a camera glide. The public methods switch Shown, which turns
 * repeated calls into no-ops, and stop any routine still running; opening and closing then start a
 * routine for the part that takes time. StateOfObjectsToHideBeforeShowingShop passes from
 * OpenRoutine to CloseRoutine, and its being non-empty tells an opening that the last close did
 * not finish.
 */
#include "inventory/screens/ShopUI.h"

#include "catalogue/ILevelPosition.h"
#include "catalogue/LevelSeries.h"
#include "device/ISoundPlay.h"
#include "device/Phrases.h"
#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiText.h"
#include "shirt/camera/Zoomable.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/ConfirmationPopup.h"
#include "ui/InputBlocker.h"

void ShopUI::Awake() {
    MainCamera = Camera::main();
    Zoomable = GetComponent<::Zoomable>();
    if (ShopPanel) ShopPanel->SetActive(false);
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
}

void ShopUI::PlaySwoosh() {
    if (SwooshSound) SwooshSound->Play();
}

void ShopUI::OpenShop(bool showStartNewDay) {
    if (Shown) return;
    if (BuildPanel) {
        // Moved out and cleared before the call, so the panel is built once and the function stays
        // alive while it runs.
        const std::function<void()> build = std::move(BuildPanel);
        BuildPanel = nullptr;
        build();
        if (ShopPanel) ShopPanel->SetActive(false);
    }
    StopAllRoutines();
    Shown = true;
    ShowStartNewDay = showStartNewDay;
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(true);
    PlaySwoosh();
    if (Camera* camera = MainCamera.Get())
        ZoomBeforeShop = {camera->transform()->position(), camera->transform()->eulerAngles(),
                          camera->fieldOfView};
    if (BackButton) BackButton->SetActive(!showStartNewDay);
    if (StartNewDayButton) StartNewDayButton->SetActive(showStartNewDay);
    if (NewDayText && LevelController && LevelSeries) {
        const int day = LevelSeries->GetDisplayableDay(
            LevelSeries->GetDayIndex(LevelController->GetCurrentGlobalLevelIndex()));
        NewDayText->text = Text::Format(Phrases::Get("day_w_placeholder"), day);
    }
    // An unset IsDayStartPhaseCurrent counts as another phase, so the flash is used. The answer is
    // kept because CloseShop flashes by the same choice, whatever the phase is by then.
    WhiteOut = !(IsDayStartPhaseCurrent && IsDayStartPhaseCurrent());
    if ((WhiteOut || showStartNewDay) && InputBlocker)
        InputBlocker->Flash(0, InputBlocker->DefaultFlashStayDuration, InputBlocker->DefaultFlashOutDuration);
    StartRoutine(OpenRoutine());
}

Routine ShopUI::OpenRoutine() {
    // A close cut short by this opening has not given the objects back yet: what it holds is still
    // their state from before the shop, and recording them now (hidden) would lose it.
    const bool closeCutShort = !StateOfObjectsToHideBeforeShowingShop.empty();
    for (GameObject* object : ObjectsToHide) {
        if (!object) continue;
        if (!closeCutShort) StateOfObjectsToHideBeforeShowingShop.emplace_back(object, object->activeSelf());
        object->SetActive(false);
    }
    if (Zoomable) co_await WaitForTween(Zoomable->Zoom(ShopOpenCloseDuration));
    // Reached when the glide has ended; a close during the glide stops this routine, so the panel
    // does not appear late.
    if (ShopPanel) ShopPanel->SetActive(true);
}

void ShopUI::CloseShop() {
    if (!Shown) return;
    StopAllRoutines();
    Shown = false;
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    PlaySwoosh();
    if (WhiteOut && InputBlocker) InputBlocker->Flash();
    StartRoutine(CloseRoutine());
}

Routine ShopUI::CloseRoutine() {
    if (ShopPanel) ShopPanel->SetActive(false);
    if (Zoomable) co_await WaitForTween(Zoomable->Zoom(ZoomBeforeShop, ShopOpenCloseDuration));
    // OpenRoutine records no null objects, so none are checked for here. An object that was
    // inactive before the shop opened stays inactive.
    for (auto& [object, wasActive] : StateOfObjectsToHideBeforeShowingShop) object->SetActive(wasActive);
    // Emptying the list marks the close as complete; left filled, it would make the next opening
    // skip recording.
    StateOfObjectsToHideBeforeShowingShop.clear();
}

void ShopUI::StartNewDay() {
    if (!Shown) return;
    StopAllRoutines();
    // Cleared before TriggerNextPhase, so a phase that opens the shop again is not ignored.
    Shown = false;
    if (AndroidBackButtonHandler) AndroidBackButtonHandler->SetEnabled(false);
    if (InputBlocker) InputBlocker->Flash();
    if (ShopPanel) ShopPanel->SetActive(false);
    // The camera and the hidden objects are the next phase's to set up.
    StateOfObjectsToHideBeforeShowingShop.clear();
    if (TriggerNextPhase) TriggerNextPhase();
}

void ShopUI::HandleAndroidBackButton() {
    // While the shop offers a new day its back button is hidden, so the back key asks about
    // quitting instead of closing. The answer captures the world and not this screen.
    if (!ShowStartNewDay) {
        CloseShop();
        return;
    }
    World* world = &gameObject()->world();
    ConfirmationPopup::Builder()
        .SetMessage(Phrases::Get("msg_quit_game"))
        .SetPositiveButton(Phrases::Get("yes"), [world] { world->quitRequested = true; })
        .SetNegativeButton(Phrases::Get("no"), {})
        .SetCancelable(true)
        .Show();
}
