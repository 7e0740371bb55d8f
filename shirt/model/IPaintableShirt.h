#pragma once
// What the paint tool needs of the shirt being dyed: the distinct dye colours painted on it, in order of
// first use (the paint tool appends and clears them).
#include "platform/core/Math.h"

#include <vector>

class IPaintableShirt {
public:
    virtual ~IPaintableShirt() = default;
    virtual std::vector<Color>& GetUsedColors() = 0;
};
