#pragma once
#include "localization/localizers/ReversibleComponentLocalizer.h"
#include "platform/ui/TextMeshText.h"

namespace Quillwerk::Localization::Localizers {

// Aligns a text-mesh text right (on the midline) in right-to-left locales and left otherwise.
class MeshTextAlignLocalizer : public ReversibleComponentLocalizer<MeshTextAlignLocalizer, TextMeshText> {
public:
    void UpdateComponent() override {
        if (!_component) return;
        _component->alignment = ShowsRightToLeft() ? 4100 : 4097;
        _component->SetAllDirty();
    }
};

}  // namespace Quillwerk::Localization::Localizers
