/*
 * Refills a source's table from its text asset and offers the result again. Both entry points
 * disconnect, import through the subclass, rename the locale keys and connect, in that order,
 * because registration uses the keys as they then stand in the table.
 */
#include "localization/sources/FileTranslationSource.h"

#include <vector>

namespace Quillwerk::Localization::Source {

void FileTranslationSource::SetTextAsset(std::optional<Common::TextAsset> asset) {
    Disconnect();
    _textAsset = std::move(asset);
    ImportTranslations();
    NormalizeLocaleNames();
    Connect();
}

void FileTranslationSource::Reload() {
    Disconnect();
    ImportTranslations();
    NormalizeLocaleNames();
    Connect();
}

void FileTranslationSource::NormalizeLocaleNames() {
    if (!LocalizationService::IsReady()) return;
    const LocaleDatabase* db = LocalizationService::GetLocaleDatabase();
    if (!db) return;
    for (auto& [phrase, byLocale] : _translations) {
        // The keys are copied first because the loop below erases from and inserts into the same
        // map.
        std::vector<std::string> keys;
        keys.reserve(byLocale.size());
        for (const auto& [key, text] : byLocale) keys.push_back(key);
        for (const std::string& key : keys) {
            const Locale& locale = (*db)[key];
            if (locale.IsEmpty()) continue;
            auto it = byLocale.find(key);
            if (it == byLocale.end()) continue;
            std::string text = std::move(it->second);
            byLocale.erase(it);
            // A key that is already normalised goes back under itself; a text already stored under
            // the target key is replaced.
            byLocale[locale.NormalizedName()] = std::move(text);
        }
    }
}

}  // namespace Quillwerk::Localization::Source
