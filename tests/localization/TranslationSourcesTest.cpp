/*
 * Checks how translation tables are read, written and changed, from CSV and JSON text to the
 * stored list of the standalone source. The parsers are static and work on plain tables from
 * phrase to locale to text, so their tests need no world. The source components run in the
 * fixture's world, where the service sees an edit one frame later. A bad CSV line is reported and
 * skipped, whereas JSON that does not parse leaves the table empty.
 */
#include <filesystem>

#include "localization/sources/JsonTranslationSource.h"
#include "platform/core/Files.h"
#include "tests/localization/LocalizationFixture.h"
#include "tests/localization/LogCapture.h"

using namespace Quillwerk::Localization::Source;

class TranslationSourcesTest : public LocalizationFixture {};

TEST(CsvParseTest, LineEndsOfEveryKindGiveTheSameTable) {
    TranslationTable unix, mixed, errors_unused;
    std::vector<std::string> errors;
    CSVTranslationSource::Parse("a;en;A\nb;en;B\nc;de;C\nd;en;D\n", {";"}, unix, errors);
    // Mixes both line end characters together and alone, an empty line and a last line without an
    // end; the same four rows have to come out.
    CSVTranslationSource::Parse("a;en;A\r\nb;en;B\rc;de;C\n\r\nd;en;D", {";"}, mixed, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(unix.size(), 4u);
    EXPECT_EQ(mixed, unix);
}

TEST(CsvParseTest, BadLinesAreReportedAndGoodOnesKept) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"yes;en;Yes;No", "has 4 tokens."},
        {"yes;en", "has 2 tokens."},
        {"yes;;Yes", "has empty tokens."},
        {";en;Yes", "has empty tokens."},
    };
    for (const Case& c : cases) {
        TranslationTable table;
        std::vector<std::string> errors;
        // The good line before the bad one shows that a failure does not cost the rows already
        // read.
        CSVTranslationSource::Parse(std::string("no;en;No\n") + c.line + "\n", {";"}, table, errors);
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0], std::string("CSV parse failed for line \"") + c.line + "\": " + c.reason + "\n");
        EXPECT_EQ(table["no"]["en"], "No");
    }
    // Pieces are taken as they stand; a blank next to a delimiter belongs to the piece.
    TranslationTable table;
    std::vector<std::string> errors;
    // Both delimiters cut the same line, which gives the three pieces it needs.
    CSVTranslationSource::Parse("yes; en|Yes ", {";", "|"}, table, errors);
    EXPECT_EQ(table["yes"][" en"], "Yes ");
    EXPECT_EQ(table.size(), 1u);
}

TEST_F(TranslationSourcesTest, CsvSourceLogsOnceAndNormalisesKnownLocaleKeys) {
    MakeService({{"en-US"}, "en", "en-US"});
    LogCapture log;
    // Three good lines for one phrase, then two bad ones with 2 tokens and 1 token.
    auto* csv =
        MakeCsv("game", "hello;EN-us;Hi\nhello;French (France);Salut\nhello;xx-q;Q\nbad;line\nworse\n");
    Frames(1);
    const auto& t = csv->translations().at("hello");
    // Known locales are keyed by their code in lower case: EN-us becomes en-us, and the name
    // French (France) becomes fr-fr.
    EXPECT_EQ(t.count("en-us"), 1u);
    EXPECT_EQ(t.count("fr-fr"), 1u);
    EXPECT_EQ(t.count("xx-q"), 1u);  // unknown to the database: unchanged
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("hello"), "Hi");
    // The two failures share one log entry. A message ends in a line feed of its own and the two
    // are joined by another, hence the empty line between them.
    EXPECT_EQ(log.Count(LogType::Error,
                        "2 lines failed to parse:\nCSV parse failed for line \"bad;line\": has 2 "
                        "tokens.\n\nCSV parse failed for line \"worse\": has 1 tokens.\n"),
              1);
}

