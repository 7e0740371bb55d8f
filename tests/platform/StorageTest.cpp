// Stored settings, files, JSON and text formatting.
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "platform/core/Prefs.h"
#include "support/TestWorld.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir("dyehouse-prefs");
        path_ = (dir_ / "settings.db").string();
    }
    void TearDown() override {
        Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::string path_;
};
}  // namespace

TEST_F(PrefsTest, ValuesSurviveReopenAndKeepTheirTypes) {
    Prefs::Open(path_);
    Prefs::SetInt("coins", 1250);
    Prefs::SetFloat("volume", 0.75f);
    Prefs::SetString("name", "Tie'); DROP TABLE prefs;--");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Close();

    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("coins"), 1250);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Prefs::GetString("name"), "Tie'); DROP TABLE prefs;--");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("name", 3), 3) << "a text read as an int gives the default";
}

TEST_F(PrefsTest, AValueSetBeforeTheProcessIsKilledIsKept) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Prefs::Open(path_);
        Prefs::SetInt("level", 42);
        _exit(0);  // no Close, no Save: as if the process were killed
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Prefs::Open(path_);
    EXPECT_EQ(Prefs::GetInt("level"), 42);
}

TEST_F(PrefsTest, ACorruptFileIsMovedAsideNotOverwritten) {
    {
        std::ofstream f(path_, std::ios::binary);
        f << "this is not a database, it is a player's save we must not lose";
    }
    Prefs::Open(path_);
    std::string aside = Prefs::LastMovedAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_NE(aside.find(".corrupt-"), std::string::npos);
    EXPECT_EQ(Files::ReadText(aside).value_or(""),
              "this is not a database, it is a player's save we must not lose");
    Prefs::SetInt("fresh", 1);
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);

    // Broken again within the same second: the first copy must survive next to the second.
    Prefs::Close();
    {
        std::ofstream f(path_, std::ios::binary | std::ios::trunc);
        f << "a second broken save";
    }
    Prefs::Open(path_);
    std::string second = Prefs::LastMovedAside();
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, aside);
    EXPECT_EQ(Files::ReadText(aside).value_or(""),
              "this is not a database, it is a player's save we must not lose");
    EXPECT_EQ(Files::ReadText(second).value_or(""), "a second broken save");
}

TEST(FilesTest, WriteReplacesAtomicallyAndReadsBack) {
    auto dir = MakeTempDir("dyehouse-files");
    auto path = (dir / "sub" / "a.txt").string();
    Files::WriteText(path, "one");
    Files::WriteText(path, "two");
    EXPECT_EQ(Files::ReadText(path).value_or(""), "two");
    EXPECT_EQ(Files::ListFiles((dir / "sub").string()).size(), 1u) << "no temporary file left behind";
    std::filesystem::remove_all(dir);
}

TEST(JsonTest, CompactHasNoBlanksAndParseReportsErrors) {
    Json j = Json::array({"a", "b"});
    EXPECT_EQ(JsonUtil::Compact(j), R"(["a","b"])");
    EXPECT_NE(JsonUtil::Indented(Json{{"k", 1}}).find("\n    \"k\": 1"), std::string::npos);
    std::string error;
    EXPECT_FALSE(JsonUtil::Parse("{\"a\":", &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(JsonTest, NestingIsLimitedAndMessagesQuoteOnlyAnExcerpt) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string error;
    EXPECT_TRUE(JsonUtil::Parse(nested(JsonUtil::kMaxDepth), &error)) << error;
    EXPECT_TRUE(JsonUtil::Parse(R"({"a": [{"b": "[[[[[[[[[["}]})"));  // brackets inside a text do not count
    for (const std::string& deep : {nested(JsonUtil::kMaxDepth + 1), nested(100000)}) {
        EXPECT_FALSE(JsonUtil::Parse(deep, &error));
        EXPECT_EQ(error, "nested deeper than 64 levels of arrays and objects");
    }
    // The parser quotes the token it stopped in: here an unterminated text of a megabyte.
    EXPECT_FALSE(JsonUtil::Parse("[\"" + std::string(1 << 20, 'a'), &error));
    EXPECT_NE(error.find("last read: '\"aaa"), std::string::npos) << error;
    EXPECT_LT(error.size(), 300u);

    // Excerpts visit no more of a value than they show: a value far deeper than any parse gives.
    Json deep = 1;
    for (int i = 0; i < 100000; ++i) deep = Json::array({std::move(deep)});
    EXPECT_EQ(JsonUtil::Excerpt(deep), std::string(77, '[') + "...");
    const struct {
        Json value;
        std::string excerpt;
    } cases[] = {
        {Json{{"k", {1, "two", nullptr}}}, R"({"k":[1,"two",null]})"},
        {Json(std::string(1000, 'x')), "\"" + std::string(76, 'x') + "..."},
        {Json{{std::string(200, 'k'), 1}}, "{\"" + std::string(75, 'k') + "..."},
        {Json(std::string(78, 'x') + "\u00e9"), "\"" + std::string(76, 'x') + "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonUtil::Excerpt(c.value), c.excerpt);
    // A cut never splits a UTF-8 sequence.
    EXPECT_EQ(JsonUtil::Shorten(std::string(37, 'x') + "\u00e9yyyy", 41), std::string(37, 'x') + "...");
}

TEST(FormatTest, CompositeFormatting) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {Text::Format("{0} of {1}", 3, "five"), "3 of five"},
        {Text::Format("{0:D2}:{1:D2}", 5, 7), "05:07"},
        {Text::Format("{0:N0}", 1234567), "1,234,567"},
        {Text::Format("{0:0.00}", 2.5f), "2.50"},
        {Text::Format("{0}", true), "True"},
        {Text::Format("{{literal}} {0}", 1), "{literal} 1"},
        {Text::FloatToString(0.1f), "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}
