#include <set>

#include "localization/GameLocalization.h"
#include "localization/common/TextAsset.h"
#include "localization/database/LocalesData.h"
#include "localization/sources/CSVTranslationSource.h"
#include "tests/localization/LocalizationFixture.h"
#include "tests/localization/LogCapture.h"

using namespace Quillwerk::Localization;

// The shipped file parses cleanly and has every phrase in every enabled locale; format keys keep {0}.
TEST(GameTranslationsTest, EveryPhraseInEveryShippedLocale) {
    auto asset = Quillwerk::Common::TextAsset::Load(GameLocalization::kTranslationsFile);
    ASSERT_TRUE(asset.has_value());
    Source::TranslationTable table;
    std::vector<std::string> errors;
    Source::CSVTranslationSource::Parse(asset->text, {";"}, table, errors);
    EXPECT_TRUE(errors.empty()) << Source::CSVTranslationSource::ErrorReport(errors);
    for (const char* key : {"ad_not_ready",
                            "bonus",
                            "coming_soon",
                            "day_complete_w_placeholder",
                            "day_w_placeholder",
                            "level_w_placeholder",
                            "max",
                            "max_level_achieved",
                            "msg_quit_game",
                            "msg_quit_level",
                            "msg_quit_vip_level",
                            "no",
                            "not_enough_money",
                            "unlocks_at_day_w_placeholder",
                            "yes",
                            "choose_outfit",
                            "choose_tie",
                            "reminder_24h_title",
                            "reminder_24h_body",
                            "reminder_48h_title",
                            "reminder_48h_body"})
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

class GameLocalizationTest : public LocalizationFixture {};

TEST_F(GameLocalizationTest, BuiltSetUpTranslatesInTheStartingLocale) {
    LocalizationService::StartupLocaleOverride() = "pt-BR";
    GameLocalization::Build(world());
    LocalizationService::StartupLocaleOverride().clear();
    Frames(1);
    EXPECT_EQ(LocalizationService::CurrentLocale().name, "pt-BR");
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("yes"), "Sim");
    EXPECT_EQ(Prefs::GetString(LocalizationService::PlayerPrefKeyLocale), "pt-BR");
}
