// The collections: the card states over the player's progress (a table), the new-item mark and the entry
// badge, selecting an owned tool, claiming one through the rewarded advert and the analytics of both.
#include "catalogue/Level.h"
#include "device/AdsSdk.h"
#include "device/Phrases.h"
#include "inventory/screens/CollectionsPopup.h"
#include "inventory/progress/Economy.h"
#include "inventory/screens/EnterToolsCollectionButton.h"
#include "inventory/screens/ProgressionCollectionPanels.h"
#include "inventory/screens/ToolCollectionPanels.h"
#include "inventory/progress/TovanInventory.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/TabButton.h"
#include "ui/TabGroup.h"
#include "ui/TabPanel.h"
#include "ui/UiFixture.h"

#include <memory>

namespace {
// Adverts on demand: ready or not, and the last rewarded request waits for the test to answer it.
class FakeSdk : public IAdsSdk {
public:
    // Read at the moment the code under test asks, so a test can flip it between two taps without
    // building anything again.
    bool ready = true;
    std::vector<std::string> breadcrumbs, events, placements;
    // Holds the callback of the latest rewarded request only; a further request replaces it.
    // Nothing is paid until a test calls it with true (watched) or false (walked away).
    std::function<void(bool)> pending;
    bool IsCoreInitialized() override { return true; }
    void AddBreadcrumb(const std::string& b) override { breadcrumbs.push_back(b); }
    // Flattens an event into one line, the name followed by " key=value" for each parameter in the
    // order the container yields them, so a test compares whole strings, such as "ui_interaction
    // button_name=bottles_tab".
    void LogCustomEvent(const std::string& name, const AnalyticsParams& params) override {
        std::string line = name;
        for (const auto& [key, value] : params)
            line += " " + key + "=" +
                    std::visit([](const auto& v) {
                        // The choice has to be made at compile time: std::to_string takes no
                        // string, so the number branch would not compile for that alternative.
                        // Both branches return std::string, as std::visit needs one result type
                        // for all alternatives.
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
                        else return std::to_string(v);
                    }, value);
        events.push_back(line);
    }
    void MissionStarted(int, const AnalyticsParams&) override {}
    void MissionCompleted(int, const AnalyticsParams&) override {}
    bool IsRewardedAdReady() override { return ready; }
    // Records the placement and keeps the callback instead of answering, which lets a test change
    // the screen between the request and its answer.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> done) override {
        placements.push_back(placement);
        pending = std::move(done);
    }
    // Continues at once, so a flow that waits behind an interstitial is not held up. The check
    // matters because calling an empty std::function throws.
    void ShowInterstitial(const std::string&, std::function<void()> next) override {
        if (next) next();
    }
    void ShowRateUs() override {}
    bool ShouldShowPrivacySettings() override { return false; }
    void ShowPrivacySettings(std::function<void()> closed) override {
        if (closed) closed();
    }
    bool HandleBackPressed() override { return false; }
};

// The level the player is on, set directly by the test. There is no current day here, so whatever
// asks for one gets null.
struct FakePosition : ILevelPosition {
    int current = 0;
    int GetCurrentGlobalLevelIndex() const override { return current; }
    const LevelDay* GetCurrentDay() const override { return nullptr; }
};

using State = ItemElement::State;

