#pragma once
// Lays a row out from the right while the current language reads right to left, so a strip of steps
// runs in reading order; a grid given instead starts at its upper right corner then.
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class GridLayoutGroup;
class HorizontalOrVerticalLayoutGroup;

class RightToLeftRow : public Behaviour {
public:
    Ref<HorizontalOrVerticalLayoutGroup> Row;  // default: the one on its own object
    Ref<GridLayoutGroup> Grid;

    void Awake() override;
    void Update() override;
};
