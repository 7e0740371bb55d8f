#pragma once
// A card of the bands tab: the band loop is drawn in the band's own colour (darkened while locked).
#include "inventory/screens/ItemElement.h"

class BandsItemElement : public ItemElement {
public:
    Color GetEnabledTint() const override;
    Color GetDisabledTint() const override;
};
