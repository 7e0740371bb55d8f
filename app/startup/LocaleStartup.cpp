// --locale CODE: the locale the game starts in. The code must name a locale of the built-in table
// (by code or English name, any case); the localization service then selects it as it selects any
// locale (its neutral locale, else the default, when the game has no translations for it).
#include "app/AppRegistry.h"
#include "localization/LocalizationService.h"
#include "localization/database/LocalesData.h"

using Quillwerk::Localization::LocalizationService;
using Quillwerk::Localization::Database::LocalesData;

static RegisterStartupStep localeStep(20, "locale", [](const AppOptions& options, std::string* error) {
    LocalizationService::StartupLocaleOverride().clear();
    if (options.locale.empty()) return true;
    if (!LocalesData::database().ContainsLocale(options.locale)) {
        *error = "unknown locale '" + options.locale + "' (dyehouse-l10n locales lists the codes)";
        return false;
    }
    LocalizationService::StartupLocaleOverride() = LocalesData::database()[options.locale].name;
    return true;
});
