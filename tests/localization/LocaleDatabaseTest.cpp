/*
 * Checks the locale tables and the lookup, load and validation rules behind them. Built-in data
 * comes from one shared database that the tests only read, while rule and load tests each fill a
 * fresh LocaleDatabase from small JSON arrays or Locale lists. A database accepts one load, so
 * reusing an instance between cases would leave later data ignored. Log captures are created
 * before the call under test, because rejected input is judged by its error lines as well as by
 * the remaining count.
 */
#include <algorithm>

#include "localization/database/LanguagesData.h"
#include "localization/database/LocaleDatabase.h"
#include "localization/database/LocalesData.h"
#include "platform/core/Json.h"
#include "tests/localization/LogCapture.h"

#include <gtest/gtest.h>

using namespace Quillwerk::Localization::Database;

namespace {
// A JSON locale record; neutral when the code has no region.
std::string Record(const std::string& name, const std::string& parent, bool neutral) {
    // Strings go in unescaped, so a name or parent must hold no quotes or backslashes. The "E "
    // prefix keeps the English name apart from the code; both are lookup keys and must not collide
    // between records.
    return "{\"name\":\"" + name + "\",\"englishName\":\"E " + name + "\",\"nativeName\":\"N " + name +
           "\",\"iso\":\"xxx\",\"parent\":\"" + parent +
           "\",\"rtl\":false,\"neutral\":" + (neutral ? "true" : "false") + "}";
}
// A length above 1 means that a record already follows the bracket, so only then is a comma
// needed; an empty list gives "[]".
std::string Array(std::initializer_list<std::string> records) {
    std::string out = "[";
    for (const auto& r : records) out += (out.size() > 1 ? "," : "") + r;
    return out + "]";
}
}  // namespace

TEST(LocaleDatabaseTest, BuiltInTablesHoldTheShownRows) {
    const LocaleDatabase& db = LocalesData::database();
    EXPECT_EQ(LocalesData::data().size(), 847u);
    EXPECT_EQ(LanguagesData::data().size(), 278u);
    // Equal to the raw row count, so no built-in row was dropped for repeating an earlier name.
    EXPECT_EQ(db.Count(), 847u);
    EXPECT_EQ(db.neutralLocalesByName().size(), 278u);
    EXPECT_EQ(LanguagesData::database().Count(), 278u);
    struct Row {
        const char *name, *english, *native, *iso, *parent;
        bool rtl, neutral;
    };
    // Rows picked for their irregular shapes: a root with no parent, a neutral script under a
    // neutral language (zh-Hant), a region under another region (ca-ES-valencia), a parent that is
    // not a prefix of the code (nb under no), and an iso code unlike the name (quz-PE has qup).
    const Row rows[] = {
        {"aa", "Afar", "Qafar", "aar", "", false, true},
        {"aa-DJ", "Afar (Djibouti)", "Qafar (Yabuuti)", "aar", "aa", false, false},
        {"ar", "Arabic", "العربية", "ara", "", true, true},
        {"en-US", "English (United States)", "English (United States)", "eng", "en", false, false},
        {"zh-Hant", "Chinese (Traditional)", "中文(繁體)", "zho", "zh", false, true},
        {"zh-TW", "Chinese (Traditional, Taiwan)", "中文(台灣)", "zho", "zh-Hant", false, false},
        {"ca-ES-valencia", "Valencian (Spain)", "valencià (Espanya)", "cat", "ca-ES", false, false},
        {"nb", "Norwegian Bokmål", "norsk bokmål", "nob", "no", false, true},
        {"quz-PE", "Quechua (Peru)", "Quechua (Peru)", "qup", "quz", false, false},
    };
    for (const Row& r : rows) {
        const Locale& l = db[r.name];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(l.name, r.name);
        EXPECT_EQ(l.englishName, r.english);
        EXPECT_EQ(l.nativeName, r.native);
        EXPECT_EQ(l.iso, r.iso);
        EXPECT_EQ(l.parent, r.parent);
        EXPECT_EQ(l.isRTL, r.rtl);
        EXPECT_EQ(l.isNeutral, r.neutral);
    }
    EXPECT_EQ(std::count_if(LocalesData::data().begin(), LocalesData::data().end(),
                            [](const Locale& l) { return l.isRTL; }),
              59);
    // The built-in table passes the same validation as a loaded one.
    LogCapture log;
    EXPECT_TRUE(db.ValidateDatabase());
    EXPECT_TRUE(log.lines.empty());
}

