#pragma once
// Base of the components that follow what the player owns and has seen (the entry buttons' badges):
// OnInventoryChanged() runs when first active, whenever the component is enabled while the inventory
// exists, and on every item unlocked, item viewed and level completed; it stops listening when
// destroyed.
#include "platform/core/Scene.h"

class InventoryListener : public Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    virtual void OnInventoryChanged() = 0;

private:
    int unlocked_ = -1, viewed_ = -1, completed_ = -1;
};
