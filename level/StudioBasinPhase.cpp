/*
 * Lets the player choose a basin from the strip and confirm it. Selector events reach
 * OnBasinSelected, which stores the pick in Basin and in the inventory and slides the controls in;
 * OnConfirmPressed needs that Basin before it moves on. The listener token links entry, exit and
 * Reset, so that one subscription at most is held.
 */
#include "level/StudioBasinPhase.h"

#include "device/Phrases.h"
#include "inventory/progress/TovanInventory.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "platform/ui/UiText.h"

#include <algorithm>

void StudioBasinPhase::RemoveListener() {
    // A token of -1 means no subscription, which makes this callable at any time, even twice in a
    // row.
    if (Selector && token_ >= 0) Selector->OnItemSelected.RemoveListener(token_);
    token_ = -1;
}

void StudioBasinPhase::Reset() {
    RemoveListener();
    if (Selector) Selector->ClearCurrentButtons();
    Basin = nullptr;
    ControlUsed = false;
    StopAllRoutines();
}

Routine StudioBasinPhase::OnEnter() {
    ControlUsed = false;
    RemoveListener();
    if (InstructionsText) {
        InstructionsText->gameObject()->SetActive(true);
        InstructionsText->text = Phrases::Get(ChooseBasinKey);
    }
    if (!Selector) co_return;
    // Subscribed before the items are set up, so that a pick made while the strip is still coming
    // in is heard too.
    token_ = Selector->OnItemSelected.AddListener([this](const AquariumInventoryItem* basin) { OnBasinSelected(basin); });
    co_await Selector->SetupItems();
    // The basin in use is picked already: a player happy with it only confirms.
    const TovanInventory* inventory = TovanInventory::TieInstance();
    const std::string inUse = inventory ? inventory->GetSelectedAquariumId() : std::string();
    const auto& items = Selector->AvailableItems;
    auto current = std::find_if(items.begin(), items.end(), [&](const auto* item) { return item && item->GetUniqueId() == inUse; });
    // If no available item has that id, nothing is picked here, and confirming does nothing until
    // Basin is set.
    if (current != items.end()) Selector->SelectItem(*current);
}

void StudioBasinPhase::OnBasinSelected(const AquariumInventoryItem* basin) {
    // Once confirmed the choice is fixed: later picks change neither Basin nor the inventory.
    if (!basin || ControlUsed) return;
    Basin = basin;
    if (TovanInventory* inventory = TovanInventory::TieInstance()) inventory->SetSelectedAquarium(basin);
    if (Controls) StartRoutine(Controls->SlideIn(false));
}

bool StudioBasinPhase::OnConfirmPressed() {
    if (ControlUsed || !Basin || !HasEnteredPhase || !IsCurrent()) return true;
    ControlUsed = true;
    LevelController->TriggerNextPhase(false, false);
    return true;
}

Routine StudioBasinPhase::OnExit() {
    // Goes first, so that nothing the selector raises while it is being cleared can change the
    // chosen basin.
    RemoveListener();
    if (InstructionsText) InstructionsText->gameObject()->SetActive(false);
    // Started without waiting: the exit lasts as long as the strip takes to clear, not the
    // controls.
    if (Controls) StartRoutine(Controls->SlideOut(false));
    if (Selector) co_await Selector->ClearItems();
    else co_await NextFrame{};
}
