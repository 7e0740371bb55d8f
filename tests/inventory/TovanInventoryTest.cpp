// The game inventory: defaults, selections, unlocked dyes and the tools' analytics numbers.
#include "inventory/progress/Economy.h"
#include "inventory/progress/TovanInventory.h"
#include "platform/core/Prefs.h"
#include "catalogue/PaintToolData.h"
#include "support/TestWorld.h"

#include <memory>

namespace {
// Holds a small hand-made catalogue as plain members and wires it into an economy and an
// inventory. Those two keep bare pointers into the fixture, so the members must outlive every use
// of them.
class TovanInventoryTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
        // Levels 1 and 3 carry a tool box, which gives two boxes for the two entries in
        // BoxRewards.
        for (int i = 0; i < 4; ++i) {
            auto level = std::make_unique<Level>();
            level->ToolBoxAfterLevel = i == 1 || i == 3;
            // The raw pointer is taken before the move below, which leaves `level` null.
            day.Levels.push_back(level.get());
            levels.push_back(std::move(level));
        }
        // This copies the day, so its levels have to be in place by now; a level added to `day`
        // later would not reach the series.
        series.Days = {day};
        settings.BoxRewards = {&b1, &b2};
        // The basin sits between the two bottles on purpose: the analytics test shows that bottle
        // numbering skips it.
        initial.InitialReadyToBeUnlockedInventoryItems = {&r1, &basin, &r2};
        initial.InitialUnlockedInventoryItems = {&red};
        dyes.Items = {&red, &blue};
        paints.Paints = {&redPaint, &bluePaint, &redPaint2};
        bandColors.Bands = {&whiteBandColor};
        tools.Tools = {&bottleD};
    }
    void TearDown() override {
        Prefs::Close();
        TestWorld::TearDown();
    }
    // Fields and listeners are set while the construction scope is still open, so the listeners
    // are attached in time for the start-up events that the first test expects.
    TovanInventory* Create() {
        ConstructionScope scope(world());
        Economy* economy = Make<Economy>("Economy");
        economy->Settings = &settings;
        economy->LevelSeries = &series;
        TovanInventory* inv = Make<TovanInventory>("Inventory");
        inv->InitialInventory = &initial;
        inv->DefaultAquarium = &basin;
        inv->DefaultBands = &bands;
        inv->DefaultBottle = &d;
        inv->Dyes = &dyes;
        inv->PaintsCollection = &paints;
        inv->BandColorsCollection = &bandColors;
        inv->ToolsCollection = &tools;
        inv->OnMoneyChanged.AddListener(
            [this](int money) { events.push_back("money " + std::to_string(money)); });
        inv->OnItemUnlocked.AddListener(
            [this](const std::string& id) { events.push_back("unlocked " + id); });
        inv->OnItemViewed.AddListener([this](const std::string& id) { events.push_back("viewed " + id); });
        return inv;
    }
    // Money, unlock and view notifications share one list, so a test can check their order across
    // kinds.
    std::vector<std::string> events;
    BottleInventoryItem d{"bottle_d", {}}, r1{"bottle_r1", {}}, r2{"bottle_r2", {}}, b1{"bottle_b1", {}},
        b2{"bottle_b2", {}};
    AquariumInventoryItem basin{"basin", {}};
    BandInventoryItem bands{"bands", {}};
    DyeInventoryItem red{"red", {}}, blue{"blue", {}};
    OutfitInventoryItem tee{"tee", {}};
    // Two paints share the red dye, with the blue one between them, so a dye lookup has to cope
    // with several matches that are not adjacent.
    PaintToolData redPaint{Color(1, 0, 0), &red}, bluePaint{Color(0, 0, 1), &blue},
        redPaint2{Color(0.8f, 0, 0), &red};
    BandColorData whiteBandColor{Color::White(), &bands};
    ToolTemplate bottleD{"tool_d", &d, {}};
    // Owns the levels; `day` and `series` only point at them.
    std::vector<std::unique_ptr<Level>> levels;
    LevelDay day;
    LevelSeries series;
    EconomySettings settings;
    InitialInventory initial;
    DyeInventoryItemCollection dyes;
    PaintToolDataCollection paints;
    BandColorDataCollection bandColors;
    ToolCollection tools;
};
}  // namespace

