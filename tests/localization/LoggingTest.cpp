/*
 * Checks what components write to the log: the prefix before a message, the level filter, the
 * class names and the text forms of containers. Loggers are kept by type in a static registry that
 * outlives a case, so the cases that look at a logger use types of their own.
 */
#include <map>
#include <utility>
#include <vector>

#include "localization/LocalizationService.h"
#include "common/ObjectLoggerExt.h"
#include "common/QuillBehaviour.h"
#include "common/ToStringExts.h"
#include "common/service/Service.h"
#include "support/TestWorld.h"
#include "tests/localization/LogCapture.h"

using namespace Quillwerk::Common;

namespace {
class ChattyComponent : public QuillBehaviour {};
class QuietComponent : public QuillBehaviour {};
class StaticOnly {};
}  // namespace

class LoggingTest : public TestWorld {};

TEST_F(LoggingTest, FirstMessageCreatesLoggerWithEveryPrefixPart) {
    LogCapture log;
    // The braces in the name must survive: the argument 5 goes into the message and not into the
    // prefix.
    auto* c = Make<ChattyComponent>("Chatty {0}");
    Frames(3);
    c->LogLog("hello {0}", 5);
    ASSERT_EQ(log.lines.size(), 1u);
    // Thread number and game time are not fixed, so they are read here. The time matches exactly
    // because no frame runs after the message.
    std::string expected = "[" + std::to_string(ObjectLoggerExt::CurrentThreadNumber()) + "] [" +
                           Text::FloatToString(world().time) + "](ChattyComponent)(Chatty {0}) hello 5";
    EXPECT_EQ(log.lines[0].text, expected);
    const LoggerConfig& config = c->loggerConfig();
    EXPECT_TRUE(config.logClassName && config.logObjectName && config.logThreadId && config.logGameTime);
}

TEST_F(LoggingTest, FilterPassesLevelsUpToItsOwn) {
    LogCapture log;
    auto* c = Make<QuietComponent>("quiet");
    // Warning passes warnings and errors and drops plain messages: three calls, two lines.
    c->logger().filterLogType = LogType::Warning;
    c->LogLog("dropped");
    c->LogWarn("warned");
    c->LogError("failed");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].type, LogType::Warning);
    EXPECT_EQ(log.lines[1].type, LogType::Error);
}

TEST_F(LoggingTest, StaticChannelWritesNothingButMakesTheEntry) {
    LogCapture log;
    ObjectLoggerExt::loggers().erase(typeid(StaticOnly));  // as if the run had just begun
    QuillBehaviour::LogError<StaticOnly>("never shown {0}", 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ObjectLoggerExt::loggers().count(typeid(StaticOnly)), 1u);
}

TEST_F(LoggingTest, ClassNamesDropNamespacesAndKeepTemplateArity) {
    EXPECT_EQ(ObjectLoggerExt::SimpleClassName(typeid(Quillwerk::Localization::LocalizationService)),
              "LocalizationService");
    // A template is written as its bare name, a backquote and the number of its arguments, one
    // here.
    EXPECT_EQ(ObjectLoggerExt::SimpleClassName(
                  typeid(Service::Service<Quillwerk::Localization::LocalizationService>)),
              "Service`1");
}

TEST(ToStringExtsTest, Forms) {
    using ToStringExts::ToStringExt;
    EXPECT_EQ(ToStringExt(std::vector<int>{}), "[]");
    // An empty map gives an empty string while an empty vector keeps its brackets, because maps
    // are written without an outer pair.
    EXPECT_EQ(ToStringExt(std::map<std::string, int>{}), "");
    EXPECT_EQ(ToStringExt(std::vector<std::string>{"a", "b"}), "[a, b]");
    EXPECT_EQ(ToStringExt(std::vector<std::vector<int>>{{1, 2}, {}}), "[[1, 2], []]");
    EXPECT_EQ(ToStringExt(std::make_pair(std::string("k"), 3)), "[k] => 3");
    EXPECT_EQ(ToStringExt(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "[a] => 1, [b] => 2");
    EXPECT_EQ(ToStringExt(std::map<std::string, std::map<std::string, int>>{{"x", {{"a", 1}}}}),
              "[x] => [a] => 1");
    // A vector of bool hands out proxies instead of real bools, so its True and False forms need a
    // check of their own.
    EXPECT_EQ(ToStringExt(std::map<std::string, std::vector<bool>>{{"x", {true, false}}}),
              "[x] => [True, False]");
}
