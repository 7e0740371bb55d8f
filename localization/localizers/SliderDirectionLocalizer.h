/*
 * Sets the slider's fill direction from the current locale and the reverse flag, again on each
 * locale change or SetReverse call; a right-to-left locale with reverse on fills left to right.
 */
#pragma once
#include "localization/localizers/ReversibleComponentLocalizer.h"
#include "platform/ui/Slider.h"

namespace Quillwerk::Localization::Localizers {

// Fills a slider right to left in right-to-left locales.
class SliderDirectionLocalizer : public ReversibleComponentLocalizer<SliderDirectionLocalizer, Slider> {
public:
    void UpdateComponent() override {
        if (!_component) return;
        _component->SetDirection(ShowsRightToLeft() ? Slider::Direction::RightToLeft
                                                    : Slider::Direction::LeftToRight);
    }
};

}  // namespace Quillwerk::Localization::Localizers
