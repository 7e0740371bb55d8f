#include "inventory/screens/SelectorStrip.h"

#include <algorithm>
#include <cmath>

#include "inventory/screens/InventorySelectorButton.h"
#include "inventory/screens/ToolButton.h"
#include "localization/LocalizationService.h"
#include "localization/localizers/TextLocalizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "ui/UiTheme.h"

namespace {
constexpr float kButton = 170;
constexpr float kSpacing = 22;  // between two buttons of the row

// A ring as wide as the sprite, `thickness` texels thick.
std::shared_ptr<Sprite> Ring(int size, float thickness) {
    float r = size * 0.5f - thickness * 0.5f - 1;
    return UiSprites::FromDistance("selector-ring-" + std::to_string(static_cast<int>(thickness)), size,
                                   [size, r, thickness](float x, float y) {
                                       float c = size * 0.5f;
                                       return std::abs(std::hypot(x - c, y - c) - r) - thickness * 0.5f;
                                   });
}

UiImage* Image(Transform* parent, const std::string& name, Vec2 size, std::shared_ptr<Sprite> sprite, Color color) {
    RectTransform* r = UiTheme::MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    auto* image = r->gameObject()->AddComponent<UiImage>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

template <class T>
T* MakeButton(Transform* parent, const char* name, bool card) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform::Of(o)->sizeDelta = {kButton, kButton};
    // The whole cell takes the tap, up to the middle of the gap to the next one: a thumb that lands on
    // the edge of a swatch, or between two, still picks one.
    Image(o->transform(), "Hit", {kButton + kSpacing, kButton + kSpacing}, nullptr, Color(1, 1, 1, 0));
    UiImage* face;
    UiImage* icon;
    if (card) {
        // A dark card, so that white garments and tinted patterns both show on it.
        face = Image(o->transform(), "Card", {kButton - 20, kButton - 20}, UiSprites::RoundedRect(36),
                     UiTheme::Palette::Ink);
        face->type = UiImage::Type::Sliced;
        icon = Image(face->transform(), "Icon", {kButton - 56, kButton - 56}, nullptr, Color::White());
        icon->preserveAspect = true;
        icon->raycastTarget = false;
    } else {
        face = icon = Image(o->transform(), "Swatch", {kButton - 36, kButton - 36}, UiSprites::Circle(128),
                            Color::White());
    }
    UiImage* frame = Image(o->transform(), "Frame", {kButton, kButton}, Ring(160, 12), UiTheme::Palette::Sun);
    frame->raycastTarget = false;
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = face;
    auto* b = o->AddComponent<T>();
    b->Button = button;
    b->DrawIcon = icon;
    b->ButtonFrame = frame;
    return b;
}
}  // namespace

void StripReadingDirection::Apply(bool rightToLeft) {
    if (!Row || rightToLeft_ == rightToLeft) return;
    RectTransform* row = Row->rectTransform();
    const bool first = !rightToLeft_;
    float shown = 0;
    if (Scroll && !first) {
        Tweens::Kill(Scroll.Get(), true);  // a scroll to a button under way ends where it was going
        Scroll->StopMovement();
        shown = Scroll->horizontalNormalizedPosition();
    }
    Row->reverseArrangement = rightToLeft;
    Row->childAlignment = rightToLeft ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    const float side = rightToLeft ? 1.0f : 0.0f;
    row->anchorMin.x = row->anchorMax.x = row->pivot.x = side;
    if (first)
        row->anchoredPosition.x = 0;  // the start edge on the viewport's
    else if (Scroll)
        Scroll->SetHorizontalNormalizedPosition(1 - shown);
    rightToLeft_ = rightToLeft;
}

void StripReadingDirection::Update() {
    Apply(Quillwerk::Localization::LocalizationService::CurrentLocale().IsRTL());
}

