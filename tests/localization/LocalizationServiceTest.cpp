/*
 * Runs the real localization service and its sources in a test world to check how a locale is
 * picked, how phrases are looked up and when listeners are told. A case builds the service through
 * the fixture, whose construction scope holds the hooks back until the fields are set, then adds
 * sources where it needs them and runs frames so that they register. The service is reached
 * through the instance as well as through static calls, and the stored choice through Prefs. Loops
 * destroy their service at the end of a pass, so that the static calls of the next pass reach the
 * new one.
 */
#include <unicode/locid.h>

#include "tests/localization/LocalizationFixture.h"
#include "tests/localization/LogCapture.h"

using Quillwerk::Localization::Database::DatabasePreset;

class LocalizationServiceTest : public LocalizationFixture {};

TEST_F(LocalizationServiceTest, SelectionFallsBackToNeutralThenDefault) {
    struct Case {
        const char* requested;
        std::vector<std::string> enabled;
        bool result;
        const char* current;
    };
    const Case cases[] = {
        {"fr-ca", {"en", "fr"}, true, "fr"},            // not enabled, its neutral locale is
        {"de-AT", {"en", "fr"}, false, "en"},           // neither: the default
        {"zh-TW", {"en", "zh-Hant"}, true, "zh-Hant"},  // the parent, not the language part
        {"ZH-tw", {"en", "zh-TW"}, true, "zh-TW"},
        {"Klingon", {"en"}, false, "en"},  // not in the database
        {"French (Canada)", {"en", "fr-CA"}, true, "fr-CA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        // Saving is on so that the stored key can be checked, and detection is off so that the
        // culture of the machine has no say.
        auto* s = MakeService({c.enabled, "en", "en", true, false});
        // Starts from a locale that is in none of the enabled lists: a selection that changed
        // nothing would leave ar behind and fail the checks.
        s->SetCurrentLocale("ar", true);
        // The result tells whether the requested locale or a parent of it was taken. Landing on
        // the default counts as false although a locale was set: de-AT finds neither de-AT nor de,
        // so en becomes current and false comes back.
        EXPECT_EQ(s->SelectLocale(c.requested, true, true), c.result);
        EXPECT_EQ(LocalizationService::CurrentLocale().name, c.current);
        EXPECT_EQ(Prefs::GetString(LocalizationService::PlayerPrefKeyLocale), c.current);
        world().DestroyImmediate(s->gameObject());
    }
}

TEST_F(LocalizationServiceTest, DefaultStepThatFailsKeepsTheCurrentLocale) {
    // The default de is not enabled itself, so after it is refused the default step is refused too
    // and fr stays.
    auto* s = MakeService({{"fr"}, "de", "fr"});
    EXPECT_FALSE(s->SelectLocale("it", true, true));
    EXPECT_EQ(s->currentLocale().name, "fr");
}

TEST_F(LocalizationServiceTest, SystemCultureDecidesWhenDetecting) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale saved = icu::Locale::getDefault();
    // The ICU default belongs to the whole process. It is put back as soon as MakeService returns,
    // because the service has read it by then.
    icu::Locale::setDefault(icu::Locale("fr", "CA"), status);
    // The detected fr-CA is not enabled, so its neutral fr replaces the configured en and is
    // stored as well.
    auto* s = MakeService({{"en", "fr"}, "en", "en", true, true});
    icu::Locale::setDefault(saved, status);
    EXPECT_EQ(s->currentLocale().name, "fr");
    EXPECT_EQ(Prefs::GetString(LocalizationService::PlayerPrefKeyLocale), "fr");
}

TEST_F(LocalizationServiceTest, StoredChoiceIsSelectedAgainAtTheNextStart) {
    auto* first = MakeService({{"en", "pt-BR"}, "en", "en", true, false});
    // Given in lower case, but stored in the canonical spelling pt-BR.
    LocalizationService::SetCurrentLocaleValue(Locale::FromString("pt-br"));
    EXPECT_EQ(Prefs::GetString(LocalizationService::PlayerPrefKeyLocale), "pt-BR");
    world().DestroyImmediate(first->gameObject());

    // This service is configured with en as its current locale and does not detect, so pt-BR has
    // to come from Prefs.
    auto* next = MakeService({{"en", "pt-BR"}, "en", "en", true, false});
    EXPECT_EQ(next->currentLocale().name, "pt-BR");
}

TEST_F(LocalizationServiceTest, LookupWalksUpTheParentsAndReportsErrors) {
    struct Case {
        const char* current;
        const char* phrase;
        std::vector<std::vector<std::string>> rows;
        const char* expected;
    };
    // The search starts at the current locale and climbs until a text is found. sr-Latn-RS tries
    // itself, then sr-Latn, then sr, so Zdravo wins over the sr row as the nearer one. zh-TW
    // climbs through zh-Hant to zh.
    const Case cases[] = {
        {"en-US", "hello", {{"hello", "en", "Hello"}}, "Hello"},
        {"zh-TW", "hello", {{"hello", "zh", "你好"}}, "你好"},
        {"sr-Latn-RS", "hello", {{"hello", "sr", "Здраво"}}, "Здраво"},
        {"sr-Latn-RS", "hello", {{"hello", "sr", "Здраво"}, {"hello", "sr-latn", "Zdravo"}}, "Zdravo"},
        {"en-US", "nope", {{"hello", "en", "Hello"}}, "Error: phrase 'nope' not found."},
        {"en-US",
         "hello",
         {{"hello", "de", "Hallo"}},
         "Error: phrase 'hello has no translation in en-US nor its neutral locales."},
        {"en-US", "", {}, "Error: phrase is null or empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " " + c.phrase);
        auto* s = MakeService({{c.current}, "en", c.current});
        auto* source = MakeStandalone("table", c.rows);
        Frames(1);  // first active: the current locale becomes the database's record
        EXPECT_EQ(LocalizationService::GetPhraseTranslation(c.phrase), c.expected);
        // Both objects go before the next pass, whose rows would otherwise be mixed with these.
        world().DestroyImmediate(source->gameObject());
        world().DestroyImmediate(s->gameObject());
    }
    // The last service of the loop is gone, and the static lookup answers with a message instead
    // of failing.
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("hello"),
              "Error: no active and enabled Localization instances in scene.");
    auto* s = MakeService({{"en"}, "", ""});
    // Overwritten after startup, so that the lookup itself meets a current locale without a
    // record.
    s->_currentLocale = Locale();
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("hello"), "Error: current locale is null or empty");
}

