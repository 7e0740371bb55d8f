#pragma once
// One dye: the colour it paints and the dye item it belongs to. Levels request colours as lists of these;
// the game inventory lists the owned dyes as these; the tool selector hands ColorToPaint to the paint tool.
#include "catalogue/DyeInventoryItem.h"
#include "platform/core/Math.h"
#include "catalogue/PaintToolDataCollection.h"

class PaintToolData {
public:
    Color ColorToPaint = Color::Black();
    const DyeInventoryItem* InventoryItem = nullptr;

    bool IsValid() const { return InventoryItem != nullptr; }
};
