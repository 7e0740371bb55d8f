// The economy's answers follow the level the controller has set up.
#include "LevelScene.h"
#include "catalogue/BottleInventoryItem.h"

namespace {
class EconomyLevelTest : public LevelScene {};
}  // namespace

TEST_F(EconomyLevelTest, AmountsAndBoxRewardsOfTheCurrentLevel) {
    MakeCatalogue({3, 3});
    for (int i : {1, 3}) LevelAt(i).VipClientAfterLevel = true;
    for (int i : {1, 4}) LevelAt(i).ToolBoxAfterLevel = true;
    BottleInventoryItem b1{"b1", {}}, b2{"b2", {}};
    economySettings.BaseLevelReward = 10;
    economySettings.StepLevelReward = 5;
    economySettings.DayEndMultiplier = 1.5f;
    economySettings.BaseVipReward = 100;
    economySettings.BaseStepVipReward = 20;
    economySettings.StepVipReward = 5;
    economySettings.BoxRewards = {&b1, &b2};
    Build(2);
    Frames(1);
    struct Case {
        int level;
        int levelReward, dayReward, vipReward;
        const IDisplayableInventoryItem* box;
    } cases[] = {
        // Day one: 1.5 x (10 + 15 + 20) = 67.5, rounded to the even 68; day two: 1.5 x 90 = 135.
        // The VIP after the first VIP-flagged level is paid the base, each later one 25 more.
        {0, 10, 68, 100, nullptr}, {1, 15, 68, 100, &b1},  {2, 20, 68, 125, &b1},
        {3, 25, 135, 125, &b1},    {4, 30, 135, 150, &b2}, {5, 35, 135, 150, &b2},
    };
    for (const Case& c : cases) {
        controller->LoadLevel(&LevelAt(c.level));
        EXPECT_EQ(economy->GetLevelReward(), c.levelReward) << c.level;
        EXPECT_EQ(economy->GetDayReward(), c.dayReward) << c.level;
        EXPECT_EQ(economy->GetVipReward(), c.vipReward) << c.level;
        EXPECT_EQ(economy->GetNextBoxReward(), c.box) << c.level;
    }
    auto bottles = economy->GetUnlockablesInOrderUnlocked<BottleInventoryItem>();
    using Entry = std::pair<const BottleInventoryItem*, int>;
    EXPECT_EQ(bottles, (std::vector<Entry>{{&b1, 1}, {&b2, 4}}));
}
