/*
 * Fills a strip with colour buttons for the current level and passes the chosen colour to the
 * paint tool. SetupTools empties the strip, orders the colours and hands them to SetTools, which
 * makes the buttons, selects the first colour and slides the strip in; ClearTools slides it out
 * and empties it. AvailableTools and ButtonsForAvailableTools run in parallel, so index i in one
 * belongs to index i in the other, and both are cleared together. Awake has to run first, since
 * the slides use the rectangle and resting height it records.
 */
#include "inventory/screens/ToolSelector.h"

#include <algorithm>

#include "catalogue/Level.h"
#include "catalogue/PaintToolData.h"
#include "inventory/progress/TovanInventory.h"
#include "platform/core/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shirt/tools/FluidPaintTool.h"
#include "ui/PlayerOptions.h"

void ToolSelector::Awake() {
    OwnRect = RectTransform::Of(gameObject());
    // The slide in returns to this height, so it is read before any slide has moved the strip.
    ToolsInitialYPosition = OwnRect->anchoredPosition.y;
    paintToolRef_ = Ref<FluidPaintTool>(PaintTool);
    if (PaintTool) {
        // The listener holds a Ref and tests it, so a paint event that comes after this selector
        // is gone does nothing.
        Ref<ToolSelector> self(this);
        paintToken_ = PaintTool->OnPaint.AddListener([self] {
            if (self && self->Controls) self->StartRoutine(self->Controls->SlideIn(true));
        });
    }
    optionsToken_ = PlayerOptions::Changed().AddListener([this](PlayerOptions::Option option) {
        if (option == PlayerOptions::Option::DyeNames) ShowNames();
    });
    listeningToOptions_ = true;
}

void ToolSelector::OnDestroy() {
    if (paintToolRef_ && paintToken_) paintToolRef_->OnPaint.RemoveListener(paintToken_);
    paintToken_ = 0;
    if (listeningToOptions_) PlayerOptions::Changed().RemoveListener(optionsToken_);
    listeningToOptions_ = false;
}

void ToolSelector::ShowNames() {
    const bool shown = PlayerOptions::DyeNames();
    for (size_t i = 0; i < ButtonsForAvailableTools.size() && i < AvailableTools.size(); ++i) {
        const PaintToolData* tool = AvailableTools[i];
        // A null tool, or one without an inventory item, has its name hidden even with the option
        // on.
        const bool named = shown && tool && tool->InventoryItem;
        ButtonsForAvailableTools[i]->ShowName(named ? tool->InventoryItem->NamePhrase() : std::string(), named);
    }
}

std::vector<const PaintToolData*> ToolSelector::OrderTools(std::vector<const PaintToolData*> owned,
                                                           const std::vector<const PaintToolData*>& required) {
    // Everything before k is already placed. With owned A, B, C and required C, D, C: C moves to
    // the front, D is inserted at place 1 though not owned, and the second C is skipped, giving C,
    // D, A, B.
    size_t k = 0;
    for (const PaintToolData* color : required) {
        // A colour asked for twice keeps the place of its first request.
        if (std::find(owned.begin(), owned.begin() + static_cast<long>(k), color) != owned.begin() + static_cast<long>(k))
            continue;
        auto it = std::find(owned.begin() + static_cast<long>(k), owned.end(), color);
        if (it != owned.end()) owned.erase(it);
        owned.insert(owned.begin() + static_cast<long>(k), color);
        ++k;
    }
    return owned;
}

Routine ToolSelector::SetupTools() {
    ClearCurrentButtons();
    if (PaintTool) PaintTool->Clear();
    std::vector<const PaintToolData*> owned;
    if (TovanInventory* inventory = TovanInventory::TieInstance()) owned = inventory->GetUnlockedTools();
    const Level* level = CurrentLevel ? CurrentLevel() : nullptr;
    // Built before the wait: temporaries inside a co_await expression are not safe with every compiler.
    std::vector<const PaintToolData*> tools =
        level ? OrderTools(std::move(owned), level->RequiredColors) : std::move(owned);
    co_await SetTools(std::move(tools));
}

Routine ToolSelector::ClearTools() {
    if (Controls) co_await Controls->SlideOut(false);
    // The buttons are removed only after the slide, so the strip leaves with its colours; at a
    // height of 200 it moves to -200.
    co_await WaitForKill(SelectorStrip::Slide(OwnRect, -OwnRect->rect().height, ToolsDisappearDuration));
    ClearCurrentButtons();
}

void ToolSelector::Reset() {
    ClearCurrentButtons();
    if (Controls) Controls->InstantHide();
}

void ToolSelector::ToggleOnOff(bool on) {
    // Remembered so that buttons SetTools makes later take the same visibility.
    AlphaOn = on;
    for (ToolButton* button : ButtonsForAvailableTools) {
        button->SetAlpha(on ? 1.0f : 0.0f);
        if (button->NameText) button->NameText->color.a = on ? 1.0f : 0.0f;
    }
}

void ToolSelector::ClearCurrentButtons() {
    SelectorStrip::ClearAtOnce(OwnRect, ToolsHolder, ScrollRect);
    ButtonsForAvailableTools.clear();
    AvailableTools.clear();
}

Routine ToolSelector::SetTools(std::vector<const PaintToolData*> tools) {
    AvailableTools = std::move(tools);
    for (const PaintToolData* tool : AvailableTools) {
        ToolButton* button = Instantiate(ButtonTemplate, ToolsHolder->transform());
        if (button->DrawIcon && tool) button->DrawIcon->color = tool->ColorToPaint;
        Ref<ToolSelector> self(this);
        button->Button->onClick.AddListener([self, tool] {
            if (!self) return;
            self->SelectTool(tool);
            self->ToolSelected.Invoke();
        });
        ButtonsForAvailableTools.push_back(button);
    }
    ShowNames();
    ToggleOnOff(AlphaOn);
    co_await NextFrame();
    // Preselection calls SelectTool directly, so ToolSelected is not raised for it.
    if (!AvailableTools.empty() && AvailableTools.front()) SelectTool(AvailableTools.front());
    co_await WaitForKill(SelectorStrip::Slide(OwnRect, ToolsInitialYPosition, ToolsAppearDuration, ToolAppearEase));
}

void ToolSelector::SelectTool(const PaintToolData* tool) {
    // A null tool changes the recorded selection but leaves the paint colour as it was.
    SelectedTool = tool;
    if (PaintTool && tool) PaintTool->SetColor(tool->ColorToPaint);
    SelectorStrip::MarkSelected(AvailableTools, ButtonsForAvailableTools, tool, ScrollRect, OwnRect, ToolsHolder);
}
