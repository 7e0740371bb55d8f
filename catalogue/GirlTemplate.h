#pragma once
// A customer template and how to build it.
#include <string>

#include "platform/core/Scene.h"

class GirlController;

struct GirlTemplate {
    std::string Id;
    Template<GirlController> Build;
};
