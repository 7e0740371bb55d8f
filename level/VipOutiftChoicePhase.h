#pragma once
// The VIP customer chooses her shirt: first an outfit, then a tie pattern, each from the owned items and
// confirmed with the level's confirm button; the two cards then merge into the shirt model of that pair,
// which the controller loads before the usual dyeing phases follow.
#include "level/LevelPhase.h"

#include <functional>
#include <memory>
#include <string>

class Animator;
class Button;
class HapticPlay;
class ISoundPlay;
class LevelControls;
class OutfitInventoryItem;
class OutfitSelector;
class TieInventoryItem;
class TieSelector;
class UiImage;
class UiText;
struct ItemIcon;
struct Sprite;

class VipOutiftChoicePhase : public LevelPhase {
public:
    // Configuration.
    float DelayBeforeNextPhase = 0.4f;
    ::OutfitSelector* OutfitSelector = nullptr;
    ::TieSelector* TieSelector = nullptr;
    LevelControls* Controls = nullptr;
    UiImage* ChoosenOutfitImage = nullptr;
    UiImage* ChoosenTieImage = nullptr;
    GameObject* ChoosenOutfitHolder = nullptr;
    GameObject* ChoosenTieHolder = nullptr;
    UiText* InstructionsText = nullptr;
    Animator* ChoosenOutfitAnimator = nullptr;  // trigger "FinishSelection"
    Animator* ChoosenTieAnimator = nullptr;     // trigger "FinishSelection"
    Animator* VoltronAnimator = nullptr;        // triggers "Morph" and "Reset"
    Animator* InstructionsAnimator = nullptr;   // trigger "Wobble"
    std::string ChooseOutfitKey = "choose_outfit";
    std::string ChooseTieKey = "choose_tie";
    ISoundPlay* MergeSound = nullptr;
    ISoundPlay* ConfirmChoiceSound = nullptr;
    HapticPlay* MergeHaptic = nullptr;
    // The picture of an item's icon on the choice cards.
    std::function<std::shared_ptr<Sprite>(const ItemIcon&)> IconSprite;

    // Run-time state.
    const OutfitInventoryItem* Outfit = nullptr;
    const TieInventoryItem* Tie = nullptr;
    std::function<void()> ConfirmOutfitAction, ConfirmTieAction;

    void Awake() override;
    Routine OnEnter() override;
    Routine OnExit() override;

    void OnOutfitSelected(const OutfitInventoryItem* outfit);
    void OnTieSelected(const TieInventoryItem* tie);
    void ConfirmOutfit();
    void ConfirmTie();

protected:
    void Reset() override;

private:
    void ShowInstruction(const std::string& key);
    void RemoveConfirmHandlers();
    void RemoveSelectorListeners();
    Routine SwapSelectors();
    Routine Merge();
    Button* ConfirmButton() const;
    int outfitToken_ = -1, tieToken_ = -1, confirmToken_ = -1;
};
