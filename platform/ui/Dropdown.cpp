/*
 * Keeps a chosen index into a list of options, mirrors it in a caption, and builds a pop-up list
 * of buttons on demand. Show() creates the list under the root canvas, PlaceList() sizes and
 * positions it, and ScrollToValue() brings the chosen row into view. While the list is open,
 * LateUpdate() places it again each frame. Hide() destroys it, and an empty list_ is what marks
 * the dropdown as closed.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

void Dropdown::Awake() {
    Selectable::Awake();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

// The list is a child of the root canvas, not of this object, so it would outlive the dropdown,
// and its buttons' listeners hold this pointer.
void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::SetValue(int v) {
    int before = value_;
    SetValueWithoutNotify(v);
    // Compares after clamping, so with three options and 2 chosen, SetValue(7) stays at 2 and
    // notifies nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    // With five options, 9 becomes 4 and -1 becomes 0. The empty case is handled apart because
    // std::clamp needs its upper bound, here -1, not to lie below the lower one.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // options is public and can shrink without value_ following, so the index is checked again;
    // out of range shows an empty caption.
    const OptionData* o =
        (value_ >= 0 && value_ < static_cast<int>(options.size())) ? &options[value_] : nullptr;
    if (TextGraphic* t = captionText.Get()) t->text = o ? o->text : "";
    if (UiImage* i = captionImage.Get()) {
        i->sprite = o ? o->image : nullptr;
        i->SetEnabled(o && o->image);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    // The value does not change, but if the list was empty, option 0 now exists and its text has
    // to appear.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Resets the value without invoking onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::LateUpdate() {
    if (list_) PlaceList();
}

void Dropdown::PlaceList() {
    RectTransform* self = RectTransform::Of(gameObject());
    Canvas* root = self->rootCanvas();
    RectTransform* panel = panel_.Get();
    RectTransform* content = content_.Get();
    if (!root || !panel || !content) return;
    RectTransform* rootRect = root->rectTransform();
    // Just below the dropdown, in root-canvas units; above it when there is no room below.
    Rect screen = self->ScreenRect();
    // Converts pixels to root-canvas units; the lower bound avoids a division by zero. A dropdown
    // 120 pixels high at scale 1.5 gives rows of 80 units.
    float scale = std::max(1e-4f, std::abs(rootRect->ScreenScale().y));
    rowHeight_ = itemHeight > 0 ? itemHeight : screen.height / scale;
    int rows = static_cast<int>(options.size());
    const float contentH = rows * rowHeight_ + 2 * kListPadding;
    // A list taller than the room shows what fits and scrolls the rest.
    const float screenH = rootRect->rect().height;
    // The clearance is limited to half the screen's height, so some room for the list is left.
    const float floor = std::clamp(listBottomClearance, 0.0f, screenH * 0.5f);
    const float room = screenH - floor;
    // At least one row with its padding is shown. On a 1920-unit screen with no clearance, 10 rows
    // of 80 need 816 and fit whole; 30 rows need 2416 and are cut to 1872.
    const float panelH = std::min(contentH, std::max(rowHeight_ + 2 * kListPadding, room - 2 * kScreenMargin));
    const float margin = panelH < contentH ? kScreenMargin : 0;
    // Subtracting the rectangle's minimum measures from the canvas's lower-left corner, where the
    // panel is anchored.
    Vec2 lowerLeft = rootRect->ScreenToLocal(screen.min()) - rootRect->rect().min();
    Vec2 upperLeft = rootRect->ScreenToLocal({screen.xMin(), screen.yMax()}) - rootRect->rect().min();
    float top = lowerLeft.y - 6;
    // y grows upwards. For the 816-unit list, a lower edge at 600 gives a top of 594 and a bottom
    // below 0, so the list goes above: an upper edge at 680 puts its top at 1502.
    if (top - panelH < floor) top = upperLeft.y + 6 + panelH;
    // A long list stays in the room as far as it fits, its top edge first.
    top = std::min(top, screenH - margin);
    // Raises a list that would reach into the clearance, but not past the screen's top. The
    // 1872-unit panel ends with its top at 1896 and its bottom at 24.
    top = std::max(top, std::min(floor + panelH + margin, screenH));
    panel->Place({0, 0}, {lowerLeft.x, top}, {screen.width / scale, panelH}, Vec2(0, 1));
    // The rows hang from the content's top; the scroll view moves the content, so its position stays.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, contentH};
    int i = 0;
    for (Transform* t : content->transform()->children()) {
        RectTransform* item = RectTransform::Of(t->gameObject());
        // Row 0 starts at -8 and, with rows of 80, row 2 at -168. The two lines below stretch the
        // row across the content, less the padding on both sides.
        item->Place({0, 1}, {kListPadding, -kListPadding - i++ * rowHeight_}, {0, rowHeight_}, Vec2(0, 1));
        item->anchorMax = {1, 1};
        item->sizeDelta.x = -2 * kListPadding;
    }
}

void Dropdown::ScrollToValue() {
    RectTransform* panel = panel_.Get();
    RectTransform* content = content_.Get();
    if (!panel || !content) return;
    // Needs the sizes and rowHeight_ that PlaceList() has just set. With 2416 units of content in
    // a panel of 1872, 544 are hidden: row 12 has its middle at 1008 and scrolls by 72, while row
    // 20 would need 712 and stops at 544.
    const float hidden = content->sizeDelta.y - panel->rect().height;
    if (hidden <= 0) return;
    // The chosen row in the middle of the view, as far as the ends allow.
    const float rowMiddle = kListPadding + (value_ + 0.5f) * rowHeight_;
    content->anchoredPosition.y = std::clamp(rowMiddle - panel->rect().height * 0.5f, 0.0f, hidden);
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) gameObject()->world().Destroy(l);
    list_ = nullptr;
    panel_ = nullptr;
    content_ = nullptr;
    scroll_ = nullptr;
}

void Dropdown::Show() {
    // Closes a list that is already open, so a second call cannot leave two behind.
    Hide();
    RectTransform* self = RectTransform::Of(gameObject());
    Canvas* root = self->rootCanvas();
    if (!root || options.empty()) return;
    World& w = gameObject()->world();

    // The list draws over everything on its own canvas.
    GameObject* list = w.CreateObject("Dropdown List", root->transform());
    list_ = list;
    RectTransform::Of(list)->Stretch();
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = root->sortingOrder + 30000;
    // A see-through blocker over everything else: a press outside the list closes it.
    auto* blockerImage = list->AddComponent<UiImage>();
    blockerImage->color = Color(0, 0, 0, 0.12f);
    auto* blocker = list->AddComponent<Button>();
    blocker->transition = Selectable::Transition::None;
    blocker->onClick.AddListener([this] { Hide(); });

    GameObject* panel = w.CreateObject("Panel", list->transform());
    panel_ = RectTransform::Of(panel);
    auto* bg = panel->AddComponent<UiImage>();
    bg->sprite = listSprite;
    bg->type = UiImage::Type::Sliced;
    bg->color = listColor;
    panel->AddComponent<RectMask2D>();
    GameObject* content = w.CreateObject("Content", panel->transform());
    content_ = RectTransform::Of(content);
    auto* scroll = panel->AddComponent<ScrollRect>();
    scroll->content = content_.Get();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll_ = scroll;
    const int rows = static_cast<int>(options.size());

    TextGraphic* caption = captionText.Get();
    for (int i = 0; i < rows; ++i) {
        GameObject* item = w.CreateObject("Item " + std::to_string(i), content->transform());
        RectTransform::Of(item);
        auto* img = item->AddComponent<UiImage>();
        img->sprite = listSprite;
        img->type = UiImage::Type::Sliced;
        img->color = i == value_ ? selectedItemColor : itemColor;
        auto* b = item->AddComponent<Button>();
        // i is captured by value, so each row keeps its own index. SetValue() runs first, so
        // onValueChanged listeners are called while the list is still open.
        b->onClick.AddListener([this, i] {
            SetValue(i);
            Hide();
        });
        GameObject* label = w.CreateObject("Item Label", item->transform());
        auto* lr = RectTransform::Of(label);
        lr->Stretch();
        lr->SetOffsetMin({24, 0});
        lr->SetOffsetMax({-16, 0});
        auto* t = label->AddComponent<UiText>();
        t->text = options[i].text;
        t->alignment = TextAnchor::MiddleLeft;
        t->wrap = false;
        // The label lets presses through to the row's button behind it.
        t->raycastTarget = false;
        t->color = itemTextColor;
        if (caption) t->font = caption->font;
        t->fontSize = itemFontSize > 0 ? itemFontSize : (caption ? caption->fontSize : 32);
    }
    // Placed at once and not left to LateUpdate(), because scrolling to the chosen row needs the
    // final sizes.
    PlaceList();
    ScrollToValue();
}
