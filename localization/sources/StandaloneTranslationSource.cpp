/*
 * Edits a translation table at run time and converts it to and from the stored list. Edits that
 * alter a pair only set a flag, and Update then connects once for all of them. The list is rebuilt
 * from the table before storing.
 */
#include "localization/sources/StandaloneTranslationSource.h"

#include "platform/core/Format.h"

namespace Quillwerk::Localization::Source {

bool StandaloneTranslationSource::AddPhrase(const std::string& phrase) {
    // An existing phrase keeps its texts; a new one has no pair to register yet, so no change is
    // flagged.
    return _translations.try_emplace(phrase).second;
}

bool StandaloneTranslationSource::AddTranslation(const std::string& phrase, const std::string& locale,
                                                 const std::string& text) {
    if (const std::string* current = GetTranslation(phrase, locale); current && *current == text)
        return false;
    _translations[phrase][locale] = text;
    _dataChanged = true;
    return true;
}

bool StandaloneTranslationSource::RemoveTranslation(const std::string& phrase, const std::string& locale,
                                                    const std::string& text) {
    const std::string* current = GetTranslation(phrase, locale);
    // A caller holding an outdated text removes nothing.
    if (!current || *current != text) return false;
    _translations[phrase].erase(locale);
    _dataChanged = true;
    return true;
}

void StandaloneTranslationSource::Update() {
    // While disconnected the flag stays set, so the edits are not forgotten.
    if (_dataChanged && IsConnected()) {
        _dataChanged = false;
        Connect();
    }
}

void StandaloneTranslationSource::OnValidate() {
    Init();
    if (IsConnected()) Connect();
}

void StandaloneTranslationSource::OnBeforeSerialize() {
    _translationList.clear();
    for (const auto& [phrase, byLocale] : _translations) {
        TranslationData data{phrase, {}};
        for (const auto& [locale, text] : byLocale) data.translations.push_back({locale, text});
        _translationList.push_back(std::move(data));
    }
}

void StandaloneTranslationSource::OnAfterDeserialize() {
    _translations.clear();
    int phraseCounter = 0;
    for (const TranslationData& data : _translationList) {
        std::string phrase = data.phrase;
        // Blank and repeated names get generated ones so that no entry is lost: phrases "hi", "hi"
        // and "" load as "hi", "phrase_0" and "phrase_1".
        while (phrase.empty() || _translations.count(phrase))
            phrase = Text::Format("phrase_{0}", phraseCounter++);
        auto& byLocale = _translations[phrase];
        int localeCounter = 0;
        for (const StringPair& pair : data.translations) {
            std::string locale = pair.locale;
            while (locale.empty() || byLocale.count(locale))
                locale = Text::Format("locale_{0}", localeCounter++);
            byLocale[locale] = pair.translation;
        }
    }
}

}  // namespace Quillwerk::Localization::Source
