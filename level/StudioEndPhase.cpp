/*
 * Photographs the studio shirt, saves it and waits for confirmation. The capture is awaited before
 * saving because SaveStudio is handed the same screenshot, and the controls slide in only after
 * the save.
 */
#include "level/StudioEndPhase.h"

#include "album/storage/StoredLevel.h"
#include "level/AlbumPhoto.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "shirt/camera/Screenshot.h"

void StudioEndPhase::Reset() {
    Saved.reset();
    ControlUsed = false;
}

Routine StudioEndPhase::OnEnter() {
    ControlUsed = false;
    if (TableShot) co_await TableShot->CaptureScreenshot();
    Saved = AlbumPhoto::SaveStudio(*LevelController, TableShot);
    if (Saved && ShowMessage) ShowMessage(SavedKey);
    if (Controls) co_await Controls->SlideIn(false);
}

bool StudioEndPhase::OnConfirmPressed() {
    if (ControlUsed || !HasEnteredPhase || !IsCurrent()) return true;
    // Blocks further presses, which would trigger the phase change again.
    ControlUsed = true;
    LevelController->TriggerNextPhase(false, false);
    return true;
}

Routine StudioEndPhase::OnExit() {
    if (Controls) co_await Controls->SlideOut(false);
    else co_await NextFrame{};
}
