#pragma once
// An item with an icon: what collections, reward screens, selectors and the progression bar show.
#include "catalogue/IInventoryItem.h"
#include "catalogue/ItemIcon.h"

class IDisplayableInventoryItem : public IInventoryItem {
public:
    virtual const ItemIcon& GetIcon() const = 0;
    // The phrase key of the item's name on screen: "item_" and its identifier.
    std::string NamePhrase() const { return "item_" + GetUniqueId(); }
};
