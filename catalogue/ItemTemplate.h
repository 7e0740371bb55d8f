#pragma once
// A workshop object template that stands for one item (a bottle tool, a basin): the item it stands for
// and how to build it. Built objects are owned by the scene.
#include <string>

#include "platform/core/Scene.h"

template <class TController, class TItem>
struct ItemTemplate {
    std::string Id;
    const TItem* Item = nullptr;
    Template<TController> Build;
};
