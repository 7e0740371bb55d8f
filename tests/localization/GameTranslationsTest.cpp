#include <algorithm>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <regex>
#include <set>

#include "common/TextAsset.h"
#include "localization/GameLocalization.h"
#include "platform/ui/Dropdown.h"
#include "ui/LanguageChoice.h"
#include "localization/database/LocalesData.h"
#include "localization/sources/CSVTranslationSource.h"
#include "tests/localization/LocalizationFixture.h"
#include "tests/localization/LogCapture.h"

using namespace Quillwerk::Localization;

namespace {
// The shipped translation file parsed as the game's source parses it, with the parse errors.
Source::TranslationTable ShippedTable(std::vector<std::string>& errors) {
    Source::TranslationTable table;
    auto asset = Quillwerk::Common::TextAsset::LoadAsset(GameLocalization::kTranslationsFile);
    if (!asset) {
        errors = {std::string("cannot read ") + GameLocalization::kTranslationsFile};
        return table;
    }
    Source::CSVTranslationSource::Parse(asset->text, {";"}, table, errors);
    return table;
}
}  // namespace

// The shipped file parses cleanly and has every phrase in every enabled locale; format keys keep {0}.
TEST(GameTranslationsTest, EveryPhraseInEveryShippedLocale) {
    std::vector<std::string> errors;
    Source::TranslationTable table = ShippedTable(errors);
    EXPECT_TRUE(errors.empty()) << Source::CSVTranslationSource::ErrorReport(errors);
    for (const char* key :
         {"ad_not_ready", "bonus", "coming_soon", "day_complete_w_placeholder", "day_w_placeholder",
          "level_w_placeholder", "max", "max_level_achieved", "msg_quit_game", "msg_quit_level",
          "msg_quit_vip_level", "no", "not_enough_money", "shop", "start", "tap_to_start", "tools",
          "unlocks_at_day_w_placeholder", "yes", "choose_outfit", "choose_tie", "reminder_24h_title",
          "reminder_24h_body", "reminder_48h_title", "reminder_48h_body",
          // asked for by the game's screens and scenes
          "vip_customer", "hint_fold", "hint_bands", "hint_paint", "hint_wash", "hint_unfold", "language",
          "bottles", "bands", "aquariums", "l10n_demo_title", "l10n_demo_body", "l10n_demo_progress",
          "l10n_demo_switch", "collections", "claim", "new_item", "continue", "settings", "haptics", "music",
          "sounds", "privacy_settings", "terms_of_use", "privacy_policy"})
        EXPECT_EQ(table.count(key), 1u) << key;
    for (const auto& [phrase, byLocale] : table) {
        std::set<std::string> locales;
        for (const auto& [locale, text] : byLocale) {
            locales.insert(locale);
            if (Text::EndsWith(phrase, "_w_placeholder")) {
                EXPECT_NE(text.find("{0}"), std::string::npos) << phrase;
            }
        }
        EXPECT_EQ(locales, (std::set<std::string>(GameLocalization::EnabledLocales().begin(),
                                                  GameLocalization::EnabledLocales().end())))
            << phrase;
    }
    for (const std::string& code : GameLocalization::EnabledLocales())
        EXPECT_TRUE(Database::LocalesData::database().ContainsLocale(code)) << code;
}

// Arabic rows are Arabic: every one starts with an Arabic letter (so that it lays out right to left)
// and, outside its placeholders and the game's name, has no letters of another script (a row copied
// from another language would).
TEST(GameTranslationsTest, ArabicTextsAreWrittenInArabic) {
    std::vector<std::string> errors;
    Source::TranslationTable table = ShippedTable(errors);
    ASSERT_FALSE(table.empty());
    // The scripts of the text's letters, in order (digits, blanks, punctuation and marks left out).
    auto scriptsOf = [](const std::string& text) {
        std::vector<UScriptCode> scripts;
        for (int32_t i = 0, n = static_cast<int32_t>(text.size()); i < n;) {
            UChar32 c;
            U8_NEXT(text.data(), i, n, c);
            UErrorCode status = U_ZERO_ERROR;
            UScriptCode script = uscript_getScript(c, &status);
            if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED) scripts.push_back(script);
        }
        return scripts;
    };
    const std::regex placeholders("\\{[a-z0-9_]*\\}");
    for (const auto& [phrase, byLocale] : table) {
        auto it = byLocale.find("ar");
        ASSERT_NE(it, byLocale.end()) << phrase;
        std::string text = std::regex_replace(it->second, placeholders, "");
        std::vector<UScriptCode> scripts = scriptsOf(text);
        ASSERT_FALSE(scripts.empty()) << phrase;
        EXPECT_EQ(scripts.front(), USCRIPT_ARABIC) << phrase << ": " << it->second;
        for (UScriptCode script : scriptsOf(std::regex_replace(text, std::regex("Dyehouse"), "")))
            EXPECT_EQ(script, USCRIPT_ARABIC) << phrase << ": " << it->second;
    }
}

