#pragma once
// A screen-space canvas: the root of a tree of user-interface objects drawn over the scene.
//
// Root canvases draw in increasing sortingOrder (equal orders in creation order); a canvas inside
// another draws with it unless it overrides the sorting. A disabled canvas neither draws nor takes
// pointer presses, and neither do the canvases inside it. The root canvas covers the whole screen; its
// units are pixels divided by scaleFactor (which a CanvasScaler sets).
#include "platform/core/Scene.h"

#include <optional>

#include "platform/core/Rect.h"

class RectTransform;
class Graphic;

// A graphic of a canvas with what the objects above it do to it.
struct CanvasItem {
    Graphic* graphic = nullptr;
    float alpha = 1;             // canvas groups
    bool blocksRaycasts = true;  // canvas groups
    std::optional<Rect> clip;    // RectMask2D rectangles, in pixels
    bool grey = false;           // an enabled GreyOutEffect
};

class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1.0f;

    void Awake() override;

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order this canvas draws at (its own when root or overriding, else its parent's).
    int renderOrder() const;
    // Whether it draws now: enabled, active, and every canvas above it enabled.
    bool IsVisible() const;

    // The graphics that draw on this canvas (nested canvases that sort by themselves excluded), in
    // drawing order (parents first, then children in order).
    std::vector<Graphic*> GraphicsInOrder() const;
    // The same with groups, masks and grey-outs applied (one walk down the tree).
    std::vector<CanvasItem> ItemsInOrder() const;

    // Every visible canvas that sorts by itself, in drawing order (the last on top).
    static std::vector<Canvas*> SortedCanvases(World& world);
};
