#pragma once
// An image: a sprite (or a plain colour when it has none) drawn over its rectangle, stretched, sliced
// by the sprite's border, or partly filled (bars and radial timers). A filled bar with a sliced sprite
// (one with a border) draws its filled part as a shorter bar with the same rounded ends.
#include "platform/ui/Graphic.h"

#include <memory>

struct Sprite;

class UiImage : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right,
    // 2 top, 3 left.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Populate(UiMesh& mesh) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // Sizes the rectangle to the sprite's texels (at 100 texels per unit).
    void SetNativeSize();

    // The part of the rectangle (in pixels) that a simple or preserved-aspect image covers.
    Rect DrawRect() const;

private:
    // Nine slices of the sprite over `r` (pixels); borders shrink when r is too small for them.
    void AddSliced(UiMesh& mesh, Rect r, Color c) const;
};
