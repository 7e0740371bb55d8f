#pragma once
// Sizes its own rectangle to its content (the minimum or preferred size of its layout group or
// graphics) along each axis it fits.
#include "platform/core/Scene.h"

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis);
};
