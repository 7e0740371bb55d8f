/*
 * Runs two choices in turn over one shared confirm button, then turns the pair into a shirt
 * template. OnEnter fills the outfit selector and listens to both selectors; a pick is stored and
 * slides the controls in. ConfirmOutfit swaps the selectors and hands the button over to
 * ConfirmTie, which starts Merge to load the template and go on. Three tokens record which
 * listeners are attached, so that an old one can be removed before another takes its place.
 */
#include "level/VipOutiftChoicePhase.h"

#include "common/AnimatorExtensions.h"
#include "device/HapticPlay.h"
#include "device/ISoundPlay.h"
#include "device/Phrases.h"
#include "inventory/screens/OutfitSelector.h"
#include "inventory/screens/TieSelector.h"
#include "inventory/progress/TovanInventory.h"
#include "level/LevelController.h"
#include "level/LevelControls.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

void VipOutiftChoicePhase::Awake() {
    LevelPhase::Awake();
    // The button's listeners call these through the members at the moment of the tap, so replacing
    // one later changes the action without registering again.
    ConfirmOutfitAction = [this] { ConfirmOutfit(); };
    ConfirmTieAction = [this] { ConfirmTie(); };
}

Button* VipOutiftChoicePhase::ConfirmButton() const {
    return Controls ? Controls->ConfirmButton : nullptr;
}

void VipOutiftChoicePhase::RemoveConfirmHandlers() {
    // Minus one means that no listener is attached, so this can be called repeatedly and with
    // nothing registered.
    if (Button* confirm = ConfirmButton(); confirm && confirmToken_ >= 0) confirm->onClick.RemoveListener(confirmToken_);
    confirmToken_ = -1;
}

void VipOutiftChoicePhase::RemoveSelectorListeners() {
    if (OutfitSelector && outfitToken_ >= 0) OutfitSelector->OnItemSelected.RemoveListener(outfitToken_);
    if (TieSelector && tieToken_ >= 0) TieSelector->OnItemSelected.RemoveListener(tieToken_);
    outfitToken_ = tieToken_ = -1;
}

void VipOutiftChoicePhase::Reset() {
    if (OutfitSelector) OutfitSelector->ClearCurrentButtons();
    if (TieSelector) TieSelector->ClearCurrentButtons();
    // Only the confirm handler goes here; the selector listeners stay until OnExit or the next
    // OnEnter.
    RemoveConfirmHandlers();
    for (GameObject* o : {ChoosenOutfitHolder, ChoosenTieHolder})
        if (o) o->SetActive(false);
    if (InstructionsText) InstructionsText->gameObject()->SetActive(false);
    Outfit = nullptr;
    Tie = nullptr;
    StopAllRoutines();
}

void VipOutiftChoicePhase::ShowInstruction(const std::string& key) {
    if (!InstructionsText) return;
    InstructionsText->gameObject()->SetActive(true);
    InstructionsText->text = Phrases::Get(key);
    if (InstructionsAnimator) InstructionsAnimator->SetTrigger("Wobble");
}

Routine VipOutiftChoicePhase::OnEnter() {
    // Entering again without an exit would otherwise overwrite the tokens and leave the old
    // listeners attached, so that one pick would be handled twice.
    RemoveSelectorListeners();
    if (OutfitSelector)
        outfitToken_ = OutfitSelector->OnItemSelected.AddListener([this](const OutfitInventoryItem* o) { OnOutfitSelected(o); });
    if (TieSelector)
        tieToken_ = TieSelector->OnItemSelected.AddListener([this](const TieInventoryItem* t) { OnTieSelected(t); });
    RemoveConfirmHandlers();
    if (Button* confirm = ConfirmButton()) confirmToken_ = confirm->onClick.AddListener([this] { ConfirmOutfitAction(); });
    ShowInstruction(ChooseOutfitKey);
    if (OutfitSelector) co_await OutfitSelector->SetupItems();
}

