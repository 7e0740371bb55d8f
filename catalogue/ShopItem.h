#pragma once
// One upgrade level of a workshop shop category: an identifier stored with the player's items and a price.
#include "catalogue/IInventoryItem.h"
#include "catalogue/InventoryIdAttribute.h"

#include <string>
#include <utility>

class ShopItem : public IInventoryItem {
public:
    ShopItem() = default;
    ShopItem(std::string uniqueId, int cost) : UniqueId(std::move(uniqueId)), Cost(cost) {}

    static constexpr InventoryIdAttribute UniqueIdAttribute{};
    std::string UniqueId;
    int Cost = 0;

    const std::string& GetUniqueId() const override { return UniqueId; }
    bool IsValid() const { return !UniqueId.empty(); }
};