TEST(LocaleDatabaseTest, LookupsIgnoreCaseAndAcceptEnglishNames) {
    const LocaleDatabase& db = LocalesData::database();
    for (const char* text : {"EN-us", "en-US", "English (United States)", "english (united states)"}) {
        EXPECT_TRUE(db.ContainsLocale(text)) << text;
        // Whichever spelling is asked for, the record keeps its own casing.
        EXPECT_EQ(db[text].name, "en-US") << text;
    }
    // Names outside ASCII are lower-cased by Unicode rules too.
    for (const char* text :
         {"Swedish (Åland Islands)", "swedish (åland islands)", "SWEDISH (ÅLAND ISLANDS)"}) {
        EXPECT_TRUE(db.ContainsLocale(text)) << text;
        EXPECT_EQ(db[text].name, "sv-AX") << text;
    }
    // Å takes two bytes in UTF-8, so lower-casing ASCII letters alone would leave the upper-case
    // spelling unmatched.
    EXPECT_EQ(db["NORWEGIAN BOKMÅL"].name, "nb");
    EXPECT_EQ(Locale::NormalizeLocaleName("Swedish (Åland Islands)"), "swedish (åland islands)");
    // Only "English" is expected to be found, through the English name of a language. Wrapping it
    // in std::string compares characters; two bare literals would compare addresses.
    for (const char* text : {"", "xx-YY", "English"})
        EXPECT_EQ(db.ContainsLocale(text), text == std::string("English"));
    // An unknown name yields an empty locale rather than an exception, so callers have to test for
    // it.
    EXPECT_TRUE(db["xx-YY"].IsEmpty());
}

TEST(LocaleDatabaseTest, DerivedNamesAndPaths) {
    const LocaleDatabase& db = LocalesData::database();
    const Locale& tw = db["zh-TW"];
    // The path follows parent links and is written root first: zh-TW has parent zh-Hant, whose
    // parent is zh.
    EXPECT_EQ(db.GetLocaleNamePath(tw, "/"), "zh/zh-Hant/zh-TW");
    EXPECT_EQ(db.GetLocaleEnglishNamePath(tw, "/"),
              "Chinese/Chinese (Traditional)/Chinese (Traditional, Taiwan)");
    EXPECT_EQ(db.GetLocalePathFromCache(tw), "zh/zh-Hant/zh-TW");
    // The blank after the comma in "Chinese (Traditional, Taiwan)" stays in the result.
    EXPECT_EQ(tw.RegionInEnglishName(), " Taiwan");
    EXPECT_EQ(db["sr-Latn-RS"].LanguageInName(), "sr-Latn");
    // The split falls at the last hyphen, so the language part may itself contain a region: ca-ES
    // and valencia.
    EXPECT_EQ(db["ca-ES-valencia"].LanguageInName(), "ca-ES");
    EXPECT_EQ(db["ca-ES-valencia"].RegionInName(), "valencia");
    EXPECT_EQ(db.GetNeutralLocale(db["fr-CA"]).name, "fr");
    EXPECT_EQ(db["en-US"].ToDebugString(),
              "en-US, English (United States), English (United States), False, eng, False");
    auto children = db.GetSpecificLocales(db["ca"], true);
    // Passing true puts the locale itself first, so the five include ca. The assertion stops the
    // test before an empty result is indexed.
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0].name, "ca");
    EXPECT_TRUE(db.HasChildren(db["ca-ES"]));
    // Having a child is not enough: ca-ES is not neutral, and the call throws.
    EXPECT_THROW(db.GetSpecificLocales(db["ca-ES"], false), std::invalid_argument);
}

