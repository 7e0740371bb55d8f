#pragma once
// The free studio's basin: after the outfit and the tie, the owned basins in a strip, the one in use
// picked already. The pick is the basin the wash uses from then on, as a pick in the collections is, and
// the level's confirm control goes on to the fold.
#include <string>

#include "catalogue/AquariumInventoryItem.h"
#include "inventory/screens/InventorySelector.h"
#include "level/LevelPhase.h"

class LevelControls;
class UiText;

using BasinSelector = InventorySelector<AquariumInventoryItem>;

class StudioBasinPhase : public LevelPhase {
public:
    // Configuration.
    BasinSelector* Selector = nullptr;
    LevelControls* Controls = nullptr;
    UiText* InstructionsText = nullptr;  // may be none
    std::string ChooseBasinKey = "choose_basin";

    // Run-time state.
    const AquariumInventoryItem* Basin = nullptr;
    bool ControlUsed = false;

    Routine OnEnter() override;
    Routine OnExit() override;
    bool OnConfirmPressed() override;
    void OnBasinSelected(const AquariumInventoryItem* basin);

protected:
    void Reset() override;

private:
    void RemoveListener();
    int token_ = -1;
};
