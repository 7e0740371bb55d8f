// Economy formulas and the tool-box reward order.
#include "content/JsonCursor.h"
#include "catalogue/AquariumInventoryItem.h"
#include "catalogue/BottleInventoryItem.h"
#include "catalogue/DyeInventoryItem.h"
#include "inventory/progress/EconomySettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {
// A catalogue of one day per entry of `dayLengths`, with tool-box flags at the given global indices.
struct Catalogue {
    std::vector<std::unique_ptr<Level>> levels;
    LevelSeries series;
    Catalogue(std::vector<int> dayLengths, std::vector<int> toolBoxAt, std::vector<int> vipAt = {}) {
        for (int length : dayLengths) {
            LevelDay day;
            for (int i = 0; i < length; ++i) {
                auto level = std::make_unique<Level>();
                int index = static_cast<int>(levels.size());
                level->ToolBoxAfterLevel = std::count(toolBoxAt.begin(), toolBoxAt.end(), index) > 0;
                level->VipClientAfterLevel = std::count(vipAt.begin(), vipAt.end(), index) > 0;
                day.Levels.push_back(level.get());
                levels.push_back(std::move(level));
            }
            series.Days.push_back(day);
        }
    }
};
}  // namespace

TEST(EconomySettingsTest, LevelDayAndVipRewards) {
    EconomySettings s;
    s.BaseLevelReward = 10;
    s.StepLevelReward = 5;
    s.DayEndMultiplier = 1.5f;
    s.BaseVipReward = 100;
    s.BaseStepVipReward = 20;
    s.StepVipReward = 5;
    EXPECT_EQ(s.GetLevelReward(0), 10);
    EXPECT_EQ(s.GetLevelReward(4), 30);
    EXPECT_EQ(s.GetDayReward({4, 5, 6}), 158);  // 1.5 * 105 = 157.5
    EXPECT_EQ(s.GetDayReward({}), 0);
    EXPECT_EQ(s.GetVipReward(0), 100);
    EXPECT_EQ(s.GetVipReward(1), 125);

    struct Case {
        int base;
        float multiplier;
        int expected;
    } cases[] = {
        {5, 0.5f, 2},   {7, 0.5f, 4},  {1, 2.5f, 2}, {3, 0.5f, 2},
        {10, 0.1f, 1},  {25, 0.1f, 2},  // 2.5 in single precision (2.50000004 in double, which would give 3)
        {-5, 0.5f, -2}, {-7, 0.5f, -4}};
    for (const Case& c : cases) {
        s.BaseLevelReward = c.base;
        s.StepLevelReward = 0;
        s.DayEndMultiplier = c.multiplier;
        EXPECT_EQ(s.GetDayReward({0}), c.expected) << c.base << " x " << c.multiplier;
    }
    // Sums and products past the range of money are held at its ends.
    s.BaseLevelReward = std::numeric_limits<int>::max();
    s.DayEndMultiplier = 1.0f;
    EXPECT_EQ(s.GetDayReward({0, 1}), std::numeric_limits<int>::max());
    s.DayEndMultiplier = -1.0f;
    EXPECT_EQ(s.GetDayReward({0, 1}), std::numeric_limits<int>::min());
    s.DayEndMultiplier = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(s.GetDayReward({0}), 0);
}

TEST(EconomySettingsTest, BoxRewardBeforeWithinAndPastTheList) {
    Catalogue cat({3, 4}, {1, 3, 5});
    BottleInventoryItem b1{"b1", {}}, b2{"b2", {}};
    EconomySettings s;
    s.BoxRewards = {&b1, &b2};
    const auto& levels = cat.series.GetLevels();
    struct Case {
        int current;
        const IDisplayableInventoryItem* expected;
    } cases[] = {{0, nullptr}, {1, &b1}, {2, &b1}, {3, &b2}, {4, &b2}, {5, nullptr}, {99, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(s.GetNextBoxReward(levels, c.current), c.expected) << c.current;
    EXPECT_EQ(s.GetBoxRewardForIndex(2), nullptr);
    // A level index past the end counts all levels.
    s.BoxRewards.push_back(&b2);
    EXPECT_EQ(s.GetNextBoxReward(levels, 99), &b2);
}

TEST(EconomySettingsTest, UnlockablesOfOneKindInTheOrderEarned) {
    Catalogue cat({2, 3}, {0, 1, 3, 4});
    BottleInventoryItem b1{"b1", {}}, b2{"b2", {}};
    AquariumInventoryItem a1{"a1", {}};
    EconomySettings s;
    s.BoxRewards = {&b1, &a1, &b2, &b1};
    auto bottles = s.GetUnlockablesInOrderUnlocked<BottleInventoryItem>(cat.series);
    using Entry = std::pair<const BottleInventoryItem*, int>;
    EXPECT_EQ(bottles, (std::vector<Entry>{{&b1, 4}, {&b2, 3}}));
    EXPECT_TRUE(s.GetUnlockablesInOrderUnlocked<DyeInventoryItem>(cat.series).empty());
    s.BoxRewards = {&a1};  // shorter than the tool-box levels: the rest give nothing
    EXPECT_EQ(s.GetUnlockablesInOrderUnlocked<AquariumInventoryItem>(cat.series).size(), 1u);
}

// Amounts in the economy and initial inventory files are read as 32-bit money or single floats: a value
// beyond that range is refused with its path instead of loading wrapped or infinite.
TEST(EconomyDataTest, AmountsOutsideTheRangeOfMoneyAreRefused) {
    Json data =
        Json::parse(R"({"ok": -2147483648, "most": 2147483647, "over": 2147483648, "under": -2147483649,
                               "huge": 1e40, "half": 0.5})");
    JsonCursor root(data, "economy.json");
    EXPECT_EQ(root["ok"].Int(), -2147483648);
    EXPECT_EQ(root["most"].Int(), 2147483647);
    EXPECT_EQ(root["half"].Float(), 0.5f);
    for (const char* key : {"over", "under", "huge"}) {
        try {
            key == std::string("huge") ? (void)root[key].Float() : (void)root[key].Int();
            ADD_FAILURE() << key << " loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Path, std::string("/") + key);
            EXPECT_NE(std::string(e.what()).find("out of range"), std::string::npos) << e.what();
        }
    }
}
