/*
 * Pairs a locale code with an asset, as the entries that the asset map localizers index when they
 * initialise. The derived structs add no data; they give each asset type a plain class name and
 * inherit the constructors.
 */
#pragma once
// One asset for one locale code.
#include <memory>
#include <string>

// Declarations are enough here, since a shared_ptr can hold a type that is still incomplete.
class Font;
struct Sprite;
class AudioClip;

namespace Quillwerk::Localization::Localizers {

template <class T>
class LocalizedAssetData {
public:
    LocalizedAssetData() = default;
    LocalizedAssetData(std::string locale, T data) : _locale(std::move(locale)), _data(std::move(data)) {}
    const std::string& locale() const { return _locale; }
    const T& data() const { return _data; }

    std::string _locale;
    T _data{};
};

struct LocalizedAssetDataFont : LocalizedAssetData<std::shared_ptr<Font>> {
    using LocalizedAssetData::LocalizedAssetData;
};
struct LocalizedAssetDataSprite : LocalizedAssetData<std::shared_ptr<Sprite>> {
    using LocalizedAssetData::LocalizedAssetData;
};
struct LocalizedAssetDataAudioClip : LocalizedAssetData<std::shared_ptr<AudioClip>> {
    using LocalizedAssetData::LocalizedAssetData;
};

}  // namespace Quillwerk::Localization::Localizers
