// The translator's tool, run as translators run it (from the build folder; skipped when not built).
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/ChildProcess.h"
#include "support/TestWorld.h"

namespace {
// The environment text goes in front of the command, so it can hold assignments such as
// LANG=de_AT.UTF-8 or a whole env call. Both texts reach the shell as they are, so a case must
// quote blanks, brackets and characters such as ; or | itself.
ChildResult Tool(const std::string& args, const std::string& environment = "") {
    return RunShell(environment + " ./dyehouse-l10n " + args);
}
}  // namespace

TEST(TranslatorToolTest, Commands) {
    if (!std::filesystem::exists("dyehouse-l10n")) GTEST_SKIP() << "dyehouse-l10n is not built";
    auto dir = MakeTempDir("l10n-tool");
    // Three rows that mix LF with CRLF and name a locale by code or by English name. English
    // counts as en, which is why the check below reports 2 phrases and 2 locales.
    std::ofstream((dir / "good.csv").string()) << "yes;en;Yes\nyes;fr;Oui\r\nno;English;No\n";
    // The first row has four fields and fails. The second is sound, so the report counts one line.
    std::ofstream((dir / "bad.csv").string()) << "yes;en;Yes;No\nok;en;OK\n";
    std::ofstream((dir / "bad.json").string()) << "{\"yes\": ";
    std::string good = (dir / "good.csv").string(), bad = (dir / "bad.csv").string();
    struct Case {
        std::string args;
        int status;
        std::string out;
    };
    // An unknown phrase prints its error on standard output and still exits with 0. fr-CA falls
    // back to its enabled parent fr and gives Oui, while de-AT has no enabled relative and takes
    // the default en.
    const Case cases[] = {
        {"show EN-us", 0, "en-US, English (United States), English (United States), False, eng, False\n"},
        {"show 'chinese (traditional, taiwan)'", 0,
         "zh-TW, Chinese (Traditional, Taiwan), 中文(台灣), False, zho, False\n"},
        {"show xx-YY", 1, ""},
        {"path zh-TW", 0, "zh/zh-Hant/zh-TW\n"},
        {"path sr-Latn-RS --english", 0, "Serbian/Serbian (Latin)/Serbian (Latin, Serbia)\n"},
        {"check " + good, 0, "2 phrases, 2 locales\n"},
        {"check " + bad, 1,
         "1 lines failed to parse:\nCSV parse failed for line \"yes;en;Yes;No\": has 4 tokens.\n"},
        {"check " + bad + " --delimiter ';' --delimiter '|'", 1,
         "1 lines failed to parse:\nCSV parse failed for line \"yes;en;Yes;No\": has 4 tokens.\n"},
        {"translate yes --locale fr-CA --enabled en,fr " + good, 0, "Oui\n"},
        {"translate yes --locale de-AT --enabled en,fr --default en " + good, 0, "Yes\n"},
        {"translate nope --locale en --enabled en " + good, 0, "Error: phrase 'nope' not found.\n"},
    };
    for (const Case& c : cases) {
        ChildResult r = Tool(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.out, c.out) << c.args;
    }
    ChildResult json = Tool("check " + (dir / "bad.json").string());
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.out.find("bad.json: "), std::string::npos);
    ChildResult all = Tool("locales");
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 847);
    // Seven characters cover two whole lines and the first letter of the third, which fixes the
    // start of the order.
    EXPECT_EQ(Tool("locales --neutral").out.substr(0, 7), "aa\naf\na");
    // The system culture follows LC_ALL, then LANG.
    EXPECT_EQ(
        Tool("system", "LC_ALL=ar_EG.UTF-8 LANG=en_US.UTF-8").out,
        "CI: name: ar-EG, nativename: العربية (مصر), englishname: Arabic (Egypt), ISO: ara, RTL: True\n");
    // env -u removes LC_ALL and LC_MESSAGES inherited from whoever runs the tests, as otherwise
    // they could override LANG.
    EXPECT_EQ(Tool("system", "env -u LC_ALL -u LC_MESSAGES LANG=de_AT.UTF-8").out.substr(0, 20),
              "CI: name: de-AT, nat");
    std::filesystem::remove_all(dir);
}
