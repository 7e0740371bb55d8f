/*
 * Both tints look up the card's Item as a band colour through the inventory. With no inventory, no
 * band item or no colour data they fall back to the card's general tints.
 */
#include "inventory/screens/BandsItemElement.h"

#include "catalogue/BandColorData.h"
#include "inventory/progress/TovanInventory.h"

namespace {
const BandColorData* ColorOf(const IDisplayableInventoryItem* item) {
    TovanInventory* inventory = TovanInventory::TieInstance();
    const auto* band = dynamic_cast<const BandInventoryItem*>(item);
    return inventory && band ? inventory->GetBandColorDataForBandItem(band) : nullptr;
}
}  // namespace

Color BandsItemElement::GetEnabledTint() const {
    const BandColorData* data = ColorOf(Item);
    return data ? data->BandColor : TintEnabledItemColor;
}

Color BandsItemElement::GetDisabledTint() const {
    const BandColorData* data = ColorOf(Item);
    if (!data) return TintDisabledItemColor;
    // Multiplied channel by channel: a band red of 0.8 under a tint red of 0.5 gives 0.4.
    const Color c = data->BandColor, t = TintDisabledItemColor;
    return Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a);
}
