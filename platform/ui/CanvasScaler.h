#pragma once
// Scales its canvas to the screen: with ScaleWithScreenSize the canvas's units are those of
// referenceResolution, matched to the screen's width (matchWidthOrHeight 0), its height (1) or a
// blend between them (on a logarithmic scale).
#include "platform/core/Scene.h"

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // The factor for a screen size.
    float ScaleFor(Vec2 screen) const;
    // Sets the canvas's scale factor for the current screen.
    void Apply();
};
