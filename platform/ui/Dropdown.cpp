#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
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

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::SetValue(int v) {
    int before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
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
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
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

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) gameObject()->world().Destroy(l);
    list_ = nullptr;
}

void Dropdown::Show() {
    Hide();
    RectTransform* self = RectTransform::Of(gameObject());
    Canvas* root = self->rootCanvas();
    if (!root || options.empty()) return;
    World& w = gameObject()->world();
    RectTransform* rootRect = root->rectTransform();

    GameObject* list = w.CreateObject("Dropdown List", root->transform());
    list_ = list;
    RectTransform::Of(list)->Stretch();
    // A see-through blocker over everything else: a press outside the list closes it.
    auto* blockerImage = list->AddComponent<UiImage>();
    blockerImage->color = Color(0, 0, 0, 0.12f);
    auto* blocker = list->AddComponent<Button>();
    blocker->transition = Selectable::Transition::None;
    blocker->onClick.AddListener([this] { Hide(); });

    // The panel, just below the dropdown in root-canvas units (above it when there is no room below).
    Rect screen = self->ScreenRect();
    float scale = std::max(1e-4f, std::abs(rootRect->ScreenScale().y));
    float width = screen.width / scale;
    float rowH = itemHeight > 0 ? itemHeight : screen.height / scale;
    int rows = std::min<int>(static_cast<int>(options.size()), std::max(1, maxVisibleItems));
    float pad = 8;
    float panelH = rows * rowH + 2 * pad;
    Vec2 lowerLeft = rootRect->ScreenToLocal(screen.min()) - rootRect->rect().min();
    Vec2 upperLeft = rootRect->ScreenToLocal({screen.xMin(), screen.yMax()}) - rootRect->rect().min();
    float top = lowerLeft.y - 6;
    if (top - panelH < 0) top = upperLeft.y + 6 + panelH;

    GameObject* panel = w.CreateObject("Panel", list->transform());
    auto* pr = RectTransform::Of(panel);
    pr->Place({0, 0}, {lowerLeft.x, top}, {width, panelH}, Vec2(0, 1));
    auto* bg = panel->AddComponent<UiImage>();
    bg->sprite = listSprite;
    bg->type = UiImage::Type::Sliced;
    bg->color = listColor;

    TextGraphic* caption = captionText.Get();
    for (int i = 0; i < rows; ++i) {
        GameObject* item = w.CreateObject("Item " + std::to_string(i), panel->transform());
        RectTransform::Of(item)->Place({0, 1}, {pad, -pad - i * rowH}, {width - 2 * pad, rowH}, Vec2(0, 1));
        auto* img = item->AddComponent<UiImage>();
        img->sprite = listSprite;
        img->type = UiImage::Type::Sliced;
        img->color = i == value_ ? selectedItemColor : itemColor;
        auto* b = item->AddComponent<Button>();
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
        t->raycastTarget = false;
        t->color = itemTextColor;
        if (caption) t->font = caption->font;
        t->fontSize = itemFontSize > 0 ? itemFontSize : (caption ? caption->fontSize : 32);
    }
}