class GameLocalizationTest : public LocalizationFixture {};

TEST_F(GameLocalizationTest, BuiltSetUpTranslatesInTheStartingLocaleFromTheAssetsOnly) {
    // A translation file planted in the working directory is not read in place of the game's.
    const auto planted = DataDir() / "planted";
    Files::WriteText((planted / GameLocalization::kTranslationsFile).string(), "yes;pt-BR;Planted\n");
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(planted);
    LocalizationService::StartupLocaleOverride() = "pt-BR";
    GameLocalization::Build(world());
    LocalizationService::StartupLocaleOverride().clear();
    std::filesystem::current_path(cwd);
    Frames(1);
    EXPECT_EQ(LocalizationService::CurrentLocale().name, "pt-BR");
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("yes"), "Sim");
    EXPECT_EQ(Prefs::GetString(LocalizationService::PlayerPrefKeyLocale), "pt-BR");
}

// The starting language: the system's preferred one (SDL reads LANG on desktop) when nothing is stored,
// the stored choice whenever there is one, English when the system names nothing the game offers.
struct StartingLanguage {
    const char* name;
    const char* lang;
    const char* stored;
    const char* expected;
};
void PrintTo(const StartingLanguage& c, std::ostream* out) { *out << c.lang; }
class StartingLanguageTest : public LocalizationFixture, public testing::WithParamInterface<StartingLanguage> {
protected:
    void TearDown() override {
        if (had_) ::setenv("LANG", old_.c_str(), 1); else ::unsetenv("LANG");
        LocalizationFixture::TearDown();
    }
    void SetLang(const char* lang) {
        const char* now = std::getenv("LANG");
        had_ = now != nullptr;
        old_ = now ? now : "";
        for (const char* other : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(other);
        ::setenv("LANG", lang, 1);
    }
    bool had_ = false;
    std::string old_;
};

TEST_P(StartingLanguageTest, SystemLanguageUnlessOneIsStored) {
    const StartingLanguage& c = GetParam();
    if (c.stored) Prefs::SetString(LocalizationService::PlayerPrefKeyLocale, c.stored);
    SetLang(c.lang);
    GameLocalization::Build(world());
    Frames(1);
    EXPECT_EQ(LocalizationService::CurrentLocale().name, c.expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, StartingLanguageTest,
                         testing::Values(StartingLanguage{"German", "de_DE.UTF-8", nullptr, "de"},
                                         StartingLanguage{"Brazilian", "pt_BR.UTF-8", nullptr, "pt-BR"},
                                         StartingLanguage{"StoredWins", "de_DE.UTF-8", "fr", "fr"},
                                         StartingLanguage{"NoLanguage", "C.UTF-8", nullptr, "en"},
                                         StartingLanguage{"NotOffered", "sw_KE.UTF-8", nullptr, "en"}),
                         [](const testing::TestParamInfo<StartingLanguage>& info) { return info.param.name; });

// The settings' list shows every translated language in its own name with the current one chosen;
// picking one switches the game to it, and it holds after a restart.
TEST_F(GameLocalizationTest, TheSettingsListChoosesALanguageThatHoldsAfterARestart) {
    GameObject* first = GameLocalization::Build(world())->gameObject();
    Frames(1);
    Dropdown* list = nullptr;
    {
        ConstructionScope scope(world());
        GameObject* o = world().CreateObject("Language", first->transform());
        list = o->AddComponent<Dropdown>();
        o->AddComponent<LanguageChoice>()->Choice = list;
    }
    Frames(1);
    const std::vector<std::string>& codes = GameLocalization::EnabledLocales();
    ASSERT_EQ(list->options.size(), codes.size());
    const auto at = [&](const std::string& code) {
        return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    };
    EXPECT_EQ(list->options[at("de")].text, "Deutsch");
    EXPECT_EQ(list->options[at("es")].text, "Español");  // a list entry starts with a capital
    EXPECT_EQ(list->options[at("ar")].text, "العربية");
    EXPECT_EQ(list->value(), at(LocalizationService::CurrentLocale().name));
    list->SetValue(at("de"));  // the player picks Deutsch
    EXPECT_EQ(LocalizationService::CurrentLocale().name, "de");
    world().Destroy(first);
    Frames(1);
    GameLocalization::Build(world());
    Frames(1);
    EXPECT_EQ(LocalizationService::CurrentLocale().name, "de");
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("yes"), "Ja");
}
