/*
 * Ties a number to on-screen anchors both ways: a press or drag becomes a fraction of the track
 * and then a value, and the value places the fill and handle. Changes to the value go through Set,
 * which redraws before it notifies listeners. Update places the visuals again each frame, so edits
 * to the public range or direction fields show without a call.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no fraction, so it reads as 0.
    if (maxValue == minValue) return 0;
    return MathUtil::InverseLerp(minValue, maxValue, value_);
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so a drag within one step notifies nobody.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetDirection(Direction d) {
    direction = d;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int a = axis();
    bool rev = reverseValue();
    if (RectTransform* f = fillRect.Get()) {
        auto* img = f->GetComponent<UiImage>();
        if (img && img->type == UiImage::Type::Filled) {
            img->fillAmount = t;
            img->fillOrigin = rev ? 1 : 0;
            f->anchorMin[a] = 0;
            f->anchorMax[a] = 1;
        } else if (rev) {
            // Fills from the far end: at 0.3 the anchors span 0.7 to 1.
            f->anchorMin[a] = 1 - t;
            f->anchorMax[a] = 1;
        } else {
            f->anchorMin[a] = 0;
            f->anchorMax[a] = t;
        }
    }
    if (RectTransform* h = handleRect.Get()) h->anchorMin[a] = h->anchorMax[a] = rev ? 1 - t : t;
}

void Slider::FromPointer(Vec2 screen) {
    RectTransform* area = handleRect ? handleRect->ParentRectTransform()
                                     : (fillRect ? fillRect->ParentRectTransform() : nullptr);
    if (!area) area = RectTransform::Of(gameObject());
    Rect r = area->ScreenRect();
    int a = axis();
    if (r.size()[a] <= 0) return;
    // A pointer 50 pixels into a 200 pixel track gives 0.25, used as 0.75 when reversed.
    float t = MathUtil::Clamp01((screen[a] - r.min()[a]) / r.size()[a]);
    SetNormalizedValue(reverseValue() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}
