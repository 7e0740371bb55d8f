// The inventory store: first run, recency order, stored texts, money, level completion, maintenance.
#include "catalogue/DyeInventoryItem.h"
#include "inventory/progress/Inventory.h"
#include "localization/LogCapture.h"
#include "platform/core/Json.h"
#include "platform/core/Prefs.h"
#include "support/SettingsFile.h"
#include "support/TestWorld.h"

#include <functional>
#include <limits>

namespace {
// Fixture for tests that work on the stored state. Each one gets a settings.db in its data
// directory, 50 as initial money and the dyes a, b and c as initial items, with d and e left over
// to be earned. A test that wants an older state in the store writes it through Prefs before it
// calls Create, because the inventory reads the keys while it starts.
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
        // The initial inventory and the money listener have to be attached before this scope
        // closes. FirstRunOwnsAndHasViewedTheInitialItemsWithoutStoringThem expects the starting
        // amount of 50 among the events without running a frame, so the load must come after the
        // listener is added.
        ConstructionScope scope(world());
        Inventory* inv = Make<Inventory>("Inventory");
        inv->InitialInventory = &initial;
        inv->OnMoneyChanged.AddListener([this](int m) { moneyEvents.push_back(m); });
        return inv;
    }
    // The next start of the game: the running inventory goes, a new one loads the stored state.
    Inventory* Restart(Inventory* running) {
        // Destroying alone is not enough: the frame that follows lets the old inventory go.
        // Without it the new one would count as a second inventory, and that kind destroys itself.
        // The settings stay open throughout, so the stored state is what passes from one to the
        // other.
        world().Destroy(running->gameObject());
        Frames(1);
        // Only what the new inventory announces should remain, so a test can compare the list with
        // its starting amount alone.
        moneyEvents.clear();
        return Create();
    }
    // The initial inventory and the item lists in the tests point at these members, so they have
    // to live as long as the fixture.
    DyeInventoryItem a{"a", {}}, b{"b", {}}, c{"c", {}}, d{"d", {}}, e{"e", {}};
    InitialInventory initial;
    std::vector<int> moneyEvents;
};
}  // namespace

TEST_F(InventoryTest, FirstRunOwnsAndHasViewedTheInitialItemsWithoutStoringThem) {
    Inventory* inv = Create();
    // The two lists run in opposite directions: an unlocked item goes to the front, so a, b, c
    // reads c, b, a, while a viewed item goes to the end and keeps the order a, b, c.
    EXPECT_EQ(inv->UnlockedInventoryIds(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(inv->ViewedInventoryIds(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(inv->GetCurrentMoney(), 50);
    EXPECT_EQ(moneyEvents, std::vector<int>{50});
    EXPECT_FALSE(Prefs::HasKey("inventory"));
    EXPECT_FALSE(Prefs::HasKey("keshkolica"));
    // -1 stands for no level completed, since level indices start at 0.
    EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), -1);
}

TEST_F(InventoryTest, UnlockKeepsRecencyOrderAndStoresCompactJson) {
    Inventory* inv = Create();
    std::vector<std::string> unlockedEvents;
    inv->OnItemUnlocked.AddListener([&](const std::string& id) { unlockedEvents.push_back(id); });
    // From c, b, a the new d goes to the front, the owned a keeps its place and e goes in front of
    // d, which gives e, d, c, b, a. An item that is already owned is announced but never moved.
    inv->Unlock(std::vector<const DyeInventoryItem*>{&d, &a, &e});
    EXPECT_EQ(unlockedEvents, (std::vector<std::string>{"d", "a", "e"}));  // also for the owned "a"
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["e","d","c","b","a"])");
    inv->Unlock(std::vector<const DyeInventoryItem*>{});
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["e","d","c","b","a"])");

    // The list holds a twice on purpose. Sorting by recency keeps both entries, side by side at
    // the end, and without sorting the list comes back in the order it was given.
    std::vector<const DyeInventoryItem*> items{&a, &b, &c, &d, &e, &a};
    std::vector<const DyeInventoryItem*> newest{&e, &d, &c, &b, &a, &a};
    EXPECT_EQ(inv->FilterUnlocked(items, true), newest);
    EXPECT_EQ(inv->FilterUnlocked(items, false), items);

    // Viewed ids are appended, so e lands last, and a, which was viewed from the start, is neither
    // moved nor repeated.
    inv->MarkViewed(std::vector<const DyeInventoryItem*>{&e, &a});
    EXPECT_EQ(Prefs::GetString("viewed_inventory"), R"(["a","b","c","e"])");
    EXPECT_TRUE(inv->IsViewed(&e));
    EXPECT_FALSE(inv->IsViewed(&d));
    EXPECT_FALSE(inv->IsUnlocked(nullptr));
}

