#pragma once
// An authored item: identifier and icon. Items are referred to by identity everywhere (two pointers to the
// same item are the same item); the store and saved games know them only by UniqueId.
#include <string>

#include "catalogue/IDisplayableInventoryItem.h"
#include "catalogue/InventoryIdAttribute.h"

class InventoryItem : public IDisplayableInventoryItem {
public:
    InventoryItem() = default;
    InventoryItem(std::string uniqueId, ItemIcon icon)
        : UniqueId(std::move(uniqueId)), Icon(std::move(icon)) {}
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;

    const ItemIcon& GetIcon() const override { return Icon; }
    const std::string& GetUniqueId() const override { return UniqueId; }

    std::string UniqueId;  // an item identifier: never changes once released
    static constexpr InventoryIdAttribute UniqueIdAttribute{};
    ItemIcon Icon;
    // The item's display name key or label (authoring aid; screens show icons).
    std::string Name;
};

// Kind test of a possibly absent item.
template <class TKind>
bool IsKind(const IInventoryItem* item) {
    return item && dynamic_cast<const TKind*>(item) != nullptr;
}