TEST(LocaleDatabaseTest, ValidationRules) {
    struct Case {
        const char* what;
        std::string json;
        bool valid;
        const char* message;
    };
    const std::string loops = "Loops detected among locales.";
    const std::string parents = "Some locales don't have valid neutral parents.";
    // Each invalid set breaks exactly one of the two rules. The "five ancestors" chain has no
    // cycle, yet a-b-c-d-e-f climbs through a-b-c-d-e, a-b-c-d, a-b-c, a-b and a, which is deep
    // enough to be reported as a loop.
    const Case cases[] = {
        {"script chain",
         Array({Record("zh", "", true), Record("zh-Hant", "zh", true), Record("zh-TW", "zh-Hant", false)}),
         true, ""},
        {"specific under specific",
         Array({Record("ca", "", true), Record("ca-ES", "ca", false),
                Record("ca-ES-valencia", "ca-ES", false)}),
         true, ""},
        {"five ancestors",
         Array({Record("a", "", true), Record("a-b", "a", true), Record("a-b-c", "a-b", true),
                Record("a-b-c-d", "a-b-c", true), Record("a-b-c-d-e", "a-b-c-d", true),
                Record("a-b-c-d-e-f", "a-b-c-d-e", true)}),
         false, "Locale parent loop starting with a-b-c-d-e-f"},
        {"neutral under specific",
         Array({Record("de", "", true), Record("de-AT", "de", false), Record("x", "de-AT", true)}), false,
         "Neutral locale 'x' has non-neutral parent 'de-AT'"},
        {"specific without parent", Array({Record("de-AT", "", false)}), false,
         "Locale de-AT is not neutral but doesn't have a parent."},
        {"missing parent", Array({Record("de-AT", "de", false)}), false,
         "Locale de-AT has a non-existing locale as its parent: 'de'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        LocaleDatabase db;
        db.LoadFromJson(c.json);
        // Loading is all or nothing: one bad record discards the valid ones beside it.
        EXPECT_EQ(db.Count() > 0, c.valid);
        // A failed validation is summed up once through the database's own logger.
        const std::string summary = "(LocaleDatabase) validation failed (1 of 2 rules failed): " +
                                    (std::string(c.what) == "five ancestors" ? loops : parents);
        EXPECT_EQ(log.Count(LogType::Error, summary), c.valid ? 0 : 1);
        EXPECT_EQ(log.Count(LogType::Error, c.message), c.valid ? 0 : 1);
    }
}

TEST(LocaleDatabaseTest, LoadsOnceAndFirstNameWins) {
    LocaleDatabase db;
    Locale first("en", "English", "English", "eng", "", false, true);
    Locale again("EN", "Other", "Other", "eng", "", false, true);
    db.LoadFromCollection({first, again}, true);
    // "en" and "EN" are the same key, so the second record is left out and the first one's English
    // name survives.
    EXPECT_EQ(db.Count(), 1u);
    EXPECT_EQ(db["en"].englishName, "English");
    db.LoadFromCollection({Locale("de", "German", "Deutsch", "deu", "", false, true)}, true);
    // The database is already loaded, so this second collection is ignored, not merged.
    EXPECT_FALSE(db.ContainsLocale("de"));

    // The English name is a key as well: a later record repeating it (in any case) is left out.
    LogCapture log;
    LocaleDatabase twins;
    twins.LoadFromCollection({first, Locale("en-x", "ENGLISH", "", "eng", "en", false, true)}, true);
    EXPECT_EQ(twins.Count(), 1u);
    EXPECT_FALSE(twins.ContainsLocale("en-x"));
    EXPECT_EQ(log.Count(LogType::Error, "en-x"), 1);

    // A load that fails validation still counts as the one load: the valid second array is ignored
    // and the database stays empty.
    LocaleDatabase failed;
    failed.LoadFromJson(Array({Record("de-AT", "", false)}));
    failed.LoadFromJson(Array({Record("de", "", true)}));
    EXPECT_EQ(failed.Count(), 0u);
    EXPECT_TRUE(failed.loaded());
}

TEST(LocaleDatabaseTest, JsonThatDoesNotParseIsReportedOnceAndLeavesNothing) {
    // Three ways to fail: text cut off midway, an object where an array is expected, and a number
    // where the name must be a string.
    for (const char* text : {"[{\"name\": ", "{\"name\": \"en\"}", "[{\"name\": 5}]"}) {
        LogCapture log;
        LocaleDatabase db;
        EXPECT_FALSE(db.LoadFromJson(text, "locales.json")) << text;
        EXPECT_EQ(db.Count(), 0u);
        EXPECT_EQ(log.Count(LogType::Error, "cannot read the locale database locales.json: "), 1) << text;
    }
}

TEST(LocaleDatabaseTest, JsonRecordRoundTrip) {
    Locale l("sr-Latn", "Serbian (Latin)", "srpski (latinica)", "srp", "sr", false, true);
    Json j = l;
    EXPECT_EQ(j.size(), 7u);
    EXPECT_EQ(j.at("rtl"), false);
    Locale back = j.get<Locale>();
    EXPECT_EQ(back.ToDebugString(), l.ToDebugString());
    // Compared separately because the debug string does not include the parent.
    EXPECT_EQ(back.parent, "sr");
}