TEST_F(InventoryTest, StoredStateSurvivesARestart) {
    // The stored list lacks b and c. They are added in the order of the initial items, each at the
    // front: d, a becomes b, d, a and then c, b, d, a. The a that is already stored keeps its
    // place at the end.
    Prefs::SetString("inventory", R"(["d","a"])");
    // A stored amount wins over the initial 50.
    Prefs::SetInt("keshkolica", 7);
    Inventory* inv = Create();
    EXPECT_EQ(inv->UnlockedInventoryIds(), (std::vector<std::string>{"c", "b", "d", "a"}));
    EXPECT_EQ(inv->GetCurrentMoney(), 7);
}

// Listeners see the new in-memory state; a list is stored once after its last item's event, money before
// its event.
TEST_F(InventoryTest, EventsSeeTheNewStateAndListsAreStoredAfterTheLastItem) {
    Inventory* inv = Create();
    // Unlocking and viewing nothing still writes both lists. That puts the initial items into the
    // store, so the texts expected below show the old list during the events instead of an empty
    // one.
    inv->Unlock(std::vector<const DyeInventoryItem*>{});
    inv->MarkViewed(std::vector<const DyeInventoryItem*>{});
    std::vector<std::string> seen;
    // The sum of the two checks tells how far the batch has come: 1 while d is announced and 2
    // while e is. The items therefore enter memory one by one, not all before the first event.
    inv->OnItemUnlocked.AddListener([&](const std::string& id) {
        seen.push_back("unlocked " + id +
                       " owned:" + std::to_string(inv->IsUnlocked(&d) + inv->IsUnlocked(&e)) +
                       " stored:" + Prefs::GetString("inventory"));
    });
    inv->OnItemViewed.AddListener([&](const std::string& id) {
        seen.push_back("viewed " + id + " seen:" + std::to_string(inv->IsViewed(&d) + inv->IsViewed(&e)) +
                       " stored:" + Prefs::GetString("viewed_inventory"));
    });
    inv->OnMoneyChanged.AddListener([&](int money) {
        seen.push_back("money " + std::to_string(money) +
                       " stored:" + std::to_string(Prefs::GetInt("keshkolica")));
    });
    inv->Unlock(std::vector<const DyeInventoryItem*>{&d, &e});
    inv->MarkViewed(std::vector<const DyeInventoryItem*>{&d, &e});
    // 50 - 5 = 45, and the listener already finds 45 in the store, unlike the lists, which it sees
    // in their old state.
    inv->UpdateMoney(-5);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        R"(unlocked d owned:1 stored:["c","b","a"])",
                        R"(unlocked e owned:2 stored:["c","b","a"])",
                        R"(viewed d seen:1 stored:["a","b","c"])",
                        R"(viewed e seen:2 stored:["a","b","c"])",
                        "money 45 stored:45",
                    }));
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["e","d","c","b","a"])");
    EXPECT_EQ(Prefs::GetString("viewed_inventory"), R"(["a","b","c","d","e"])");
}

TEST_F(InventoryTest, TheStoredListsReadBackInTheirOrderAtTheNextStart) {
    Inventory* inv = Create();
    inv->Unlock(std::vector<const DyeInventoryItem*>{});
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["c","b","a"])");  // the initial items, stored at last
    // e is unlocked before d, so d is the newer one and the final order is d, e, c, b, a.
    inv->Unlock(std::vector<const DyeInventoryItem*>{&e, &d});
    inv->MarkViewed(std::vector<const DyeInventoryItem*>{&d});
    // Taken as copies, since the restart destroys the inventory they come from.
    std::vector<std::string> unlocked = inv->UnlockedInventoryIds(), viewed = inv->ViewedInventoryIds();
    inv = Restart(inv);
    EXPECT_EQ(inv->UnlockedInventoryIds(), unlocked);
    EXPECT_EQ(inv->ViewedInventoryIds(), viewed);
    EXPECT_EQ(inv->UnlockedInventoryIds(), (std::vector<std::string>{"d", "e", "c", "b", "a"}));
}

