#pragma once
// A test world with stored settings of its own and helpers that set up the localization service and
// translation sources the way a scene would: configured first, hooks run afterwards.
#include <string>
#include <vector>

#include "localization/LocalizationService.h"
#include "common/ObjectLoggerExt.h"
#include "localization/sources/CSVTranslationSource.h"
#include "localization/sources/StandaloneTranslationSource.h"
#include "platform/core/Prefs.h"
#include "support/TestWorld.h"

struct ServiceSetup {
    std::vector<std::string> enabled{"en"};
    std::string defaultLocale = "en";
    std::string current = "en";
    bool save = false;
    bool autoDetect = false;
};

class LocalizationFixture : public TestWorld {
protected:
    using LocalizationService = Quillwerk::Localization::LocalizationService;
    using Locale = Quillwerk::Localization::Database::Locale;

    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
    }
    void TearDown() override {
        // Loggers live for the whole run: a filter a test set (through a log level manager) must not
        // quiet the next one.
        for (auto& [type, entry] : Quillwerk::Common::ObjectLoggerExt::loggers())
            entry.logger.filterLogType = LogType::Exception;
        Prefs::Close();
        TestWorld::TearDown();
    }

    LocalizationService* MakeService(const ServiceSetup& setup = {},
                                     const std::string& name = "Localization") {
        ConstructionScope scope(world());
        auto* s = world().CreateObject(name, nullptr)->AddComponent<LocalizationService>();
        for (const auto& code : setup.enabled) s->_locales.push_back(Locale::FromString(code));
        s->_defaultLocale = Locale::FromString(setup.defaultLocale);
        s->_currentLocale = Locale::FromString(setup.current);
        s->_saveLocale = setup.save;
        s->_autoDetectLocale = setup.autoDetect;
        return s;
    }

    // rows: {phrase, locale, text}
    Quillwerk::Localization::Source::StandaloneTranslationSource* MakeStandalone(
        const std::string& name, const std::vector<std::vector<std::string>>& rows) {
        ConstructionScope scope(world());
        auto* s = world()
                      .CreateObject(name, nullptr)
                      ->AddComponent<Quillwerk::Localization::Source::StandaloneTranslationSource>();
        for (const auto& r : rows) s->AddTranslation(r[0], r[1], r[2]);
        return s;
    }

    Quillwerk::Localization::Source::CSVTranslationSource* MakeCsv(const std::string& name,
                                                                   const std::string& text) {
        ConstructionScope scope(world());
        auto* s = world()
                      .CreateObject(name, nullptr)
                      ->AddComponent<Quillwerk::Localization::Source::CSVTranslationSource>();
        s->_textAsset = Quillwerk::Common::TextAsset{name + ".csv", text};
        return s;
    }
};
