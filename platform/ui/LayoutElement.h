#pragma once
// Overrides the sizes that layout groups read from an object (values below 0 leave the object's own
// preference), or takes the object out of its parent's layout altogether.
#include "platform/core/Scene.h"

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};