TEST_F(InventoryTest, MoneyMayGoNegativeAndEveryChangeIsStoredAndAnnounced) {
    Inventory* inv = Create();
    // 50 - 80 = -30. The change by 0 that follows is announced as well, which is why -30 appears
    // twice in the events.
    inv->UpdateMoney(-80);
    inv->UpdateMoney(0);
    EXPECT_EQ(inv->GetCurrentMoney(), -30);
    EXPECT_EQ(Prefs::GetInt("keshkolica"), -30);
    EXPECT_EQ(moneyEvents, (std::vector<int>{50, -30, -30}));
    // Huge amounts stop at the ends of the range instead of wrapping to the other sign.
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // The first step stays in range, -30 + most = most - 30, and only the second one is held at
    // the top. On the way down, most + least = -1 is still in range, so it again takes a second
    // step to pass the lower end.
    inv->UpdateMoney(most);
    EXPECT_EQ(inv->GetCurrentMoney(), most - 30);
    inv->UpdateMoney(most);
    EXPECT_EQ(Prefs::GetInt("keshkolica"), most);
    inv->UpdateMoney(least);
    inv->UpdateMoney(least);
    EXPECT_EQ(inv->GetCurrentMoney(), least);
    EXPECT_EQ(moneyEvents.back(), least);
}

TEST_F(InventoryTest, IdentifiersAreStoredWithJsonEscapingAndUnknownOnesAreKept) {
    // No item of this test has this id. It has to stay in the list when the inventory stores it
    // again, here at the end behind the initial items that were added in front.
    Prefs::SetString("inventory", R"(["retired_item"])");
    // The first id holds quotes and a backslash, which JSON has to escape. The second has letters
    // outside ASCII and a slash, which are stored as they are.
    DyeInventoryItem quoted{R"(say "hi"\)", {}}, accented{"färg/ß", {}};
    Inventory* inv = Create();
    inv->Unlock(std::vector<const DyeInventoryItem*>{&quoted, &accented});
    const std::string stored = Prefs::GetString("inventory");
    EXPECT_EQ(stored, R"(["färg/ß","say \"hi\"\\","c","b","a","retired_item"])");
    inv = Restart(inv);
    EXPECT_TRUE(inv->IsUnlocked(&quoted));
    EXPECT_TRUE(inv->IsUnlocked(&accented));
    // The empty unlock writes the list that was just loaded. Getting the same text back shows that
    // reading and writing undo each other, with no escape doubled or lost.
    inv->Unlock(std::vector<const DyeInventoryItem*>{});
    EXPECT_EQ(Prefs::GetString("inventory"), stored);
}

// Money and the last completed level read a value stored as another kind as long as it holds one whole
// number; anything else is reported and reads as if absent.
TEST_F(InventoryTest, StoredWholeNumbersOfAnotherKind) {
    // Each case stores one value under both keys. 120.0 and "-45" hold a whole number and are
    // taken. 1.5 has a fraction, 3e9 is whole but beyond the range of int, and "12 coins" has text
    // after its number, so these fall back to the initial 50 and to level -1.
    struct Case {
        std::function<void(const char*)> store;
        int money, level;
        bool reported;
    } cases[] = {
        {[](const char* k) { Prefs::SetInt(k, 7); }, 7, 7, false},
        {[](const char* k) { Prefs::SetFloat(k, 120.0f); }, 120, 120, false},
        {[](const char* k) { Prefs::SetString(k, "-45"); }, -45, -45, false},
        {[](const char* k) { Prefs::SetFloat(k, 1.5f); }, 50, -1, true},
        {[](const char* k) { Prefs::SetFloat(k, 3e9f); }, 50, -1, true},
        {[](const char* k) { Prefs::SetString(k, "lots"); }, 50, -1, true},
        {[](const char* k) { Prefs::SetString(k, "12 coins"); }, 50, -1, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        c.store("keshkolica");
        c.store("zadnjo_nivo");
        LogCapture log;
        Inventory* inv = Create();
        EXPECT_EQ(inv->GetCurrentMoney(), c.money) << i;
        EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), c.level) << i;
        // A bad value is reported twice in total, once for money and once for the level.
        EXPECT_EQ(log.Count(LogType::Error, "is not a whole number"), c.reported ? 2 : 0) << i;
        // The inventory has to be gone before the next case creates its own, or that one would be
        // the second and destroy itself.
        world().Destroy(inv->gameObject());
        Frames(1);
    }
}

