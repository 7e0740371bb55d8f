/*
 * Connects three collection panels to the selection kept in TovanInventory: one hook hands back a
 * callback that stores the tapped item, the other reads the id of the item currently selected. Two
 * helpers take the member function to use, so the panels differ only in their item type and the
 * getter and setter they name.
 */
#include "inventory/screens/ToolCollectionPanels.h"

#include "inventory/progress/TovanInventory.h"

namespace {
// Gives an empty id when there is no inventory instance.
std::string Selected(std::string (TovanInventory::*get)() const) {
    TovanInventory* inventory = TovanInventory::TieInstance();
    return inventory ? (inventory->*get)() : std::string();
}

template <class T>
std::function<void(const T*)> Selecting(void (TovanInventory::*set)(const IInventoryItem*)) {
    // The instance is looked up at each call, not when the callback is made; a tap without an
    // inventory does nothing.
    return [set](const T* item) {
        if (TovanInventory* inventory = TovanInventory::TieInstance()) (inventory->*set)(item);
    };
}
}  // namespace

std::function<void(const AquariumInventoryItem*)> AquariumItemCollectionPanel::OnItemSelectedCustomAction() {
    return Selecting<AquariumInventoryItem>(&TovanInventory::SetSelectedAquarium);
}
std::string AquariumItemCollectionPanel::GetInitiallySelectedItemId() const {
    return Selected(&TovanInventory::GetSelectedAquariumId);
}

std::function<void(const BandInventoryItem*)> BandsItemCollectionPanel::OnItemSelectedCustomAction() {
    return Selecting<BandInventoryItem>(&TovanInventory::SetSelectedBands);
}
std::string BandsItemCollectionPanel::GetInitiallySelectedItemId() const {
    return Selected(&TovanInventory::GetSelectedBandsId);
}

std::function<void(const BottleInventoryItem*)> BottleItemCollectionPanel::OnItemSelectedCustomAction() {
    return Selecting<BottleInventoryItem>(&TovanInventory::SetSelectedBottle);
}
std::string BottleItemCollectionPanel::GetInitiallySelectedItemId() const {
    return Selected(&TovanInventory::GetSelectedBottleId);
}