namespace SelectorStrip {
Parts Build(Transform* parent, const std::string& name, float height, float bottom) {
    using namespace UiTheme;
    Parts p;
    p.Strip = MakeRect(parent, name, {0.5f, 0}, {0, bottom}, {0, height});
    p.Strip->anchorMin = {0, 0};
    p.Strip->anchorMax = {1, 0};
    p.Strip->sizeDelta = {-48, height};
    MakePanel(p.Strip->transform(), "Tray", Color(1, 1, 1, 0.86f), 56);
    RectTransform* viewport = MakeRect(p.Strip->transform(), "Viewport", {0.5f, 0.5f}, {0, 0}, {0, 0});
    viewport->Stretch();
    viewport->SetOffsetMin({18, 0});
    viewport->SetOffsetMax({-18, 0});
    viewport->gameObject()->AddComponent<RectMask2D>();
    p.Holder = MakeRect(viewport->transform(), "Items", {0, 0.5f}, {0, 0}, {0, height});  // side: StripReadingDirection
    auto* row = p.Holder->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = kSpacing;
    row->padding = {18, 18, 0, 0};
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    p.Holder->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    p.ScrollView = p.Strip->gameObject()->AddComponent<ScrollRect>();
    p.ScrollView->viewport = viewport;
    p.ScrollView->content = p.Holder;
    p.ScrollView->vertical = false;
    p.ScrollView->movementType = ScrollRect::MovementType::Clamped;
    auto* direction = p.Holder->gameObject()->AddComponent<StripReadingDirection>();
    direction->Row = row;
    direction->Scroll = p.ScrollView;
    direction->Update();
    return p;
}

InventorySelectorButton* MakeItemButton(Transform* parent) {
    return MakeButton<InventorySelectorButton>(parent, "ItemButton", true);
}

ToolButton* MakeToolButton(Transform* parent) {
    ToolButton* b = MakeButton<ToolButton>(parent, "ToolButton", false);
    // The dye's name under its swatch, as wide as the cell (a gap to the next name), on up to two
    // lines; hidden until asked.
    RectTransform* nameRect = UiTheme::MakeRect(b->transform(), "Name", {0.5f, 0}, {0, -5}, {kButton, 64});
    nameRect->pivot = {0.5f, 0};
    UiText* name = UiTheme::MakeLabel(nameRect->transform(), "", 28, UiTheme::Palette::Ink, TextAnchor::MiddleCenter, true);
    name->autoSize = true;
    name->fontSizeMin = 18;
    name->lineSpacing = 0.85f;
    name->raycastTarget = false;
    name->gameObject()->AddComponent<Quillwerk::Localization::Localizers::TextLocalizer>();
    b->NameText = name;
    name->gameObject()->SetActive(false);
    return b;
}

void ClearAtOnce(RectTransform* strip, RectTransform* holder, ScrollRect* scroll) {
    if (strip) strip->anchoredPosition.y = -strip->rect().height;
    if (holder) {
        std::vector<Transform*> children = holder->transform()->children();
        for (Transform* child : children) {
            // Out of the layout at once; gone at the end of the frame.
            child->gameObject()->SetActive(false);
            Destroy(child->gameObject());
        }
    }
    if (scroll) {
        // The row is pivoted on its start side, so this holds however the row's width changes next.
        const auto* direction =
            scroll->content ? scroll->content->gameObject()->GetComponent<StripReadingDirection>() : nullptr;
        scroll->SetHorizontalNormalizedPosition(direction && direction->RightToLeft() ? 1.0f : 0.0f);
    }
}

Tween Slide(RectTransform* strip, float y, float duration, std::optional<Ease> ease) {
    Tweens::Kill(strip);
    Tween t = DOAnchorPosY(strip, y, duration);
    if (ease) t.SetEase(*ease);
    return t;
}

void ScrollTo(ScrollRect* scroll, RectTransform* strip, RectTransform* holder, RectTransform* button) {
    if (!scroll || !strip || !holder || !button) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(holder);
    // What the player sees of the row is the viewport, a little narrower than the tray.
    const RectTransform* view = scroll->viewport ? scroll->viewport.Get() : strip;
    float w = view->rect().width, W = holder->rect().width;
    if (W - w <= 0) return;
    // The button's position from the row's left edge.
    float x = button->LocalPivotPosition().x - holder->rect().x;
    float to = std::clamp((x - w / 2) / (W - w), 0.0f, 1.0f);
    DOHorizontalNormalizedPos(scroll, to, 0.4f);
}

void MarkSelected(const std::vector<SelectorButton*>& buttons, const std::vector<bool>& selected,
                  ScrollRect* scroll, RectTransform* strip, RectTransform* holder) {
    RectTransform* first = nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        bool on = i < selected.size() && selected[i];
        if (!buttons[i]) continue;
        buttons[i]->SetSelected(on);
        if (on && !first) first = RectTransform::Of(buttons[i]->gameObject());
    }
    ScrollTo(scroll, strip, holder, first);
}
}  // namespace SelectorStrip