TEST_F(InventoryTest, LevelCompletedIsStoredBeforeItsEventAndMaintenanceClearsOnlyTheKey) {
    Inventory* inv = Create();
    // Starts at a value the listener cannot produce here, so a missing event shows up as a
    // failure.
    int seen = -2;
    inv->OnLevelCompleted.AddListener(
        [&](int i) { seen = Inventory::ReadLastCompletedLevelLevelIndex() * 100 + i; });
    // The listener joins the stored level and the announced one in a single number: 3 * 100 + 3 =
    // 303. Were the event sent before storing, the store would still read -1 and the result would
    // be -97.
    inv->SaveLastCompletedLevelIndex(3);
    EXPECT_EQ(seen, 303);
    inv->UpdateMoney(5);
    inv->Unlock(std::vector<const DyeInventoryItem*>{&d});
    inv->MarkViewed(std::vector<const DyeInventoryItem*>{&d});

    // The clear methods remove stored keys only. The running inventory goes on with what it has in
    // memory, so d is still owned and the money is still 50 + 5 = 55.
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
    // With the keys gone this is a first run again: the initial 50, no d, and no completed level.
    EXPECT_EQ(inv->GetCurrentMoney(), 50);
    EXPECT_EQ(moneyEvents, std::vector<int>{50});
    EXPECT_FALSE(inv->IsUnlocked(&d));
    EXPECT_FALSE(inv->IsViewed(&d));
    EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), -1);
}

// A stored list that is not a JSON array of identifiers: play goes on with the identifiers that can be read,
// the problem is reported and the old text is kept in a file beside the settings.
TEST_F(InventoryTest, ADamagedStoredListIsReportedAndKeptAside) {
    // A list whose only string is never closed. It is long enough to show that the report quotes a
    // shortened piece of it.
    const std::string huge = "[\"" + std::string(100000, 'x');
    // Text that does not parse yields no ids at all, so the d in the cut-off list is lost. In a
    // list that parses, the strings are kept and the rest is skipped: "d",5,"e",null,"d" gives d
    // and e, with the repeated d dropped. The initial items then join in the usual way, in front
    // for unlocked ids and behind for viewed ones.
    struct Case {
        const char* key;
        const char* text;  // null: a number is stored
        std::vector<std::string> unlocked, viewed;
    } cases[] = {
        {"inventory", "[\"d\",", {"c", "b", "a"}, {"a", "b", "c"}},
        {"inventory", R"({"d":1})", {"c", "b", "a"}, {"a", "b", "c"}},
        {"inventory", R"(["d",5,"e",null,"d"])", {"c", "b", "a", "d", "e"}, {"a", "b", "c"}},
        {"viewed_inventory", R"(["e",["d"]])", {"c", "b", "a"}, {"e", "a", "b", "c"}},
        {"inventory", nullptr, {"c", "b", "a"}, {"a", "b", "c"}},
        {"inventory", huge.c_str(), {"c", "b", "a"}, {"a", "b", "c"}},  // quoted only in part
    };
    for (const Case& c : cases) {
        // Each case starts from an empty store, so the list that is not damaged reads as on a
        // first run.
        Prefs::DeleteAll();
        if (c.text)
            Prefs::SetString(c.key, c.text);
        else
            Prefs::SetInt(c.key, 5);
        LogCapture log;
        Inventory* inv = Create();
        const std::string label = c.text ? JsonUtil::Shorten(c.text) : "a number";
        EXPECT_EQ(inv->UnlockedInventoryIds(), c.unlocked) << label;
        EXPECT_EQ(inv->ViewedInventoryIds(), c.viewed) << label;
        EXPECT_EQ(log.Count(LogType::Error, "Stored \"" + std::string(c.key) + "\""), 1) << label;
        for (const LogLine& line : log.lines) EXPECT_LT(line.text.size(), 500u) << label;
        std::vector<std::string> kept;
        // The dot before the key matters: "viewed_inventory.corrupt-" ends in "inventory.corrupt-"
        // too, and without the dot a search for "inventory" would also match the file kept for the
        // other list.
        for (const std::string& file : Files::ListFiles(DataDir().string()))
            if (file.find(std::string(".") + c.key + ".corrupt-") != std::string::npos) kept.push_back(file);
        // A stored number has no text to compare, so for that case only the report and the
        // resulting lists are checked.
        if (c.text) {
            ASSERT_EQ(kept.size(), 1u) << label;
            EXPECT_EQ(Files::ReadText(Files::Combine(DataDir().string(), kept[0])), c.text) << label;
            EXPECT_TRUE(log.Has(kept[0])) << label;
        }
        // Several cases use the same key. The kept file is removed so that the next case counts
        // only its own.
        for (const std::string& file : kept) Files::Delete(Files::Combine(DataDir().string(), file));
        world().Destroy(inv->gameObject());
        Frames(1);
    }
}

