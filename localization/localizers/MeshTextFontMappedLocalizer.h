/*
 * Sets the text's font to the one the base class picks by exact locale code, or to the default
 * font when none is mapped.
 */
#pragma once
#include "localization/localizers/AssetMapComponentLocalizer.h"
#include "localization/localizers/LocalizedAssetData.h"
#include "platform/ui/TextMeshText.h"

namespace Quillwerk::Localization::Localizers {

// A font per locale for a text-mesh text.
class MeshTextFontMappedLocalizer
    : public AssetMapComponentLocalizer<MeshTextFontMappedLocalizer, TextMeshText, std::shared_ptr<Font>,
                                        LocalizedAssetDataFont> {
protected:
    // No null check is needed, as UpdateComponent makes it before calling.
    void SetAsset(const std::shared_ptr<Font>& font) override { _component->font = font; }
};

}  // namespace Quillwerk::Localization::Localizers
