#pragma once
// Children in a column, top to bottom.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    bool IsVertical() const override { return true; }
};
