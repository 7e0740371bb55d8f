#pragma once
// One rubber-band colour and the band item it belongs to.
#include <vector>

#include "catalogue/BandInventoryItem.h"
#include "platform/core/Math.h"

struct BandColorData {
    Color BandColor = Color::White();
    const BandInventoryItem* InventoryItem = nullptr;
};

struct BandColorDataCollection {
    std::vector<const BandColorData*> Bands;
};
