/*
 * Draws a vertical rail whose knob follows a depth polled every frame. Create builds the rail,
 * water and marker and works out the travel, leaving the gauge transparent. The caller then
 * assigns Depth, and LateUpdate shows, moves and tints the parts from its answer.
 */
#include "ui/DepthGauge.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "ui/UiTheme.h"

namespace {
constexpr Color kWater = Color::FromHex(0x4D9DE0);
}

void DepthGauge::LateUpdate() {
    const std::optional<float> depth = Depth ? Depth() : std::nullopt;
    // Hiding goes through alpha alone, so the object stays active and LateUpdate can bring the
    // gauge back once Depth answers.
    if (Group) Group->alpha = depth ? 1.0f : 0.0f;
    if (!depth) return;
    const float d = std::clamp(*depth, 0.0f, 1.0f);
    if (Marker) Marker->anchoredPosition = {0, -Travel * d};
    // The water turns 35 percent towards white only at full depth; 0.99 still leaves it plain, and
    // values above 1 were clamped to 1.
    if (Water) Water->color = d >= 1.0f ? Color::Lerp(kWater, Color::White(), 0.35f) : kWater;
}

DepthGauge* DepthGauge::Create(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    using namespace UiTheme;
    RectTransform* root = MakeRect(parent, name, anchor, position, size);
    auto* gauge = root->gameObject()->AddComponent<DepthGauge>();
    gauge->Group = root->gameObject()->AddComponent<CanvasGroup>();
    // The gauge is only a display, so touches pass through to whatever takes the swipe.
    gauge->Group->blocksRaycasts = false;
    gauge->Group->interactable = false;
    gauge->Group->alpha = 0;
    const int radius = static_cast<int>(size.x * 0.5f);
    MakePanel(root->transform(), "Rail", Palette::Paper, radius)->raycastTarget = false;
    // The water fills the foot of the rail, a marker's height deep.
    const float inset = size.x * 0.18f, knob = size.x - 2 * inset;
    RectTransform* water = MakeRect(root->transform(), "Water", {0.5f, 0}, {0, inset}, {knob, knob * 1.6f});
    gauge->Water = water->gameObject()->AddComponent<UiImage>();
    gauge->Water->sprite = UiSprites::RoundedRect(static_cast<int>(knob * 0.5f));
    gauge->Water->type = UiImage::Type::Sliced;
    gauge->Water->color = kWater;
    gauge->Water->raycastTarget = false;
    // The marker: a round knob that starts at the top and sinks into the water.
    RectTransform* marker = MakeRect(root->transform(), "Marker", {0.5f, 1}, {0, 0}, {knob, knob});
    RectTransform* face = MakeRect(marker->transform(), "Face", {0.5f, 1}, {0, -inset}, {knob, knob});
    auto* image = face->gameObject()->AddComponent<UiImage>();
    image->sprite = UiSprites::Circle(64);
    image->color = Palette::Coral;
    image->raycastTarget = false;
    gauge->Marker = marker;
    // The marker's range is the rail less both insets and the knob: a size of 40 by 300 gives an
    // inset of 7.2, a knob of 25.6 and a travel of 260, so depth 0.5 puts the marker at -130.
    gauge->Travel = size.y - 2 * inset - knob;
    return gauge;
}
