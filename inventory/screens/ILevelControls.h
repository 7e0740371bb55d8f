#pragma once
// The level's confirm and reset controls as the selectors drive them (the level controls implement it).
#include "platform/core/Routine.h"

class ILevelControls {
public:
    virtual ~ILevelControls() = default;
    virtual void InstantHide() = 0;
    virtual Routine SlideIn(bool showReset) = 0;
    virtual Routine SlideOut(bool keepConfirm) = 0;
};
