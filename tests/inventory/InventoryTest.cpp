// The inventory store: first run, recency order, stored texts, money, level completion, maintenance.
#include "inventory/DyeInventoryItem.h"
#include "inventory/Inventory.h"
#include "platform/Prefs.h"
#include "support/TestWorld.h"

namespace {
class InventoryTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
        initial.InitialMoney = 50;
        initial.InitialUnlockedInventoryItems = {&a, &b, &c};
    }
    void TearDown() override {
        Prefs::Close();
        TestWorld::TearDown();
    }
    Inventory* Create() {
        ConstructionScope scope(world());
        Inventory* inv = Make<Inventory>("Inventory");
        inv->InitialInventory = &initial;
        inv->OnMoneyChanged.AddListener([this](int m) { moneyEvents.push_back(m); });
        return inv;
    }
    // The next start of the game: the running inventory goes, a new one loads the stored state.
    Inventory* Restart(Inventory* running) {
        world().Destroy(running->gameObject());
        Frames(1);
        moneyEvents.clear();
        return Create();
    }
    DyeInventoryItem a{"a", {}}, b{"b", {}}, c{"c", {}}, d{"d", {}}, e{"e", {}};
    InitialInventory initial;
    std::vector<int> moneyEvents;
};
}  // namespace

TEST_F(InventoryTest, FirstRunOwnsAndHasViewedTheInitialItemsWithoutStoringThem) {
    Inventory* inv = Create();
    EXPECT_EQ(inv->UnlockedInventoryIds(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(inv->ViewedInventoryIds(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(inv->GetCurrentMoney(), 50);
    EXPECT_EQ(moneyEvents, std::vector<int>{50});
    EXPECT_FALSE(Prefs::HasKey("inventory"));
    EXPECT_FALSE(Prefs::HasKey("keshkolica"));
    EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), -1);
}

TEST_F(InventoryTest, UnlockKeepsRecencyOrderAndStoresCompactJson) {
    Inventory* inv = Create();
    std::vector<std::string> unlockedEvents;
    inv->OnItemUnlocked.AddListener([&](const std::string& id) { unlockedEvents.push_back(id); });
    inv->Unlock(std::vector<const DyeInventoryItem*>{&d, &a, &e});
    EXPECT_EQ(unlockedEvents, (std::vector<std::string>{"d", "a", "e"}));  // also for the owned "a"
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["e","d","c","b","a"])");
    inv->Unlock(std::vector<const DyeInventoryItem*>{});
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["e","d","c","b","a"])");

    std::vector<const DyeInventoryItem*> items{&a, &b, &c, &d, &e, &a};
    std::vector<const DyeInventoryItem*> newest{&e, &d, &c, &b, &a, &a};
    EXPECT_EQ(inv->FilterUnlocked(items, true), newest);
    EXPECT_EQ(inv->FilterUnlocked(items, false), items);

    inv->MarkViewed(std::vector<const DyeInventoryItem*>{&e, &a});
    EXPECT_EQ(Prefs::GetString("viewed_inventory"), R"(["a","b","c","e"])");
    EXPECT_TRUE(inv->IsViewed(&e));
    EXPECT_FALSE(inv->IsViewed(&d));
    EXPECT_FALSE(inv->IsUnlocked(nullptr));
}

TEST_F(InventoryTest, StoredStateSurvivesARestart) {
    Prefs::SetString("inventory", R"(["d","a"])");
    Prefs::SetInt("keshkolica", 7);
    Inventory* inv = Create();
    EXPECT_EQ(inv->UnlockedInventoryIds(), (std::vector<std::string>{"c", "b", "d", "a"}));
    EXPECT_EQ(inv->GetCurrentMoney(), 7);
}

TEST_F(InventoryTest, TheStoredListsReadBackInTheirOrderAtTheNextStart) {
    Inventory* inv = Create();
    inv->Unlock(std::vector<const DyeInventoryItem*>{});
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["c","b","a"])");  // the initial items, stored at last
    inv->Unlock(std::vector<const DyeInventoryItem*>{&e, &d});
    inv->MarkViewed(std::vector<const DyeInventoryItem*>{&d});
    std::vector<std::string> unlocked = inv->UnlockedInventoryIds(), viewed = inv->ViewedInventoryIds();
    inv = Restart(inv);
    EXPECT_EQ(inv->UnlockedInventoryIds(), unlocked);
    EXPECT_EQ(inv->ViewedInventoryIds(), viewed);
    EXPECT_EQ(inv->UnlockedInventoryIds(), (std::vector<std::string>{"d", "e", "c", "b", "a"}));
}

TEST_F(InventoryTest, MoneyMayGoNegativeAndEveryChangeIsStoredAndAnnounced) {
    Inventory* inv = Create();
    inv->UpdateMoney(-80);
    inv->UpdateMoney(0);
    EXPECT_EQ(inv->GetCurrentMoney(), -30);
    EXPECT_EQ(Prefs::GetInt("keshkolica"), -30);
    EXPECT_EQ(moneyEvents, (std::vector<int>{50, -30, -30}));
}

TEST_F(InventoryTest, LevelCompletedIsStoredBeforeItsEventAndMaintenanceClearsOnlyTheKey) {
    Inventory* inv = Create();
    int seen = -2;
    inv->OnLevelCompleted.AddListener(
        [&](int i) { seen = Inventory::ReadLastCompletedLevelLevelIndex() * 100 + i; });
    inv->SaveLastCompletedLevelIndex(3);
    EXPECT_EQ(seen, 303);
    inv->UpdateMoney(5);
    inv->Unlock(std::vector<const DyeInventoryItem*>{&d});
    inv->MarkViewed(std::vector<const DyeInventoryItem*>{&d});

    inv->ClearInventory();
    inv->ClearViewedInventory();
    inv->ClearMoney();
    inv->ClearLastCompletedLevel();
    for (const char* key : {"inventory", "viewed_inventory", "keshkolica", "zadnjo_nivo"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_TRUE(inv->IsUnlocked(&d));
    EXPECT_EQ(inv->GetCurrentMoney(), 55);
    // The clears show at the next start.
    inv = Restart(inv);
    EXPECT_EQ(inv->GetCurrentMoney(), 50);
    EXPECT_EQ(moneyEvents, std::vector<int>{50});
    EXPECT_FALSE(inv->IsUnlocked(&d));
    EXPECT_FALSE(inv->IsViewed(&d));
    EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), -1);
}

TEST_F(InventoryTest, ADamagedStoredListReadsAsEmpty) {
    Prefs::SetString("inventory", "[\"a\",");
    Inventory* inv = Create();
    EXPECT_EQ(inv->UnlockedInventoryIds(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(InventoryTest, ASecondInventoryDestroysItselfAndTheFirstStays) {
    Inventory* first = Create();
    Inventory* second = Create();
    Frames(1);
    EXPECT_EQ(Inventory::Instance(), first);
    EXPECT_NE(first, second);
}
