#pragma once
// The pointer as every gesture reads it: presses and releases count only inside the interface's safe
// area (not under a notch or the banner), optionally only when not over an interface element.
#include "common/SingletonBehaviour.h"
#include "platform/core/Object.h"

class RectTransform;

class SafeAreaInput : public SingletonBehaviour<SafeAreaInput> {
public:
    Ref<RectTransform> SafeArea;  // taken from its own object on creation; none: the screen's safe area
    int FingerId = 0;

    void Awake() override;

    bool MouseDown(bool notOverUI);
    bool MouseUp(bool notOverUI);
    // Pixels, origin bottom-left, y up; z is 0.
    Vec3 MousePosition() const;

private:
    bool Accepts(bool notOverUI) const;
};