void VipOutiftChoicePhase::OnOutfitSelected(const OutfitInventoryItem* outfit) {
    // The pick can change freely before it is confirmed; the last one stored is what ConfirmOutfit
    // checks and Merge uses.
    Outfit = outfit;
    if (ChoosenOutfitImage && outfit && IconSprite) ChoosenOutfitImage->sprite = IconSprite(outfit->GetIcon());
    if (ChoosenOutfitHolder) ChoosenOutfitHolder->SetActive(true);
    if (Controls) StartRoutine(Controls->SlideIn(false));
}

void VipOutiftChoicePhase::ConfirmOutfit() {
    if (!Outfit) return;
    if (ConfirmChoiceSound) ConfirmChoiceSound->Play();
    if (ChoosenOutfitAnimator) ChoosenOutfitAnimator->SetTrigger("FinishSelection");
    if (Controls) StartRoutine(Controls->SlideOut(false));
    StartRoutine(SwapSelectors());
    // From here the same button confirms the tie. ConfirmTie ignores taps while Tie is null, so an
    // early tap during the swap does nothing.
    RemoveConfirmHandlers();
    if (Button* confirm = ConfirmButton()) confirmToken_ = confirm->onClick.AddListener([this] { ConfirmTieAction(); });
    ShowInstruction(ChooseTieKey);
}

Routine VipOutiftChoicePhase::SwapSelectors() {
    // One after the other: the ties are set up only when the outfits have been cleared away.
    if (OutfitSelector) co_await OutfitSelector->ClearItems();
    if (TieSelector) co_await TieSelector->SetupItems();
}

void VipOutiftChoicePhase::OnTieSelected(const TieInventoryItem* tie) {
    Tie = tie;
    if (ChoosenTieImage && tie && IconSprite) ChoosenTieImage->sprite = IconSprite(tie->GetIcon());
    if (ChoosenTieHolder) ChoosenTieHolder->SetActive(true);
    if (Controls) StartRoutine(Controls->SlideIn(false));
}

void VipOutiftChoicePhase::ConfirmTie() {
    if (!Tie) return;
    if (ConfirmChoiceSound) ConfirmChoiceSound->Play();
    if (ChoosenTieAnimator) ChoosenTieAnimator->SetTrigger("FinishSelection");
    if (InstructionsText) InstructionsText->gameObject()->SetActive(false);
    // With the handler gone, a second tap cannot start Merge again.
    RemoveConfirmHandlers();
    if (Controls) StartRoutine(Controls->SlideOut(false));
    if (TieSelector) StartRoutine(TieSelector->ClearItems());
    StartRoutine(Merge());
}

Routine VipOutiftChoicePhase::Merge() {
    if (VoltronAnimator) {
        VoltronAnimator->SetTrigger("Morph");
        // The sound, the haptic and the new model wait for the morph to play out. The cards stay
        // up until the load has been requested, then disappear.
        co_await AnimatorExtensions::WaitForCompletion(VoltronAnimator, 1.0f);
    }
    if (MergeSound) MergeSound->Play();
    if (MergeHaptic) MergeHaptic->Play();
    TovanInventory* inventory = TovanInventory::TieInstance();
    const TShirtTemplate* model = inventory ? inventory->GetTShirtControllerForOutfitAndTie(Outfit, Tie) : nullptr;
    if (!model) {
        Debug::LogError("Model for selected outift and tie is null.");
        co_return;
    }
    LevelController->LoadNewTShirtModel(model);
    for (GameObject* o : {ChoosenOutfitHolder, ChoosenTieHolder})
        if (o) o->SetActive(false);
    if (VoltronAnimator) VoltronAnimator->SetTrigger("Reset");
    co_await WaitSeconds(DelayBeforeNextPhase);
    LevelController->TriggerNextPhase(false, true);
}

Routine VipOutiftChoicePhase::OnExit() {
    RemoveSelectorListeners();
    RemoveConfirmHandlers();
    co_await NextFrame();
}
