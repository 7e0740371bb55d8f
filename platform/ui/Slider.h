#pragma once
// A value between minValue and maxValue, shown by a fill rectangle (or a filled image) and a handle,
// set by pressing and dragging along its direction.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(MathUtil::Lerp(minValue, maxValue, t)); }
    // 0 along x, 1 along y; reversed for right-to-left and top-to-bottom.
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reverseValue() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    // Changes the direction and mirrors the visuals to match.
    void SetDirection(Direction d);

    void Awake() override;
    void Update() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    // Places fill and handle for the current value.
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void FromPointer(Vec2 screen);
    float value_ = 0;
};
