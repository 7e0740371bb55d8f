#pragma once
// A scroll view: drags move its content inside the viewport, with inertia after release and an elastic
// (or clamped) edge. Normalised positions run from 0 (left, bottom) to 1 (right, top).
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/core/Rect.h"

class RectTransform;

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: its own rectangle
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60.0f;  // units per notch of the mouse wheel over the view
    Vec2 velocity{0};
    Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    void StopMovement() { velocity = Vec2(0); }

    // Bounds of view and content in the viewport's own units.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    RectTransform* View() const;
    float NormalizedPosition(int axis) const;
    void SetNormalized(float value, int axis);
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    Vec2 PointerLocal(Vec2 screen) const;

    bool dragging_ = false;
    Vec2 pointerStart_{0}, contentStart_{0}, previous_{0};
    bool hasPrevious_ = false;
};
