#pragma once
// Lays a row out from the right while the current language reads right to left, so a strip of steps
// runs in reading order; a grid given instead starts at its upper right corner then. A text of the row
// given to it keeps to the reading start (on the midline).
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

class GridLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class UiText;

class RightToLeftRow : public Behaviour {
public:
    Ref<HorizontalOrVerticalLayoutGroup> Row;  // default: the one on its own object
    Ref<GridLayoutGroup> Grid;
    Ref<UiText> StartAlignedText;

    void Awake() override;
    void Update() override;
};
