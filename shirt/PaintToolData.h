#pragma once
// One dye: the colour it paints and the dye item it belongs to. Levels request colours as lists of these;
// the game inventory lists the owned dyes as these.
#include <vector>

#include "inventory/DyeInventoryItem.h"
#include "platform/Math.h"

class PaintToolData {
public:
    Color ColorToPaint = Color::Black();
    const DyeInventoryItem* InventoryItem = nullptr;

    bool IsValid() const { return InventoryItem != nullptr; }
};

struct PaintToolDataCollection {
    std::vector<const PaintToolData*> Paints;
};
