#include "catalogue/ShopCategory.h"
#include "inventory/progress/ShopCategoryRVTable.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Prefs.h"
#include "support/TestWorld.h"

#include <set>
#include <string>

namespace {
class ShopTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open(Files::Combine(DataDir().string(), "settings.db"));
        ShopCategoryRVTable::Now() = [this] { return ++clock; };
    }
    void TearDown() override {
        ShopCategoryRVTable::Now() = ShopCategoryRVTable::LocalTicksNow;
        Prefs::Close();
        TestWorld::TearDown();
    }
    // The cards in advert mode, read back from the stored table.
    std::string Watching() {
        std::string out;
        for (const auto& [key, entry] : ShopCategoryRVTable::Load().Entries)
            if (entry.WatchRv) out += key.substr(0, key.size() - 3);
        return out;
    }
    int64_t clock = 1000;
};
}  // namespace

TEST_F(ShopTest, AdvertModeAlternatesAndNeverTakesEveryCategory) {
    struct Step {
        const char* card;
        bool watch;
        const char* watchingAfter;  // cards in advert mode afterwards, in table order
    };
    // Cards first seen in the order A, B, C.
    const Step steps[] = {
        {"A", true, "A"},     // the only known category may watch: there is no other to fall back on
        {"B", true, "B"},     // A and B would both watch: A, changed longest ago, goes back to money
        {"A", true, "A"},     // likewise B
        {"C", false, "A"},    // a third category, in money mode
        {"B", true, "AB"},    // C still pays with money
        {"C", true, "BC"},    // buying C with money: A (older than B) returns to money
        {"B", false, "C"},    // an advert watched for B
        {"A", false, "C"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.card) + (s.watch ? " to advert" : " to money"));
        ShopCategoryRVTable::SetWatchRV(s.card, s.watch);
        EXPECT_EQ(Watching(), s.watchingAfter);
    }
    EXPECT_FALSE(ShopCategoryRVTable::GetWatchRV("A"));
    EXPECT_TRUE(ShopCategoryRVTable::GetWatchRV("C"));

    // The stored form, compact, entries in the order first seen.
    const std::string stored = Prefs::GetString("rv_table");
    EXPECT_EQ(stored.rfind(R"({"Entries":{"A_rv":{"WatchRv":false,"LastUpdatedTicks":)", 0), 0u) << stored;
    EXPECT_NE(stored.find(R"("C_rv":{"WatchRv":true,)"), std::string::npos);
}

TEST_F(ShopTest, AskingAboutANewCategoryStoresItInMoneyMode) {
    EXPECT_FALSE(Prefs::HasKey("rv_table"));
    EXPECT_FALSE(ShopCategoryRVTable::GetWatchRV("Lamps"));
    EXPECT_EQ(Prefs::GetString("rv_table"), R"({"Entries":{"Lamps_rv":{"WatchRv":false,"LastUpdatedTicks":0}}})");
}

TEST_F(ShopTest, AnUnreadableTableReadsAsEveryCategoryInMoneyMode) {
    for (const char* stored : {"{\"Entries\":", "[1,2]", R"({"Entries":{"A_rv":{"WatchRv":"yes"}}})"}) {
        SCOPED_TRACE(stored);
        Prefs::SetString("rv_table", stored);
        EXPECT_FALSE(ShopCategoryRVTable::GetWatchRV("A"));
        ShopCategoryRVTable::SetWatchRV("A", true);
        EXPECT_TRUE(ShopCategoryRVTable::GetWatchRV("A"));
    }
}

TEST(ShopCategoryTest, NextLevelIsTheOneAfterTheHighestOwned) {
    ShopItem l1("lamp_1", 100), l2("lamp_2", 200), l3("lamp_3", 300);
    ShopCategory lamps;
    lamps.Levels = {&l1, &l2, &l3};
    struct Case {
        std::set<std::string> owned;
        const ShopItem* next;
    };
    const Case cases[] = {
        {{}, &l1}, {{"lamp_1"}, &l2}, {{"lamp_2"}, &l3}, {{"lamp_1", "lamp_3"}, nullptr}, {{"lamp_3"}, nullptr},
    };
    for (const Case& c : cases) {
        const ShopItem* next =
            lamps.GetNextAvailableItem([&](const ShopItem& level) { return c.owned.count(level.UniqueId) > 0; });
        EXPECT_EQ(next, c.next) << c.owned.size() << " owned";
    }
    EXPECT_EQ(lamps.DisplayedLevel(&l3), 3);
    ShopItem unnamed("", 5);
    lamps.Levels.push_back(&unnamed);
    EXPECT_FALSE(lamps.IsValid());
}
