// Every kind of JSON file the game reads, nested far deeper than any of them needs (100,000 levels
// used to overflow the stack while the error was reported): each is refused with the file's name and
// the limit, and nothing of it is kept.
#include <functional>

#include "content/ContentError.h"
#include "content/JsonCursor.h"
#include "localization/database/LocaleDatabase.h"
#include "localization/sources/JsonTranslationSource.h"
#include "tests/localization/LocalizationFixture.h"
#include "tests/localization/LogCapture.h"

using Quillwerk::Localization::Database::LocaleDatabase;
using Quillwerk::Localization::Source::JsonTranslationSource;

class HostileJsonTest : public LocalizationFixture {};

TEST_F(HostileJsonTest, DeepNestingIsRefusedInEveryKindOfFileWithItsName) {
    std::string arrays = std::string(100000, '[') + std::string(100000, ']');
    std::string objects;
    for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(100000, '}');

    struct Kind {
        const char* file;
        // Reads the text as the game reads such a file; returns whether anything was kept.
        std::function<bool(const std::string& text)> read;
    };
    const Kind kinds[] = {
        {"items.json",
         [&](const std::string& text) {
             const std::string path = (DataDir() / "items.json").string();
             Files::WriteText(path, text);
             try {
                 JsonCursor::ReadFile(path, "items.json");
                 return true;
             } catch (const ContentError& e) {
                 Debug::LogError(e.what());  // as the start-up step reports it
                 return false;
             }
         }},
        {"game.json",
         [&](const std::string& text) {
             ConstructionScope scope(world());
             auto* source = world().CreateObject("json", nullptr)->AddComponent<JsonTranslationSource>();
             source->_textAsset = Quillwerk::Common::TextAsset{"game.json", text};
             source->ParseJsonString(text);
             return !source->translations().empty();
         }},
        {"locales.json",
         [&](const std::string& text) {
             LocaleDatabase db;
             db.LoadFromJson(text, "locales.json");
             return db.Count() > 0;
         }},
    };
    for (const Kind& kind : kinds) {
        for (const std::string* text : {&arrays, &objects}) {
            SCOPED_TRACE(std::string(kind.file) + (text == &arrays ? " arrays" : " objects"));
            LogCapture log;
            EXPECT_FALSE(kind.read(*text));
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0].type, LogType::Error);
            EXPECT_NE(log.lines[0].text.find(kind.file), std::string::npos) << log.lines[0].text;
            EXPECT_NE(log.lines[0].text.find("nested deeper than 64 levels"), std::string::npos)
                << log.lines[0].text;
            EXPECT_LT(log.lines[0].text.size(), 200u) << log.lines[0].text;
        }
    }
}
