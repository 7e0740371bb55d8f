#pragma once
#include "localization/localizers/PhrasedWithVariablesComponentLocalizer.h"
#include "platform/ui/TextMeshText.h"

namespace Quillwerk::Localization::Localizers {

// Shows its phrase's translation, placeholders filled, on the text-mesh UI text.
class MeshTextLocalizer : public PhrasedWithVariablesComponentLocalizer<MeshTextLocalizer, TextMeshText> {
public:
    void UpdateVariabledComponent() override {
        if (_component) _component->text = _text;
    }
};

}  // namespace Quillwerk::Localization::Localizers
