/*
 * Looks up a phrase through the installed translator, or through the localization service when
 * there is none.
 */
#include "device/Phrases.h"

#include "localization/LocalizationService.h"

namespace {
Phrases::Translator& Current() {
    static Phrases::Translator translator;
    return translator;
}
}  // namespace

std::string Phrases::Get(const std::string& key) {
    const Translator& t = Current();
    if (!t) return Quillwerk::Localization::LocalizationService::GetPhraseTranslation(key);
    // A translator that throws yields a visible error text with the key instead.
    try {
        return t(key);
    } catch (...) {
        return "Error: no translation for " + key;
    }
}

Phrases::Translator Phrases::SetTranslator(Translator translator) {
    // Moved out before the new one is stored, so callers can restore it later.
    Translator previous = std::move(Current());
    Current() = std::move(translator);
    return previous;
}