// Shared world of the collection tests: six levels over two days, two tool boxes, four bottles and
// two dyes. A test calls Start for the managers and the progress, then MakePanel, then shows the
// panel, which fills its cards. Items are told apart by address, so the fixture's own objects are
// both the input and the expected values.
class CollectionsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
        AdsSdk::Install(&sdk);
        // One phrase has a text and every other key comes back unchanged, so the tests depend on
        // no translation table. The {0} is where the day number goes.
        Phrases::SetTranslator([](const std::string& key) {
            return key == "unlocks_at_day_w_placeholder" ? std::string("day {0}") : key;
        });
        // Day 0 (no day screens): levels 0-1, a box after level 1. Day 1: levels 2-5, a box after level 4.
        for (int d = 0; d < 2; ++d) {
            LevelDay day;
            day.DontShowDayUI = d == 0;
            for (int l = 0; l < (d == 0 ? 2 : 4); ++l) {
                auto level = std::make_unique<Level>();
                // Taken before the level is stored, so it is the level's number across all days
                // and not within its day: the first level of day 1 gets 2.
                const int index = static_cast<int>(levels.size());
                level->ToolBoxAfterLevel = index == 1 || index == 4;
                // Only level 3 gives an item by itself, the pink dye. It stays locked in the dye
                // test, where the last completed level is 1.
                level->LevelReward = index == 3 ? &pink : nullptr;
                // The day holds a plain pointer while the levels vector owns the object. Growing
                // the vector moves the owning pointers and not the levels, so the addresses in the
                // days stay valid.
                day.Levels.push_back(level.get());
                levels.push_back(std::move(level));
            }
            // The day goes in by copy, so its levels have to be added before this line.
            series.Days.push_back(day);
        }
        // Order matters: the first box, after level 1, gives the first entry, and the second box,
        // after level 4, gives the second.
        economySettings.BoxRewards = {&boxBottle, &boxBottle2};
        // Claimable from the very start without any box, but still to be claimed, unlike the red
        // dye below, which is already unlocked.
        initial.InitialReadyToBeUnlockedInventoryItems = {&readyBottle};
        initial.InitialUnlockedInventoryItems = {&red};
        // Cards are expected in this order, so the id lists in the tests follow it.
        bottles.Items = {&classic, &readyBottle, &boxBottle, &boxBottle2};
        dyes.Items = {&red, &pink};
    }
    // Undoes what is global. The installed SDK is a member of the fixture, so its pointer must be
    // withdrawn before the fixture goes, and the settings are closed so that a following SetUp can
    // open its own.
    void TearDown() override {
        Phrases::SetTranslator({});
        AdsSdk::Install(nullptr);
        Prefs::Close();
        UiTest::TearDown();
    }

    // The managers as the game has them after `completed` levels.
    void Start(int completed) {
        // With -1 the key is not written at all, so a new player is one without a stored value
        // rather than one with a negative level.
        if (completed >= 0) Prefs::SetInt(Inventory::KeyLastCompletedLevel, completed);
        // The player stands on the level after the last completed one: -1 gives level 0, and 1
        // gives level 2.
        position.current = completed + 1;
        // Holds back the waking of the new objects until the end of the scope, so that the
        // managers find their settings and defaults already assigned.
        ConstructionScope scope(world());
        Make<EventSystem>("EventSystem");
        Economy* economy = Make<Economy>("Economy");
        economy->Settings = &economySettings;
        economy->LevelSeries = &series;
        economy->LevelController = &position;
        inventory = Make<TovanInventory>("Inventory");
        inventory->InitialInventory = &initial;
        inventory->DefaultAquarium = &basin;
        inventory->DefaultBands = &bands;
        inventory->DefaultBottle = &classic;
    }

    // One card: a face, an icon and the parts each state shows.
    static ItemElement* MakeCard(World& world, Transform* parent) {
        GameObject* o = world.CreateObject("Card", parent);
        auto* card = o->AddComponent<ItemElement>();
        card->BackgroundImage = o->AddComponent<UiImage>();
        card->ItemImage = world.CreateObject("Icon", o->transform())->AddComponent<UiImage>();
        // The icon lies over the face that carries the button, so it must not catch the tap meant
        // for the card. The same goes for the locked text below.
        card->ItemImage->raycastTarget = false;
        card->RvButton = world.CreateObject("Rv", o->transform());
        card->SelectedFrame = world.CreateObject("Frame", o->transform());
        card->UnlocksAtText = world.CreateObject("UnlocksAt", o->transform())->AddComponent<UiText>();
        card->UnlocksAtText->raycastTarget = false;
        card->MarkNewGO = world.CreateObject("New", o->transform());
        card->ClaimBurst = world.CreateObject("Burst", o->transform());
        card->Button = o->AddComponent<Button>();
        return card;
    }

    // A panel on a tab page of its own, with a grid of 200 x 200 cards five to a row.
    template <class TPanel, class TItem>
    TPanel* MakePanel(const InventoryItemCollection<TItem>& items, Transform* parent = nullptr) {
        // The panel wakes only after all its fields below are assigned.
        ConstructionScope scope(world());
        RectTransform* page = MakeRect("Page", {0.5f, 0.5f}, {0, 0}, {1000, 1000}, parent);
        auto* tab = page->gameObject()->AddComponent<TabPanel>();
        auto* holder = MakeRect("Holder", {0.5f, 0.5f}, {0, 0}, {1000, 1000}, page->transform());
        auto* panel = page->gameObject()->AddComponent<TPanel>();
        panel->Panel = tab;
        panel->CollectionOfAvailableItems = &items;
        panel->CollectionItemsHolder = holder->transform();
        panel->LevelPosition = &position;
        panel->LevelSeries = &series;
        // With the four bottles this comes out as two placeholder cards, six cards in all. A test
        // that wants none sets it to 0 before showing the panel.
        panel->CommingSoonItems = 1.5f;
        panel->ProgressText = MakeRect<UiText>("Progress", {0, 1}, {0, 0}, {100, 50}, page->transform());
        World& w = world();
        panel->ItemTemplate = [&w](Transform* p) {
            ItemElement* card = MakeCard(w, p);
            // The card is already a child of the holder here, so the count includes it and its own
            // index is one less.
            const int i = p->childCount() - 1;
            // Anchored at the top left, with y running downwards as negative values. Index 5, the
            // sixth card, gets column 0 and row 1, hence x = 10 and y = -210. The step of 200
            // leaves 20 between cards of 180, so a tap at a card's centre cannot land on its
            // neighbour.
            RectTransform::Of(card->gameObject())->Place({0, 1}, {10.0f + 200 * (i % 5), -10.0f - 200 * (i / 5)},
                                                         {180, 180});
            return card;
        };
        return panel;
    }

    static std::vector<State> States(const ItemCollectionPanelBase* panel) {
        std::vector<State> states;
        for (ItemElement* card : panel->Cards()) states.push_back(card->GetState());
        return states;
    }
    // A placeholder carries no item and is written as "-", which lets one list check both the
    // order and the number of placeholders.
    static std::vector<std::string> Ids(const ItemCollectionPanelBase* panel) {
        std::vector<std::string> ids;
        for (ItemElement* card : panel->Cards()) ids.push_back(card->GetItem() ? card->GetItem()->GetUniqueId() : "-");
        return ids;
    }
    // Looks the card up anew by item address and returns null if none shows it. Tests call it
    // again after an action instead of keeping a card, since showing the panel again replaces the
    // cards.
    ItemElement* CardOf(const ItemCollectionPanelBase* panel, const IInventoryItem* item) {
        for (ItemElement* card : panel->Cards())
            if (card->GetItem() == item) return card;
        return nullptr;
    }
    // Goes through a real screen tap rather than calling the button, so hit testing is covered
    // too. The layout is rebuilt first because the centre is read from the card's current screen
    // rectangle.
    void TapCard(ItemElement* card) {
        LayoutRebuilder::RebuildAll(world());
        Tap(RectTransform::Of(card->gameObject())->ScreenRect().center());
    }

    FakeSdk sdk;
    FakePosition position;
    // The collections, rewards and initial inventory keep pointers to these items, so they live as
    // long as the fixture.
    BottleInventoryItem classic{"bottle_classic", {}}, readyBottle{"bottle_ready", {}}, boxBottle{"bottle_box", {}},
        boxBottle2{"bottle_box2", {}};
    AquariumInventoryItem basin{"basin", {}};
    BandInventoryItem bands{"bands", {}};
    DyeInventoryItem red{"red", {}}, pink{"pink", {}};
    std::vector<std::unique_ptr<Level>> levels;
    LevelSeries series;
    EconomySettings economySettings;
    InitialInventory initial;
    BottleInventoryItemCollection bottles;
    DyeInventoryItemCollection dyes;
    TovanInventory* inventory = nullptr;
};
}  // namespace

