/*
 * Takes the clip that the base class picks by exact locale code, or the default clip, and stores
 * it in the audio source.
 */
#pragma once
#include "localization/localizers/AssetMapComponentLocalizer.h"
#include "localization/localizers/LocalizedAssetData.h"
#include "platform/audio/Audio.h"

namespace Quillwerk::Localization::Localizers {

// A clip per locale for an audio source.
class AudioSourceClipMappedLocalizer
    : public AssetMapComponentLocalizer<AudioSourceClipMappedLocalizer, AudioSource,
                                        std::shared_ptr<AudioClip>, LocalizedAssetDataAudioClip> {
protected:
    // UpdateComponent has already returned if _component is unset.
    void SetAsset(const std::shared_ptr<AudioClip>& clip) override { _component->clip = clip; }
};

}  // namespace Quillwerk::Localization::Localizers
