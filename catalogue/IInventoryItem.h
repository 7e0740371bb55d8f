#pragma once
// Anything the player can own is known by a unique, case-sensitive text identifier; saved games store it.
#include <string>

class IInventoryItem {
public:
    virtual ~IInventoryItem() = default;
    virtual const std::string& GetUniqueId() const = 0;
};