TEST_F(LocalizationServiceTest, ChangedSourcesAreAnnouncedOnceOnTheNextFrame) {
    MakeService({{"en", "en-US"}, "en", "en-US"});
    auto* general = MakeStandalone("general", {{"hello", "en", "Hello"}});
    auto* american = MakeStandalone("american", {{"hello", "en-us", "Howdy"}});
    // Lets both sources register and their changes be announced before the listener joins, so that
    // heard holds nothing from the setup.
    Frames(2);
    std::vector<std::string> heard;
    LocalizationService::AddTranslationChangeListener(
        "hello", [&](const std::string&, const Locale&, const std::string& text) { heard.push_back(text); });
    american->SetEnabled(false);
    // The table has changed, but nothing is announced from inside the call that disables the
    // source.
    EXPECT_TRUE(heard.empty());
    Frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "Hello");  // the fallback of the current locale's parent
    general->SetEnabled(false);
    // Two frames pass and one more text is expected, so an announcement is not repeated. With no
    // source left, the listener gets the error message as its text.
    Frames(2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], "Error: phrase 'hello has no translation in en-US nor its neutral locales.");
}

TEST_F(LocalizationServiceTest, SecondSourceForAPairWinsWithOneWarning) {
    MakeService();
    LogCapture log;
    // Both files hold the pair yes and en. The source that registers later replaces the text, and
    // the warning names the two by their object names. The capture is opened first because the
    // warning comes during registration.
    MakeCsv("first", "yes;en;Yes");
    MakeCsv("second", "yes;en;Yep");
    Frames(1);
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("yes"), "Yep");
    EXPECT_EQ(
        log.Count(
            LogType::Warning,
            "Multiple localization sources for phrase yes, locale en, old source: first, new source: second"),
        1);
}

TEST_F(LocalizationServiceTest, LocaleListenersHearSelectionsAndTheFirstActiveRefresh) {
    auto* s = MakeService({{"en", "ar"}, "en", "en"});
    std::vector<std::string> heard;
    LocalizationService::AddLocaleChangeListener([&](const Locale& l) { heard.push_back(l.name); });
    Frames(1);  // first active: the current locale is looked up again and announced
    // A selection is announced at once, without another frame. Two entries in this order show that
    // neither event was doubled.
    s->SelectLocale("ar", true, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"en", "ar"}));
    EXPECT_TRUE(LocalizationService::CurrentLocale().isRTL);
}

TEST_F(LocalizationServiceTest, CustomDatabaseFromJson) {
    LogCapture log;
    // Stays open to the end of the case, so the hooks are still held back and Awake can be called
    // by hand where its effect is checked.
    ConstructionScope scope(world());
    auto* s = world().CreateObject("Localization", nullptr)->AddComponent<LocalizationService>();
    s->_databasePreset = DatabasePreset::Custom;
    s->_localeDatabaseAsset = Quillwerk::Common::TextAsset{
        "locales.json",
        R"([{"name":"en","englishName":"English","nativeName":"English","iso":"eng","parent":"","rtl":false,"neutral":true}])"};
    s->_locales = {Locale::FromString("en")};
    s->_currentLocale = Locale::FromString("de");
    s->Awake();
    // One record in the JSON gives a count of one: the custom list replaces the built-in one and
    // is not added to it.
    EXPECT_EQ(s->localeDatabase().Count(), 1u);
    EXPECT_TRUE(log.Has("Locale database loaded in "));

    // A custom preset without an asset costs one warning and does not stop Awake.
    auto* missing = world().CreateObject("Other", nullptr)->AddComponent<LocalizationService>();
    missing->_databasePreset = DatabasePreset::Custom;
    missing->Awake();
    EXPECT_EQ(log.Count(LogType::Warning, "cannot load locales database file."), 1);
}

TEST_F(LocalizationServiceTest, CommandLineLocaleWinsOverTheStoredChoice) {
    Prefs::SetString(LocalizationService::PlayerPrefKeyLocale, "de");
    // Three candidates compete: the configured en, the stored de and this override. ar-EG is not
    // enabled, so its parent ar is taken, which shows that the override goes through the same
    // fallback as a selection.
    LocalizationService::StartupLocaleOverride() = "ar-EG";
    auto* s = MakeService({{"en", "de", "ar"}, "en", "en", true, false});
    // The override is static and would steer later services of the run, so it is cleared once this
    // one has started.
    LocalizationService::StartupLocaleOverride().clear();
    EXPECT_EQ(s->currentLocale().name, "ar");
}
