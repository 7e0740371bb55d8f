#pragma once
// A button of the dye colour selector; its icon is tinted with the colour. With the dye names shown, the
// swatch and its frame move up and the dye's name reads under them, in the current language.
#include <string>

#include "inventory/screens/SelectorButton.h"
#include "platform/core/Math.h"

class Graphic;
class UiText;

class ToolButton : public SelectorButton {
public:
    UiText* NameText = nullptr;  // may be none

    // Shows the name of the dye of phrase key `phrase` under the swatch, or hides it.
    void ShowName(const std::string& phrase, bool shown);
    bool IsNameShown() const;
    // The swatch's and the frame's share of their size, and how far they rise, while the name shows.
    static constexpr float NamedSwatchScale = 0.72f;
    static constexpr float NamedSwatchRise = 30;

private:
    // The swatch's and the frame's sizes as built, taken the first time the name is shown or hidden.
    struct Authored {
        Vec2 size{0};
        bool known = false;
    } icon_, frame_;
    static void Fit(Graphic* part, Authored& authored, bool named);
};
