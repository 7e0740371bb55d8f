#pragma once
// The game's localization set-up: the localization and variables services with the built-in locale
// table, the locales the game ships translations for, and the game's translation file.
#include <string>
#include <vector>

#include "localization/LocalizationService.h"
#include "platform/core/Scene.h"

namespace Quillwerk::Localization {

class GameLocalization {
public:
    // Relative to the assets folder.
    static constexpr const char* kTranslationsFile = "translations/game.csv";
    static constexpr const char* kDefaultLocale = "en";
    // The locales with translations, in the order the language choice lists them: English, the first
    // five of the first release (de, es, fr, pt-BR, ar), then it, ru, tr, pl, nl, uk, id, ms, vi, hi,
    // th, ja, ko, zh-Hans, zh-Hant.
    static const std::vector<std::string>& EnabledLocales();

    // Builds the services and the translation source under one object "Localization" (inside the
    // caller's construction scope, or its own). The current locale is the stored choice, else the
    // system language (else the default), and a locale given on the command line wins.
    static LocalizationService* Build(World& world, Transform* parent = nullptr);
};

}  // namespace Quillwerk::Localization
