#pragma once
// The picture of an item: a sprite name from the game's procedural sprite set, tinted.
#include <string>

#include "platform/core/Math.h"

struct ItemIcon {
    std::string Sprite;
    Color Tint = Color::White();
    bool operator==(const ItemIcon&) const = default;
};
