// The shop in the workshop scene as the game builds it: its screen is built on the first opening, the
// entry button's badge and the categories' advert mode do without it until then, and it is built once.
#include "WorkshopScene.h"
#include "inventory/progress/ShopCategoryRVTable.h"
#include "inventory/screens/EnterShopButton.h"
#include "inventory/screens/ShopCategoryUI.h"
#include "inventory/screens/ShopUI.h"
#include "platform/animation/Animator.h"

class ShopDayTest : public WorkshopScene {
protected:
    void SetUp() override {
        WorkshopScene::SetUp();
        if (!IsSkipped()) Frames(2);
    }
    std::vector<ShopCategoryUI*> Cards() { return world().FindObjectsOfType<ShopCategoryUI>(true); }
};

TEST_F(ShopDayTest, EveryCategoryStartsTheNextDayOnMoneyWithTheShopNeverOpened) {
    ASSERT_TRUE(Cards().empty());
    // Every category in advert mode (as a stored game may hold it).
    ShopCategoryRVTable table;
    for (const GameContent::ShopCategoryData& data : content->ShopCategories)
        table.Entries.push_back({ShopCategoryRVTable::KeyOf(data.Category.Name), {true, 1}});
    table.Store();
    auto watching = [&] {
        int n = 0;
        for (const GameContent::ShopCategoryData& data : content->ShopCategories)
            n += ShopCategoryRVTable::GetWatchRV(data.Category.Name);
        return n;
    };

    const LevelDay* day = scene.LevelController->GetCurrentDay();
    ASSERT_TRUE(day);
    ASSERT_GE(day->Levels.size(), 2u);
    const int last = static_cast<int>(day->Levels.size()) - 1;  // the first day starts the catalogue
    scene.Inventory->SaveLastCompletedLevelIndex(last - 1);       // the day goes on
    EXPECT_EQ(watching(), static_cast<int>(content->ShopCategories.size()));
    scene.Inventory->SaveLastCompletedLevelIndex(last);  // the next level opens another day
    EXPECT_EQ(watching(), 0);
}

TEST_F(ShopDayTest, TheScreenIsBuiltOnceOnTheFirstOpeningAndTheBadgeWorksBefore) {
    ShopUI* shop = scene.Shop;
    ASSERT_TRUE(shop);
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(shop->ShopPanel, nullptr);
    EXPECT_EQ(world().FindObject("ShopScreen"), nullptr);

    // The badge follows the money with no card built: the cheapest first level is affordable or not.
    auto* enter = scene.Screens.ShopButton->GetComponent<EnterShopButton>();
    ASSERT_TRUE(enter && enter->ItemsAvailableAnimator);
    int cheapest = 0;
    for (const GameContent::ShopCategoryData& data : content->ShopCategories) {
        ASSERT_FALSE(data.Category.Levels.empty());
        const int cost = data.Category.Levels.front()->Cost;
        cheapest = cheapest == 0 ? cost : std::min(cheapest, cost);
    }
    ASSERT_GT(cheapest, 0);
    scene.Inventory->UpdateMoney(cheapest - scene.Inventory->GetCurrentMoney() - 1);
    enter->ReEvaluateUpgradeIcon();
    EXPECT_FALSE(enter->ItemsAvailableAnimator->GetBool(EnterShopButton::ActiveParameter));
    scene.Inventory->UpdateMoney(1);
    enter->ReEvaluateUpgradeIcon();
    EXPECT_TRUE(enter->ItemsAvailableAnimator->GetBool(EnterShopButton::ActiveParameter));

    shop->OpenShop(false);
    Frames(60);
    ASSERT_TRUE(shop->ShopPanel);
    EXPECT_TRUE(shop->ShopPanel->activeInHierarchy());
    EXPECT_TRUE(shop->BackButton && shop->BackButton->activeSelf());
    EXPECT_EQ(Cards().size(), content->ShopCategories.size());
    GameObject* panel = shop->ShopPanel;
    shop->CloseShop();
    Frames(60);
    EXPECT_FALSE(panel->activeInHierarchy());
    shop->OpenShop(true);
    Frames(60);
    EXPECT_EQ(shop->ShopPanel, panel);
    EXPECT_EQ(Cards().size(), content->ShopCategories.size());
    EXPECT_TRUE(shop->StartNewDayButton && shop->StartNewDayButton->activeSelf());
}