TEST_F(TovanInventoryTest, FirstStartOwnsTheDefaultsAndSelectsThem) {
    TovanInventory* inv = Create();
    // Start-up stores no selection: the getters below answer with the defaults while these keys
    // are still absent.
    for (const char* key : {"bazence", "lastici", "kecap_majonez"}) EXPECT_FALSE(Prefs::HasKey(key));
    EXPECT_EQ(inv->GetSelectedAquariumId(), "basin");
    EXPECT_EQ(inv->GetSelectedBandsId(), "bands");
    EXPECT_EQ(inv->GetSelectedBottleId(), "bottle_d");
    // The newest unlock goes to the front, so red, owned first, ends up last. The viewed list
    // grows at the back instead. Red is in both lists but raises no event.
    EXPECT_EQ(Prefs::GetString("inventory"), R"(["bottle_d","bands","basin","red"])");
    EXPECT_EQ(Prefs::GetString("viewed_inventory"), R"(["red","basin","bands","bottle_d"])");
    EXPECT_EQ(inv->GetSelectedBottle(), &bottleD);
    EXPECT_EQ(inv->GetSelectedBandColor(), &whiteBandColor);
    EXPECT_EQ(inv->GetSelectedAquarium(), nullptr);  // no basin template in this collection
    // The balance is announced by the store's load, then each default is unlocked and marked viewed.
    EXPECT_EQ(events, (std::vector<std::string>{"money 0", "unlocked basin", "viewed basin", "unlocked bands",
                                                "viewed bands", "unlocked bottle_d", "viewed bottle_d"}));
}

TEST_F(TovanInventoryTest, SelectionsByKindAndUnknownIds) {
    TovanInventory* inv = Create();
    // The choice is stored although r2 is neither unlocked nor has a template.
    inv->SetSelected(&r2);
    inv->SetSelected(&tee);  // not a tool: ignored
    inv->SetSelected(nullptr);
    inv->SetSelectedBottle(nullptr);  // selecting nothing keeps the choice
    EXPECT_EQ(Prefs::GetString("kecap_majonez"), "bottle_r2");
    EXPECT_EQ(inv->GetSelectedBottle(), nullptr);  // the selection is kept, the lookup finds nothing
    // Clearing brings back the default bottle, whose template is the only one in the collection.
    inv->ClearSelectedBottle();
    EXPECT_EQ(inv->GetSelectedBottle(), &bottleD);
}

TEST_F(TovanInventoryTest, UnlockedToolsListTheNewestDyeFirstWithEveryPaintOfIt) {
    TovanInventory* inv = Create();
    inv->Unlock(std::vector<const DyeInventoryItem*>{&blue});
    // Blue was unlocked after red, so its paint leads. Red then expands to both its paints, in
    // collection order.
    EXPECT_EQ(inv->GetUnlockedTools(),
              (std::vector<const PaintToolData*>{&bluePaint, &redPaint, &redPaint2}));
    // With several paints for one dye, the first in the collection is returned.
    EXPECT_EQ(inv->GetPaintToolDataForDyeItem(&red), &redPaint);
}

TEST_F(TovanInventoryTest, BottleAnalyticsOrderIsDefaultReadyThenBoxRewards) {
    TovanInventory* inv = Create();
    std::vector<std::pair<std::string, int>> calls;
    auto record = [&](const std::string& category, int number) { calls.emplace_back(category, number); };
    for (const IInventoryItem* item :
         std::vector<const IInventoryItem*>{&d, &r1, &r2, &b1, &b2, &basin, &bands})
        inv->LogToolAnalyticsEvent(item, record);
    // Neither the outfit nor null may reach the callback, so these two calls add no entry below.
    inv->LogToolAnalyticsEvent(&tee, record);
    inv->LogToolAnalyticsEvent(nullptr, record);
    BottleInventoryItem stranger{"stranger", {}};
    inv->LogToolAnalyticsEvent(&stranger, record);
    using Call = std::pair<std::string, int>;
    // Bottles count up from 100: d is 100, r1 101, r2 102 (the basin takes no number), then the
    // box rewards b1 103 and b2 104. The default basin and bands open their own ranges at 200 and
    // 300. A bottle found in no list is still reported, as 99, one below the default.
    EXPECT_EQ(calls, (std::vector<Call>{{"bottle", 100},
                                        {"bottle", 101},
                                        {"bottle", 102},
                                        {"bottle", 103},
                                        {"bottle", 104},
                                        {"aquarium", 200},
                                        {"band", 300},
                                        {"bottle", 99}}));
}
