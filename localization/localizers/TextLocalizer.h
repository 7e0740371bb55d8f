#pragma once
#include "localization/localizers/PhrasedWithVariablesComponentLocalizer.h"
#include "platform/ui/Text.h"

namespace Quillwerk::Localization::Localizers {

// Shows its phrase's translation, placeholders filled, on the basic UI text.
class TextLocalizer : public PhrasedWithVariablesComponentLocalizer<TextLocalizer, UiText> {
public:
    void UpdateVariabledComponent() override {
        if (_component) _component->text = _text;
    }
};

}  // namespace Quillwerk::Localization::Localizers