// Runs one table of progress, claims and selection through a fresh world per row. The progress
// text counts owned tools, the selected one included, over the four real ones; placeholders do not
// count. With the first box claimed, the default and that bottle give "2/4".
TEST_F(CollectionsTest, CardStatesFollowTheProgressTheToolsAndTheSelection) {
    struct Case {
        const char* name;
        int completed;                          // last completed level (-1: a new player)
        std::vector<const IInventoryItem*> owned;  // claimed beyond the defaults
        const IInventoryItem* selected;            // the stored bottle (none: the default)
        std::vector<std::string> ids;
        std::vector<State> states;
        std::string progress;
    };
    const auto S = State::Selected, O = State::Owned, C = State::Claimable, L = State::Locked,
               P = State::CommingSoon;
    const Case cases[] = {
        {"a new player: the default, the tool ready from the start, two locked, two placeholders",
         -1, {}, nullptr,
         {"bottle_classic", "bottle_ready", "bottle_box", "bottle_box2", "-", "-"}, {S, C, L, L, P, P}, "1/4"},
        {"playing the level whose box comes next: still locked", 0, {}, nullptr,
         {"bottle_classic", "bottle_ready", "bottle_box", "bottle_box2", "-", "-"}, {S, C, L, L, P, P}, "1/4"},
        {"the first box earned, not claimed", 1, {}, nullptr,
         {"bottle_classic", "bottle_ready", "bottle_box", "bottle_box2", "-", "-"}, {S, C, C, L, P, P}, "1/4"},
        {"the first box claimed and selected", 2, {&boxBottle}, &boxBottle,
         {"bottle_classic", "bottle_ready", "bottle_box", "bottle_box2", "-", "-"}, {O, C, S, L, P, P}, "2/4"},
        {"every box earned, the ready tool claimed", 5, {&readyBottle}, &readyBottle,
         {"bottle_classic", "bottle_ready", "bottle_box", "bottle_box2", "-", "-"}, {O, S, C, C, P, P}, "2/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each row first closes that world and opens
        // another. The last SetUp is matched by the framework's own TearDown. Rows must not see
        // each other's claims: the last one expects the first box claimable although the row
        // before claimed it.
        TearDown();
        SetUp();
        Start(c.completed);
        Frames(1);
        inventory->Unlock(c.owned);
        // Without a stored choice the default bottle must come out as selected, which the first
        // three rows check.
        if (c.selected) inventory->SetSelectedBottle(c.selected);
        auto* panel = MakePanel<BottleItemCollectionPanel>(bottles);
        panel->Panel->Show(true);
        EXPECT_EQ(Ids(panel), c.ids);
        EXPECT_EQ(States(panel), c.states);
        EXPECT_EQ(panel->ProgressText->text, c.progress);
        // The three parts exclude each other, one per state. Owned tools and placeholders show
        // none of them.
        for (ItemElement* card : panel->Cards()) {
            const State s = card->GetState();
            EXPECT_EQ(card->RvButton->activeSelf(), s == State::Claimable);
            EXPECT_EQ(card->SelectedFrame->activeSelf(), s == State::Selected);
            EXPECT_EQ(card->UnlocksAtText->gameObject()->activeSelf(), s == State::Locked);
        }
    }
}

TEST_F(CollectionsTest, ALockedToolNamesTheDayAsTheLevelScreenCountsIt) {
    // A new player has earned neither box, so both tools are locked and both carry the day text.
    Start(-1);
    Frames(1);
    auto* panel = MakePanel<BottleItemCollectionPanel>(bottles);
    panel->Panel->Show(true);
    // Level 1 is on the opening day (no day screens) and level 4 on the first counted day: both "day 1".
    ItemElement* later = CardOf(panel, &boxBottle2);
    // Stops the test here if the card is missing, as the next line goes through the pointer.
    ASSERT_NE(later, nullptr);
    // The number is held to its word by a no-break space, so it never wraps onto a line of its own.
    EXPECT_EQ(later->UnlocksAtText->text, "day\u00A01");
    EXPECT_EQ(CardOf(panel, &boxBottle)->UnlocksAtText->text, "day\u00A01");
}

TEST_F(CollectionsTest, ProgressionTabsOnlyShowTheirItemsAndIgnoreTaps) {
    Start(1);
    Frames(1);
    auto* panel = MakePanel<DyeItemCollectionPanel>(dyes);
    // Set after the panel is made but before it is shown, as the cards are made on showing.
    panel->CommingSoonItems = 0;  // no placeholders at all
    // False means the player opened the tab. A tool tab reports that, so the empty event list
    // below proves something.
    panel->Panel->Show(false);
    EXPECT_EQ(Ids(panel), (std::vector<std::string>{"red", "pink"}));
    // An unlocked dye is merely shown, never owned or selected, as there is nothing to choose on
    // this tab.
    EXPECT_EQ(States(panel), (std::vector<State>{State::Shown, State::Locked}));
    TapCard(CardOf(panel, &red));
    EXPECT_TRUE(sdk.placements.empty());
    EXPECT_TRUE(sdk.events.empty());  // a progression tab reports nothing
    for (ItemElement* card : panel->Cards()) EXPECT_FALSE(card->RvButton->activeSelf());
}

TEST_F(CollectionsTest, TheNewMarkShowsOnceAndTheEntryBadgeFollowsUnseenTools) {
    Start(1);
    GameObject* buttonObject = world().CreateObject("EnterCollections", canvas->transform());
    auto controller = std::make_shared<AnimatorController>();
    // The animator can only hold a parameter its controller declares, so it is added before the
    // badge first runs.
    controller->AddBool("Active");
    auto* animator = buttonObject->AddComponent<Animator>();
    animator->controller = controller;
    auto* badge = buttonObject->AddComponent<EnterToolsCollectionButton>();
    badge->ItemsAvailableAnimator = animator;
    badge->LevelSeries = &series;
    Frames(1);
    EXPECT_TRUE(animator->GetBool("Active"));
    // The tool ready from the start is claimable too and comes earlier in the list, yet it does
    // not count as unseen; the earned box does.
    EXPECT_EQ(badge->FirstUnviewedTool(), &boxBottle);

    auto* panel = MakePanel<BottleItemCollectionPanel>(bottles);
    panel->Panel->Show(true);
    // The earned box shows its mark, the default and the tool ready from the start never do.
    EXPECT_TRUE(CardOf(panel, &boxBottle)->MarkNewGO->activeSelf());
    EXPECT_FALSE(CardOf(panel, &classic)->MarkNewGO->activeSelf());
    EXPECT_FALSE(CardOf(panel, &readyBottle)->MarkNewGO->activeSelf());
    EXPECT_FALSE(CardOf(panel, &boxBottle2)->MarkNewGO->activeSelf());
    // Drawing the card already records the tool as seen, while the mark of that same drawing stays
    // visible. The mark therefore has to be decided before the record is made.
    EXPECT_TRUE(inventory->IsViewed(&boxBottle));
    // No frame has run since the panel was shown, so the badge must react to the viewing itself
    // and not at its next update.
    EXPECT_FALSE(animator->GetBool("Active"));  // seen: the badge goes out

    Frames(1);
    panel->Panel->Show(true);
    EXPECT_FALSE(CardOf(panel, &boxBottle)->MarkNewGO->activeSelf());
}

TEST_F(CollectionsTest, TappingAnOwnedToolSelectsItAndMovesTheFrame) {
    Start(2);
    Frames(1);
    // Two boxes are not needed here: level 1 is completed, and the tool is unlocked directly to
    // skip the advert.
    inventory->Unlock(std::vector<const IInventoryItem*>{&boxBottle});
    auto* panel = MakePanel<BottleItemCollectionPanel>(bottles);
    panel->Panel->Show(false);
    EXPECT_EQ(sdk.events, (std::vector<std::string>{"ui_interaction button_name=bottles_tab"}));
    TapCard(CardOf(panel, &boxBottle));
    // The choice has to reach the stored settings, not just the card, and without any frame in
    // between.
    EXPECT_EQ(Prefs::GetString(TovanInventory::KeySelectedBottle, ""), "bottle_box");
    EXPECT_EQ(CardOf(panel, &boxBottle)->GetState(), State::Selected);
    EXPECT_EQ(CardOf(panel, &classic)->GetState(), State::Owned);
    EXPECT_TRUE(sdk.placements.empty());
}

TEST_F(CollectionsTest, ClaimingThroughTheAdvertUnlocksSelectsAndReports) {
    Start(1);
    Frames(1);
    auto* panel = MakePanel<BottleItemCollectionPanel>(bottles);
    panel->Panel->Show(true);
    EXPECT_TRUE(sdk.events.empty());  // preselected: no tab report

    // A viewer who walks away earns nothing.
    TapCard(CardOf(panel, &boxBottle));
    ASSERT_EQ(sdk.placements, (std::vector<std::string>{"ToolCollection"}));
    ASSERT_TRUE(sdk.pending);
    // Empties the slot before the answer is given. The check for a pending request after the next
    // tap then proves a new request and cannot pass on the old callback.
    std::exchange(sdk.pending, nullptr)(false);
    EXPECT_FALSE(inventory->IsUnlocked(&boxBottle));
    // A refused advert leaves the card claimable, so the same tap can be tried again below.
    EXPECT_EQ(CardOf(panel, &boxBottle)->GetState(), State::Claimable);

    TapCard(CardOf(panel, &boxBottle));
    ASSERT_TRUE(sdk.pending);
    std::exchange(sdk.pending, nullptr)(true);
    EXPECT_TRUE(inventory->IsUnlocked(&boxBottle));
    ItemElement* card = CardOf(panel, &boxBottle);
    EXPECT_EQ(card->GetState(), State::Selected);
    EXPECT_TRUE(card->ClaimBurst->activeSelf());
    EXPECT_EQ(CardOf(panel, &classic)->GetState(), State::Owned);
    EXPECT_EQ(Prefs::GetString(TovanInventory::KeySelectedBottle, ""), "bottle_box");
    EXPECT_EQ(panel->ProgressText->text, "2/4");
    // A single event for the whole test: the abandoned advert reports nothing, and the selection
    // that comes with the claim adds no event of its own.
    EXPECT_EQ(sdk.events, (std::vector<std::string>{"toolClaimed indexNumber=102 toolCategory=bottle"}));
    // Two full rounds in order. The ShopRV pair belongs to the request and the RewardRV pair to
    // its answer, with the answer as suffix, first False and then True.
    EXPECT_EQ(sdk.breadcrumbs,
              (std::vector<std::string>{"ZQ::ItemElement::ShopRV::Start", "ZQ::ItemElement::ShopRV::End",
                                        "ZQ::ItemElement::RewardRV::Start_False", "ZQ::ItemElement::RewardRV::End_False",
                                        "ZQ::ItemElement::ShopRV::Start", "ZQ::ItemElement::ShopRV::End",
                                        "ZQ::ItemElement::RewardRV::Start_True", "ZQ::ItemElement::RewardRV::End_True"}));

    // Without an advert ready nothing is asked of the SDK.
    sdk.ready = false;
    panel->Panel->Show(true);
    EXPECT_EQ(CardOf(panel, &readyBottle)->GetState(), State::Claimable);
    TapCard(CardOf(panel, &readyBottle));
    // Still the two requests from above, so the tap on the claimable card asked for nothing.
    EXPECT_EQ(sdk.placements.size(), 2u);
    EXPECT_FALSE(inventory->IsUnlocked(&readyBottle));
}

TEST_F(CollectionsTest, ThePopupDrawsItsTabsOnlyWhileShown) {
    Start(1);
    CollectionsPopup* popup = nullptr;
    BottleItemCollectionPanel* panel = nullptr;
    {
        ConstructionScope scope(world());
        GameObject* root = world().CreateObject("Popup", canvas->transform());
        GameObject* tabsObject = world().CreateObject("Tabs", root->transform());
        // Switched off before anything is put under it, so the tabs stay asleep and no card is
        // drawn until the popup is shown.
        tabsObject->SetActive(false);
        auto* group = tabsObject->AddComponent<TabGroup>();
        GameObject* tabObject = world().CreateObject("bottles_tab", tabsObject->transform());
        tabObject->AddComponent<UiImage>();
        tabObject->AddComponent<Button>();
        tabObject->AddComponent<TabButton>();
        panel = MakePanel<BottleItemCollectionPanel>(bottles, tabsObject->transform());
        popup = root->AddComponent<CollectionsPopup>();
        popup->TabGroup = group;
    }
    // Gives a hidden popup the chance to draw too early; the checks below expect that it has not.
    Frames(2);
    EXPECT_FALSE(popup->Shown);
    EXPECT_TRUE(panel->Cards().empty());
    EXPECT_FALSE(inventory->IsViewed(&boxBottle));  // nothing counts as seen before the player looks

    popup->Show();
    Frames(2);
    EXPECT_EQ(panel->Cards().size(), 6u);
    EXPECT_TRUE(inventory->IsViewed(&boxBottle));
    EXPECT_TRUE(sdk.events.empty());  // the preselected tab is no tap of the player

    // Hiding switches off the whole branch at once, which is why no frame is run before the check.
    popup->Hide();
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    popup->Show();  // a second opening draws once more, at once
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    // Six again and not twelve: the second drawing replaces the cards of the first.
    EXPECT_EQ(panel->Cards().size(), 6u);
}

TEST_F(CollectionsTest, AnAdvertWatchedWhileItsCardWasRedrawnStillPays) {
    Start(1);
    Frames(1);
    auto* panel = MakePanel<BottleItemCollectionPanel>(bottles);
    panel->Panel->Show(true);
    TapCard(CardOf(panel, &boxBottle));
    ASSERT_TRUE(sdk.pending);
    panel->Panel->Show(true);  // the old cards go at the end of the frame
    // Lets the card that asked for the advert disappear while its answer is still open. The
    // callback then has to unlock the tool without relying on that card.
    Frames(1);
    std::exchange(sdk.pending, nullptr)(true);
    EXPECT_TRUE(inventory->IsUnlocked(&boxBottle));
}
