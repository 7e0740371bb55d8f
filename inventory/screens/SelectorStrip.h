#pragma once
// What the selector strips share: the look (a tray along the bottom of the screen with a horizontal
// scroll view of round buttons), clearing at once, sliding in and out, and scrolling the selected
// button into view. A strip runs in reading order: from the right while the language reads right to left.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ease.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

class HorizontalLayoutGroup;
class InventorySelectorButton;
class RectTransform;
class ScrollRect;
class SelectorButton;
class ToolButton;
class Transform;

// Keeps a strip's row of buttons starting at the reading start: at the left, or at the right while the
// current language reads right to left. The row is anchored and pivoted on that side, so it grows away
// from it and a short row hugs it; a change of language mirrors the row and keeps the same buttons in view.
class StripReadingDirection : public Behaviour {
public:
    Ref<HorizontalLayoutGroup> Row;  // on the scroll view's content
    Ref<ScrollRect> Scroll;

    bool RightToLeft() const { return rightToLeft_.value_or(false); }
    // Lays the row out for a direction at once; the first time, scrolled to its start.
    void Apply(bool rightToLeft);
    void Update() override;

private:
    std::optional<bool> rightToLeft_;
};

namespace SelectorStrip {
struct Parts {
    RectTransform* Strip = nullptr;   // the tray, anchored to the bottom edge, shown at its position
    ScrollRect* ScrollView = nullptr;
    RectTransform* Holder = nullptr;  // the row of buttons (grows with them)
};
// A tray `height` tall across the bottom of `parent` (a canvas), `bottom` above the edge; its row
// follows the current language's reading direction (StripReadingDirection on the holder).
Parts Build(Transform* parent, const std::string& name, float height = 230, float bottom = 36);
// The default buttons: an item card with the item's icon, a round colour swatch; both with a frame.
InventorySelectorButton* MakeItemButton(Transform* parent);
ToolButton* MakeToolButton(Transform* parent);

// Moves the strip just below its anchor (hidden), destroys the holder's children and scrolls to the
// row's start (the left end, or the right end in a right-to-left language).
void ClearAtOnce(RectTransform* strip, RectTransform* holder, ScrollRect* scroll);
// Slides the strip to anchored height `y` (default easing when none is given).
Tween Slide(RectTransform* strip, float y, float duration, std::optional<Ease> ease = std::nullopt);
// Scrolls so that `button` is in view (over 0.4 s), when the row is wider than the strip.
void ScrollTo(ScrollRect* scroll, RectTransform* strip, RectTransform* holder, RectTransform* button);
// The frame of each button whose entry is `chosen` shown, the others hidden; the first such button
// scrolled into view.
void MarkSelected(const std::vector<SelectorButton*>& buttons, const std::vector<bool>& selected,
                  ScrollRect* scroll, RectTransform* strip, RectTransform* holder);
template <class Entry, class Button>
void MarkSelected(const std::vector<Entry>& entries, const std::vector<Button*>& buttons, const Entry& chosen,
                  ScrollRect* scroll, RectTransform* strip, RectTransform* holder) {
    std::vector<bool> selected;
    for (const Entry& e : entries) selected.push_back(e == chosen);
    MarkSelected(std::vector<SelectorButton*>(buttons.begin(), buttons.end()), selected, scroll, strip, holder);
}
}  // namespace SelectorStrip
