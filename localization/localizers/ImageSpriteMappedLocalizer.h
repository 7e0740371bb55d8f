/*
 * Stores in the image the sprite that the base class picks by exact locale code, or the default
 * sprite when none is mapped.
 */
#pragma once
#include "localization/localizers/AssetMapComponentLocalizer.h"
#include "localization/localizers/LocalizedAssetData.h"
#include "platform/ui/UiImage.h"

namespace Quillwerk::Localization::Localizers {

// A sprite per locale for a UI image.
class ImageSpriteMappedLocalizer
    : public AssetMapComponentLocalizer<ImageSpriteMappedLocalizer, UiImage, std::shared_ptr<Sprite>,
                                        LocalizedAssetDataSprite> {
protected:
    // Reached only with _component set, because UpdateComponent checks it first.
    void SetAsset(const std::shared_ptr<Sprite>& sprite) override { _component->sprite = sprite; }
};

}  // namespace Quillwerk::Localization::Localizers
