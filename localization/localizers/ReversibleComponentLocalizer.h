#pragma once
// A localizer that turns its component right to left in right-to-left locales; `reverse` swaps the
// two ways.
#include "localization/localizers/ComponentLocalizer.h"

namespace Quillwerk::Localization::Localizers {

template <class LT, class CT>
class ReversibleComponentLocalizer : public ComponentLocalizer<LT, CT> {
public:
    bool reverse() const { return _reverse; }
    void SetReverse(bool value) {
        _reverse = value;
        this->UpdateComponent();
    }

    bool _reverse = false;

protected:
    bool ShowsRightToLeft() const { return this->CurrentIsRTL() != _reverse; }
};

}  // namespace Quillwerk::Localization::Localizers
