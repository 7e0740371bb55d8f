#pragma once
// The rectangle of a user-interface object, placed relative to its parent's rectangle.
//
// Anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; the object's own rectangle is
// the anchor rectangle grown by sizeDelta, and anchoredPosition moves its pivot from the anchors'
// reference point. offsetMin and offsetMax are the same placement seen as the distances of the lower-
// left and upper-right corners from the lower-left and upper-right anchors.
//
// Screen space: the root canvas covers the screen in pixels (origin bottom-left); each rectangle's
// screen position follows its parents' rectangles and the objects' localScale (x and y). Rotation is
// not used by the user interface.
#include "platform/core/Scene.h"
#include "platform/core/Rect.h"

#include <optional>

class Canvas;

class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    // An extra scale around the pivot for press feedback, kept apart from the transform's localScale
    // so that it never fights tweens of the scale.
    float pressScale = 1.0f;

    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }
    // Move one corner, keeping the other where it is.
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // Fills the parent: anchors at the corners, zero offsets.
    void Stretch();
    // Anchors and pivot at one point of the parent (0..1 each), size and position given.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, std::optional<Vec2> pivotAt = std::nullopt);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, with an inset from it and a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in its own units, relative to the pivot: (-pivot * size, size).
    Rect rect() const;
    // The parent rectangle this one is placed in (screen-sized for a root canvas), in the parent's
    // units relative to the parent's pivot.
    Rect ParentRect() const;
    // The pivot's offset from the parent's pivot, in the parent's units.
    Vec2 LocalPivotPosition() const;

    // Screen placement: the pivot in pixels, the scale from own units to pixels, and the rectangle.
    Vec2 ScreenPivot() const;
    Vec2 ScreenScale() const;
    Rect ScreenRect() const;
    // A screen point in own units relative to the pivot (the inverse of the placement).
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

    // The nearest RectTransform above (none at the top).
    RectTransform* ParentRectTransform() const;
    // The canvas this rectangle draws on (the nearest one above, itself included), and the root one.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;

    // The RectTransform of an object (added if missing).
    static RectTransform* Of(GameObject* obj);
    // The canvas on its own object tells it here (placements ask for it all the time).
    void SetOwnCanvas(Canvas* c);

private:
    const Canvas* RootCanvasHere() const;
    mutable Ref<Canvas> ownCanvas_;
    mutable bool canvasChecked_ = false;
    mutable const Transform* parentSeen_ = nullptr;
    mutable Ref<RectTransform> parentRect_;

    struct Placement {
        Vec2 pivot;  // screen pixels
        Vec2 scale;  // own units to pixels
    };
    Placement ComputePlacement() const;
};
