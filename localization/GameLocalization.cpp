/*
 * Assembles the localization object tree and hands back its service. The locale list feeds the
 * service's enabled locales, the stored preference decides whether the system language is
 * consulted, and the CSV source sits on a child object. All fields are filled in while the
 * construction scope is open, which lasts until Build returns.
 */
#include "localization/GameLocalization.h"

#include "localization/LocalizationLogLevelManager.h"
#include "common/TextAsset.h"
#include "localization/sources/CSVTranslationSource.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "variables/VariablesService.h"

namespace Quillwerk::Localization {

const std::vector<std::string>& GameLocalization::EnabledLocales() {
    // Build adds the locales to the service in this order, so moving an entry also moves it in the
    // service's list.
    static const std::vector<std::string> codes{"en", "de", "es", "fr",      "pt-BR",   "ar", "it",
                                                "ru", "tr", "pl", "nl",      "uk",      "id", "ms",
                                                "vi", "hi", "th", "ja",      "ko",      "zh-Hans",
                                                "zh-Hant"};
    return codes;
}

LocalizationService* GameLocalization::Build(World& world, Transform* parent) {
    ConstructionScope scope(world);
    GameObject* root = world.CreateObject("Localization", parent);
    root->AddComponent<LocalizationLogLevelManager>()->localizationFilter = LogType::Warning;
    auto* service = root->AddComponent<LocalizationService>();
    // The full table is needed because pt-BR is a specific locale, which the neutral-only
    // languages table does not hold.
    service->_databasePreset = DatabasePreset::Locales;
    // Locales compare by name alone, so a record made here with "_" for its other texts still
    // equals the database's full one.
    for (const std::string& code : EnabledLocales()) service->_locales.push_back(Locale::FromString(code));
    service->_defaultLocale = Locale::FromString(kDefaultLocale);
    service->_currentLocale = Locale::FromString(kDefaultLocale);
    // A language the player chose (stored) always wins; the system's language decides only on a first
    // start, when nothing is stored. With both switches on, detection would override the stored choice.
    service->_saveLocale = true;
    service->_autoDetectLocale = !Prefs::HasKey(LocalizationService::PlayerPrefKeyLocale);

    root->AddComponent<Variables::VariablesService>();

    GameObject* sources = world.CreateObject("Translations", root->transform());
    auto* csv = sources->AddComponent<Source::CSVTranslationSource>();
    csv->_delimiters = {";"};
    csv->_textAsset = Common::TextAsset::LoadAsset(kTranslationsFile);
    // A missing file is only logged; the service is still returned, with a source that has no text
    // asset.
    if (!csv->_textAsset) Debug::LogError(std::string("cannot read the translations ") + kTranslationsFile);
    return service;
}

}  // namespace Quillwerk::Localization
