#pragma once
// Alpha and input switches for a whole subtree: its graphics draw with alpha multiplied by every group
// above them, and a group that does not block raycasts (or, for interactable, is not interactable) makes
// its subtree transparent to presses (or disables its controls). A group with ignoreParentGroups stops
// the groups above it from applying.
#include "platform/core/Scene.h"

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined effect of the enabled groups on an object and its ancestors.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect For(const GameObject* obj);
};