TEST_F(TranslationSourcesTest, StandaloneStoredFormRenamesDuplicates) {
    auto* s = MakeStandalone("table", {});
    s->_translationList = {
        {"yes", {{"en", "Yes"}}},
        {"yes", {{"en", "Yes again"}, {"", "No locale"}, {"en", "Twice"}}},
    };
    // Clashing names are replaced, so no text is lost. The first yes keeps its name and the second
    // becomes phrase_0; inside it the first en stays, the entry without a code becomes locale_0
    // and the repeated en becomes locale_1.
    s->OnAfterDeserialize();
    const auto& t = s->translations();
    EXPECT_EQ(t.at("yes").at("en"), "Yes");
    EXPECT_EQ(t.at("phrase_0").at("en"), "Yes again");
    EXPECT_EQ(t.at("phrase_0").at("locale_0"), "No locale");
    EXPECT_EQ(t.at("phrase_0").at("locale_1"), "Twice");
    s->OnBeforeSerialize();
    EXPECT_EQ(s->_translationList.size(), 2u);
}

TEST_F(TranslationSourcesTest, StandaloneChangesReRegisterOnTheNextFrame) {
    MakeService();
    auto* s = MakeStandalone("table", {{"yes", "en", "Yes"}});
    // False tells that the table already held this text and did not change.
    EXPECT_FALSE(s->AddTranslation("yes", "en", "Yes"));
    EXPECT_TRUE(s->AddTranslation("no", "en", "No"));
    // The source holds the new phrase by now, but the service does not know it until the next
    // frame.
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("no"), "Error: phrase 'no' not found.");
    Frames(1);
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("no"), "No");
    EXPECT_TRUE(s->RemoveTranslation("no", "en", "No"));
    Frames(1);
    // The phrase stays known to the service after its one translation is gone, so the message
    // speaks of a missing translation and not of an unknown phrase.
    EXPECT_EQ(LocalizationService::GetPhraseTranslation("no"),
              "Error: phrase 'no has no translation in en nor its neutral locales.");
}

TEST(FileFormatsTest, AByteOrderMarkIsNotPartOfTheFirstKey) {
    auto path = std::filesystem::temp_directory_path() / "dyehouse-bom.csv";
    // The mark has to go through a real file because Load is part of the check. If it were kept,
    // the first key would be the mark followed by yes, and the lookup of yes would find nothing.
    Files::WriteText(path.string(), "\xEF\xBB\xBFyes;en;Yes\n");
    auto asset = Quillwerk::Common::TextAsset::Load(path.string());
    // Removed before the assertion, which would otherwise leave the file behind when it fails.
    std::filesystem::remove(path);
    ASSERT_TRUE(asset);
    TranslationTable table;
    std::vector<std::string> errors;
    CSVTranslationSource::Parse(asset->text, {";"}, table, errors);
    EXPECT_EQ(table["yes"]["en"], "Yes");
}

TEST(FileFormatsTest, ExportThenImportGivesTheSameTable) {
    TranslationTable table{{"yes", {{"en", "Yes"}, {"ar", "نعم"}}}, {"no", {{"en", "No"}}}};
    TranslationTable back;
    std::vector<std::string> errors;
    // Export and parse have to be given the same delimiter.
    CSVTranslationSource::Parse(CSVTranslationSource::ExportAsCSVString(';', table), {";"}, back, errors);
    EXPECT_EQ(back, table);
    std::string error;
    EXPECT_EQ(JsonTranslationSource::Parse(JsonTranslationSource::ExportAsJsonString(table), &error), table);
}

TEST_F(TranslationSourcesTest, JsonThatDoesNotParseIsReportedOnceAndLeavesAnEmptyTable) {
    // Three ways to fail: text that breaks off, an array in place of an object, and a number in
    // place of a text.
    for (const char* text : {"{\"yes\": {\"en\": ", "[1, 2]", "{\"yes\": {\"en\": 3}}"}) {
        LogCapture log;
        // Keeps the hooks from running before the checks, so the one report counted comes from the
        // direct call.
        ConstructionScope scope(world());
        auto* s = world().CreateObject("json", nullptr)->AddComponent<JsonTranslationSource>();
        s->_textAsset = Quillwerk::Common::TextAsset{"broken.json", text};
        EXPECT_FALSE(s->ParseJsonString(text));
        EXPECT_TRUE(s->translations().empty());
        EXPECT_EQ(log.Count(LogType::Error, "cannot read broken.json: "), 1) << text;
    }
    std::string error;
    // A bare null is valid JSON and stands for no phrases: the result holds a table, and that
    // table is empty.
    EXPECT_TRUE(JsonTranslationSource::Parse("null", &error)->empty());
}
