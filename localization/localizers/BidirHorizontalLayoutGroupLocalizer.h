/*
 * Passes the current locale's direction to the layout group on connecting and on every locale
 * change, so the row order follows the reading direction.
 */
#pragma once
#include "localization/localizers/ComponentLocalizer.h"
#include "localization/ui/BidirHorizontalLayoutGroup.h"

namespace Quillwerk::Localization::Localizers {

// Reverses a row in right-to-left locales.
class BidirHorizontalLayoutGroupLocalizer
    : public ComponentLocalizer<BidirHorizontalLayoutGroupLocalizer, UI::BidirHorizontalLayoutGroup> {
public:
    void UpdateComponent() override {
        if (_component) _component->SetIsReverse(CurrentIsRTL());
    }
};

}  // namespace Quillwerk::Localization::Localizers
