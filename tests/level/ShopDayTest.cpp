// The shop's advert mode across days in the workshop scene as the game builds it: the categories go back
// on money when a day ends even though the shop was never opened (its cards have never been active).
#include "LevelScene.h"
#include "content/GameContent.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "inventory/progress/ShopCategoryRVTable.h"
#include "inventory/screens/ShopCategoryUI.h"
#include "support/GlTest.h"

using ShopDayTest = LevelScene;

TEST_F(ShopDayTest, EveryCategoryStartsTheNextDayOnMoneyWithTheShopNeverOpened) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    Frames(2);
    std::vector<ShopCategoryUI*> cards = world().FindObjectsOfType<ShopCategoryUI>(true);
    ASSERT_EQ(cards.size(), content->ShopCategories.size());
    for (ShopCategoryUI* card : cards) ASSERT_FALSE(card->gameObject()->activeInHierarchy());

    // Every category in advert mode (as a stored game may hold it).
    ShopCategoryRVTable table;
    for (ShopCategoryUI* card : cards)
        table.Entries.push_back({ShopCategoryRVTable::KeyOf(card->CardName()), {true, 1}});
    table.Store();
    auto watching = [&] {
        int n = 0;
        for (ShopCategoryUI* card : cards) n += ShopCategoryRVTable::GetWatchRV(card->CardName());
        return n;
    };

    const LevelDay* day = scene.LevelController->GetCurrentDay();
    ASSERT_TRUE(day);
    ASSERT_GE(day->Levels.size(), 2u);
    const int last = static_cast<int>(day->Levels.size()) - 1;  // the first day starts the catalogue
    scene.Inventory->SaveLastCompletedLevelIndex(last - 1);       // the day goes on
    EXPECT_EQ(watching(), static_cast<int>(cards.size()));
    scene.Inventory->SaveLastCompletedLevelIndex(last);  // the next level opens another day
    EXPECT_EQ(watching(), 0);
}
