/*
 * Answers lookups from a map of phrase to locale to text, and registers each of those pairs with
 * the localization service. The registered pairs are also kept in _registered, so unregistering
 * withdraws exactly those even if _translations has changed since.
 */
#include "localization/sources/BaseTranslationSource.h"

namespace Quillwerk::Localization::Source {

// The pointer leads into _translations, so it must not be kept across a Reset.
const std::string* BaseTranslationSource::GetTranslation(const std::string& phrase,
                                                         const std::string& locale) const {
    auto p = _translations.find(phrase);
    if (p == _translations.end()) return nullptr;
    auto t = p->second.find(locale);
    return t == p->second.end() ? nullptr : &t->second;
}

void BaseTranslationSource::RegisterWithService() {
    _registered.clear();
    for (const auto& [phrase, byLocale] : _translations)
        for (const auto& [locale, text] : byLocale) {
            LocalizationService::AddLocalizationSource(phrase, locale, this);
            _registered.emplace_back(phrase, locale);
        }
}

void BaseTranslationSource::UnregisterFromService() {
    for (const auto& [phrase, locale] : _registered)
        LocalizationService::RemoveLocalizationSource(phrase, locale, this);
    _registered.clear();
}

void BaseTranslationSource::Reset() {
    Init();
    Disconnect();
    _translations.clear();
    Connect();
}

}  // namespace Quillwerk::Localization::Source
