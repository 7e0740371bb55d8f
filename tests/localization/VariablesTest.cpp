/*
 * Checks how placeholders in a text are filled in and how named values travel from a source
 * through the service to a listener. The formatting test needs no world and supplies values
 * through a lookup function. The other tests build objects in a test world, where the static
 * service calls answer from the sources present, and frames must run before a listener reports a
 * change. They also pin down what happens when two sources share a name, when no service exists
 * and when a stored list repeats a key.
 */
#include "support/TestWorld.h"
#include "tests/localization/LogCapture.h"
#include "variables/VariablesListener.h"
#include "variables/VariablesService.h"
#include "variables/VariablesSource.h"
#include "variables/VariablesUtils.h"

using namespace Quillwerk::Variables;

TEST(FormatTextTest, Placeholders) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> values;
        const char* formatted;
        std::vector<std::string> names;
    };
    // An opening brace without its closing one drops the rest, so "x{ab" gives "x", and a second
    // opening brace starts the name afresh, so "{a{b}" asks for b alone. Names are listed once per
    // use, repeats and undefined ones included.
    const Case cases[] = {
        {"Day {day} of {total}", {{"day", "3"}, {"total", "10"}}, "Day 3 of 10", {"day", "total"}},
        {"{a}{a}", {{"a", "x"}}, "xx", {"a", "a"}},
        {"{}", {}, "", {}},
        {"a}b", {}, "ab", {}},
        {"x{ab", {}, "x", {}},
        {"{a{b}", {{"b", "y"}}, "y", {"b"}},
        {"{missing}!", {}, "!", {"missing"}},
        {"{v}", {{"v", "{w}"}}, "{w}", {"v"}},  // values are not read again
    };
    for (const Case& c : cases) {
        auto [text, names] = VariablesUtils::FormatText(std::string(c.text), [&](const std::string& n) {
            auto it = c.values.find(n);
            return it == c.values.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
        EXPECT_EQ(text, c.formatted) << c.text;
        EXPECT_EQ(names, c.names) << c.text;
    }
    // With no text there is nothing to look up, so a null lookup must be accepted too.
    EXPECT_EQ(VariablesUtils::FormatText(std::nullopt, nullptr).first, "");
}

class VariablesTest : public TestWorld {};

TEST_F(VariablesTest, ListenerRaisesOnceInTheFrameAfterAChange) {
    auto* service = Make<VariablesService>("Variables");
    auto* source = Make<VariablesSource>("values");
    source->SetVariable("day", "3");
    auto* listener = Make<VariablesListener>("watch");
    listener->SetVariablesList({"day"});
    int raised = 0;
    listener->changeEvent.AddListener([&](VariablesListener*) { ++raised; });
    Frames(3);
    // Drops what the listener raised while settling, so that the count covers just the change
    // below.
    raised = 0;

    EXPECT_TRUE(source->SetVariable("day", "4"));
    Frames(3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(VariablesService::GetVariable("day"), "4");

    // Setting the value it already has reports false and must not raise the event.
    EXPECT_FALSE(source->SetVariable("day", "4"));
    Frames(3);
    EXPECT_EQ(raised, 1);

    service->_undefinedVariableValue = "?";
    EXPECT_EQ(VariablesService::GetVariable("nobody"), "?");
    EXPECT_FALSE(VariablesService::SetVariable("nobody", "1"));
    EXPECT_TRUE(VariablesService::SetVariable("day", "5"));
    EXPECT_EQ(source->GetVariable("day"), "5");
}

TEST_F(VariablesTest, LaterSourceWinsWithAWarningAndRemovalLeavesNoSource) {
    Make<VariablesService>("Variables");
    auto* first = Make<VariablesSource>("first");
    first->SetVariable("coins", "1");
    Frames(1);
    LogCapture log;
    auto* second = Make<VariablesSource>("second");
    second->SetVariable("coins", "2");
    Frames(1);
    EXPECT_EQ(VariablesService::GetVariable("coins"), "2");
    EXPECT_EQ(
        log.Count(
            LogType::Warning,
            "Multiple variable sources for variable coins, old source: first (VariablesSource), new source: "
            "second"),
        1);
    // The second source has taken over coins, so a change reported for the first is refused.
    EXPECT_FALSE(VariablesService::SetVariableValueChanged("coins", first));
    // The name is not handed back: the first source is still enabled and holds 1, yet coins
    // becomes undefined.
    second->SetEnabled(false);
    EXPECT_EQ(VariablesService::GetVariable("coins"), std::nullopt);
}

TEST_F(VariablesTest, WithoutAServiceNothingIsDefined) {
    EXPECT_EQ(VariablesService::GetVariable("day"), std::nullopt);
    EXPECT_FALSE(VariablesService::SetVariable("day", "1"));
}

TEST_F(VariablesTest, StoredListRenamesRepeatedKeys) {
    auto* source = Make<VariablesSource>("values");
    // Replacement names count renamed entries, not list positions: the second entry becomes
    // variable_0 and the third, with its empty key, variable_1.
    source->_variableList = {{"day", "1"}, {"day", "2"}, {"", "3"}};
    source->OnAfterDeserialize();
    EXPECT_EQ(source->variables(),
              (std::map<std::string, std::string>{{"day", "1"}, {"variable_0", "2"}, {"variable_1", "3"}}));
}