TEST_F(InventoryTest, ASecondInventoryDestroysItselfAndTheFirstStays) {
    Inventory* first = Create();
    Inventory* second = Create();
    // The second inventory is gone after this frame at the latest, so its pointer is only compared
    // below and not followed.
    Frames(1);
    EXPECT_EQ(Inventory::Instance(), first);
    EXPECT_NE(first, second);
}

// A level's award (money and reward item) is committed at once with a note of its level, and the level's
// completion clears the note in its own commit: what a kill leaves is always both or neither, and a start
// that finds the award without the completion completes the level instead of playing and paying it again.
TEST_F(InventoryTest, ALevelsAwardAndItsCompletionAreStoredTogether) {
    const std::string file = (DataDir() / "settings.db").string();
    Inventory* inv = Create();
    std::string storedWhilePaying;
    // CommittedValue looks at the settings file itself, so it shows what a kill at this moment
    // would leave. The listener runs inside UpdateMoney, before the item is unlocked.
    inv->OnMoneyChanged.AddListener([&](int) {
        storedWhilePaying = CommittedValue(file, "keshkolica") + " " + CommittedValue(file, "inventory");
    });
    inv->AwardForLevel(4, [&] {
        inv->UpdateMoney(40);
        inv->Unlock(std::vector<const DyeInventoryItem*>{&d});
    });
    EXPECT_EQ(storedWhilePaying, "(none) (none)") << "the money reached the file before the item";
    // 50 + 40 = 90. Money and item are both in the file as soon as AwardForLevel returns.
    EXPECT_EQ(CommittedValue(file, "keshkolica"), "90");
    EXPECT_EQ(CommittedValue(file, "inventory"), "'[\"d\",\"c\",\"b\",\"a\"]'");

    // Killed here, before the level's last screens end: the next start completes level 4 with its pay.
    inv = Restart(inv);
    EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), 4);
    // Still 90 and not 130: finishing level 4 at the start does not pay its 40 again.
    EXPECT_EQ(inv->GetCurrentMoney(), 90);
    EXPECT_FALSE(Prefs::HasKey(Inventory::KeyAwardedLevel));

    // The usual road: paid, then completed; nothing is left for the next start to finish.
    inv->AwardForLevel(5, [&] { inv->UpdateMoney(45); });
    inv->SaveLastCompletedLevelIndex(5);
    EXPECT_EQ(CommittedValue(file, Inventory::KeyAwardedLevel), "(none)");
    EXPECT_EQ(CommittedValue(file, "zadnjo_nivo"), "5");
    inv = Restart(inv);
    EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), 5);
    // 90 + 45 = 135. Level 5 was completed in the normal way, so the restart adds nothing.
    EXPECT_EQ(inv->GetCurrentMoney(), 135);
}
