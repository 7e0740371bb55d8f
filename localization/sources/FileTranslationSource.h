#pragma once
// A translation source that reads its table from a text asset. It reads the file when first active
// (every component has been enabled by then), normalises the locale keys to lower-case codes of the
// service's database and registers every pair.
#include <optional>

#include "common/TextAsset.h"
#include "localization/sources/BaseTranslationSource.h"

namespace Quillwerk::Localization::Source {

class FileTranslationSource : public BaseTranslationSource {
public:
    const std::optional<Common::TextAsset>& textAsset() const { return _textAsset; }
    // Re-reads and re-registers at once.
    void SetTextAsset(std::optional<Common::TextAsset> asset);

    virtual void ImportTranslations() = 0;
    void Reload();
    // Moves each text to the lower-case code of the locale its key names (code or English name, any
    // case); keys the database does not know stay. Needs a ready service.
    void NormalizeLocaleNames();

    void Start() override { Reload(); }

    // Set before the component first becomes active; use SetTextAsset afterwards.
    std::optional<Common::TextAsset> _textAsset;
};

}  // namespace Quillwerk::Localization::Source
