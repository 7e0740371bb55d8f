// The shop: its cards, its screen, its scene models and the purchase path through the inventory's events.
#include "catalogue/ILevelPosition.h"
#include "catalogue/LevelSeries.h"
#include "catalogue/ShopCategory.h"
#include "device/AdsSdk.h"
#include "device/Phrases.h"
#include "inventory/progress/Inventory.h"
#include "inventory/progress/ShopCategoryRVTable.h"
#include "inventory/screens/ShopCategoryUI.h"
#include "inventory/screens/ShopSceneController.h"
#include "inventory/screens/ShopUI.h"
#include "platform/core/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/GreyOutEffect.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "shirt/camera/MainCameraZoomable.h"
#include "shirt/camera/Zoomable.h"
#include "support/SettingsFile.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {
// An advert SDK that records what the shop asks of it and answers adverts as told.
class FakeAds : public IAdsSdk {
public:
    bool Ready = true;
    bool Reward = true;
    std::vector<std::string> Shown;
    std::vector<std::pair<std::string, AnalyticsParams>> Events;

    bool IsCoreInitialized() override { return true; }
    void AddBreadcrumb(const std::string&) override {}
    void LogCustomEvent(const std::string& name, const AnalyticsParams& params) override {
        Events.emplace_back(name, params);
    }
    void MissionStarted(int, const AnalyticsParams&) override {}
    void MissionCompleted(int, const AnalyticsParams&) override {}
    bool IsRewardedAdReady() override { return Ready; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete) override {
        Shown.push_back(placement);
        onComplete(Reward);
    }
    void ShowInterstitial(const std::string&, std::function<void()> onContinue) override {
        if (onContinue) onContinue();
    }
    void ShowRateUs() override {}
    bool ShouldShowPrivacySettings() override { return false; }
    void ShowPrivacySettings(std::function<void()> onClosed) override { onClosed(); }
    bool HandleBackPressed() override { return false; }
};

// Two days of two levels; the position is the first day's.
struct TwoDays : ILevelPosition {
    Level a, b, c, d;
    LevelSeries series;
    TwoDays() { series.Days = {{false, {&a, &b}}, {false, {&c, &d}}}; }
    int GetCurrentGlobalLevelIndex() const override { return 0; }
    const LevelDay* GetCurrentDay() const override { return &series.Days[0]; }
};

class ShopUITest : public TestWorld {
protected:
    using Action = ShopCategoryUI::Action;

    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
        AdsSdk::Install(&ads);
        previousTranslator = Phrases::SetTranslator([](const std::string& key) {
            return key == "level_w_placeholder" ? std::string("Level {0}") : key;
        });
        initial.InitialMoney = 0;
        for (ShopItem* level : {&l1, &l2, &l3}) ladder.Levels.push_back(level);
        ladder.Name = "Shelves";
    }
    void TearDown() override {
        AdsSdk::Install(nullptr);
        Phrases::SetTranslator(previousTranslator);
        Prefs::Close();
        TestWorld::TearDown();
    }
    // The inventory with `money`, owning `owned`, and one card of the ladder with its widgets.
    void Build(int money, std::vector<const ShopItem*> owned = {}) {
        {
            ConstructionScope scope(world());
            inventory = Make<Inventory>("Inventory");
            inventory->InitialInventory = &initial;
            card = Make<ShopCategoryUI>(ladder.Name);
            Transform* t = card->transform();
            card->LevelText = Make<UiText>("Level", t);
            card->PriceText = Make<UiText>("Price", t);
            card->BuyImage = Make<UiImage>("BuyImage", t);
            card->RvImage = Make<UiImage>("RvImage", t);
            card->BuyButton = Make<Button>("BuyButton", t);
            card->UpgradeAvailableGO = world().CreateObject("Badge", t);
            card->ItemsToGrayoutWhenPoor = {Make<GreyOutEffect>("Grey", t)};
            card->RvGrayout = Make<GreyOutEffect>("RvGrey", t);
            card->ShopCategory = &ladder;
            card->AnalyticsCategory = "shelves";
        }
        Frames(1);
        inventory->UpdateMoney(money);
        inventory->Unlock(owned);
    }
    void Tap() { card->BuyButton->Press(); }
    bool Poor() const { return card->ItemsToGrayoutWhenPoor[0]->enabled(); }

    FakeAds ads;
    Phrases::Translator previousTranslator;
    InitialInventory initial;
    ShopItem l1{"shelves_1", 100}, l2{"shelves_2", 200}, l3{"shelves_3", 300};
    ShopCategory ladder;
    Inventory* inventory = nullptr;
    ShopCategoryUI* card = nullptr;
};
}  // namespace

TEST_F(ShopUITest, CardStatesAndTheirAction) {
    struct Case {
        const char* name;
        int money;
        std::vector<const ShopItem*> owned;
        bool watchRv, adReady;
        Action action;
        const char* level;
        bool buyShown, rvShown, poor, rvGrey, badge;
    };
    const Case cases[] = {
        {"nothing owned, can pay",
         150,
         {},
         false,
         true,
         Action::Buy,
         "Level 1",
         true,
         false,
         false,
         false,
         true},
        {"next level too dear",
         150,
         {&l1},
         false,
         true,
         Action::CannotBuy,
         "Level 2",
         true,
         false,
         true,
         false,
         false},
        {"advert ready", 0, {&l1}, true, true, Action::Rv, "Level 2", false, true, false, false, true},
        {"no advert ready", 0, {&l1}, true, false, Action::NoRv, "Level 2", false, true, false, true, false},
        {"top of the ladder",
         999,
         {&l1, &l2, &l3},
         false,
         true,
         Action::MaxLevel,
         "max",
         false,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        ads.Ready = c.adReady;
        ShopCategoryRVTable::SetWatchRV(ladder.Name, c.watchRv);
        Build(c.money, c.owned);
        EXPECT_EQ(card->AttachedAction(), c.action);
        EXPECT_EQ(card->LevelText->text, c.level);
        EXPECT_EQ(card->BuyImage->gameObject()->activeSelf(), c.buyShown);
        EXPECT_EQ(card->RvImage->gameObject()->activeSelf(), c.rvShown);
        EXPECT_EQ(Poor(), c.poor);
        if (c.rvShown) {
            EXPECT_EQ(card->RvGrayout->enabled(), c.rvGrey);  // the advert face's own grey-out
        }
        EXPECT_EQ(card->UpgradeAvailableGO->activeSelf(), c.badge);
        EXPECT_EQ(card->CanAffordItemWithMoneyOrRV(), c.badge);
        if (c.action == Action::Buy) {
            EXPECT_EQ(card->PriceText->text, "100");
        }
        // The three refusals change nothing.
        if (c.action == Action::CannotBuy || c.action == Action::NoRv || c.action == Action::MaxLevel) {
            Tap();
            EXPECT_EQ(inventory->GetCurrentMoney(), c.money);
            EXPECT_TRUE(ads.Shown.empty());
        }
        world().Destroy(inventory->gameObject());
        world().Destroy(card->gameObject());
        Frames(1);
    }
}

// Money buys a level and makes the next one an advert; the advert buys it and makes the one after cost
// money; a declined advert changes nothing. Each step goes through the inventory's events.
TEST_F(ShopUITest, BuyingAlternatesMoneyAndAdverts) {
    Build(120);
    Tap();
    EXPECT_EQ(inventory->GetCurrentMoney(), 20);
    EXPECT_TRUE(inventory->IsUnlocked(&l1));
    EXPECT_TRUE(ShopCategoryRVTable::GetWatchRV(ladder.Name));
    EXPECT_EQ(card->AttachedAction(), Action::Rv);
    EXPECT_EQ(card->LevelText->text, "Level 2");

    ads.Reward = false;
    Tap();
    EXPECT_FALSE(inventory->IsUnlocked(&l2));
    EXPECT_EQ(card->AttachedAction(), Action::Rv);

    ads.Reward = true;
    Tap();
    EXPECT_EQ(ads.Shown, (std::vector<std::string>{"ShopItem", "ShopItem"}));
    EXPECT_TRUE(inventory->IsUnlocked(&l2));
    EXPECT_EQ(inventory->GetCurrentMoney(), 20);
    EXPECT_FALSE(ShopCategoryRVTable::GetWatchRV(ladder.Name));
    EXPECT_EQ(card->AttachedAction(), Action::CannotBuy);  // 300 for level 3
    inventory->UpdateMoney(280);
    EXPECT_EQ(card->AttachedAction(), Action::Buy);

    ASSERT_EQ(ads.Events.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ads.Events[i].first, "shopUpgrade");
        EXPECT_EQ(std::get<std::string>(ads.Events[i].second.at("itemCategory")), "shelves");
        EXPECT_EQ(std::get<int>(ads.Events[i].second.at("itemLevel")), i + 1);
    }
}

// The scene shows the newest owned level of a ladder; a newer level's model replaces the ones it lists.
TEST_F(ShopUITest, SceneShowsTheNewestOwnedModels) {
    ShopItem other{"lamps_1", 50};
    struct Case {
        std::vector<const ShopItem*> owned;  // in the order bought
        const char* shown;                   // base, l1, l2, l3, lamp: 1 shown
    };
    const Case cases[] = {
        {{}, "10000"},
        {{&l1}, "01000"},
        {{&l1, &l2}, "00100"},
        {{&l1, &l2, &l3}, "00010"},
        {{&other, &l1}, "01001"},
        {{&l1, &other, &l2}, "00101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Prefs::DeleteAll();
        ShopSceneController* scene = nullptr;
        std::vector<GameObject*> objects;
        {
            ConstructionScope scope(world());
            inventory = Make<Inventory>("Inventory");
            inventory->InitialInventory = &initial;
            scene = Make<ShopSceneController>("Scene");
            objects.push_back(world().CreateObject("Base", nullptr));
            GameObject* previous = objects.back();
            for (const ShopItem* item : {&l1, &l2, &l3, &other}) {
                auto* model = Make<Zoomable>(item->UniqueId);
                ShopSceneController::ShopItemSceneSettings settings;
                settings.ShopItemModel = model;
                if (item != &other) settings.ModelsToHide = {previous};
                scene->ShopItemSettings.emplace_back(item, settings);
                objects.push_back(model->gameObject());
                if (item != &other) previous = model->gameObject();
            }
        }
        for (const ShopItem* item : c.owned) inventory->Unlock(std::vector<const ShopItem*>{item});
        Frames(1);  // Start draws the inventory
        std::string shown;
        for (GameObject* o : objects) shown += o->activeSelf() ? '1' : '0';
        EXPECT_EQ(shown, c.shown);
        world().Destroy(inventory->gameObject());
        world().Destroy(scene->gameObject());
        for (GameObject* o : objects) world().Destroy(o);
        Frames(1);
    }
}

// A purchase in the shop plays the scene animation: the replaced model shrinks away, the new one grows
// to its authored size, the panel hides meanwhile and comes back, and the camera returns.
TEST_F(ShopUITest, PurchasePlaysTheAnimation) {
    Camera* camera = nullptr;
    ShopSceneController* scene = nullptr;
    Zoomable* model = nullptr;
    GameObject* base = nullptr;
    GameObject* panel = nullptr;
    {
        ConstructionScope scope(world());
        camera = Make<Camera>("Main Camera");
        camera->gameObject()->tag = "MainCamera";
        camera->gameObject()->AddComponent<MainCameraZoomable>();
        scene = Make<ShopSceneController>("Scene");
        base = world().CreateObject("Base", nullptr);
        model = Make<Zoomable>("Model");
        model->HasCustomZoom = true;
        model->ZoomData = {Vec3(3, 2, 1), Vec3(10, 0, 0), 40};
        model->transform()->localScale = Vec3(2);
        panel = world().CreateObject("Panel", nullptr);
        scene->ShopUI = panel;
        scene->ShopItemSettings.push_back({&l1, {model, {base}}});
    }
    Build(500);
    EXPECT_FALSE(model->gameObject()->activeSelf());
    const Vec3 start = camera->transform()->position();

    ShopItem lamp{"lamps_1", 50};
    inventory->Unlock(std::vector<const ShopItem*>{&lamp});  // not a model of the scene: nothing plays
    EXPECT_FALSE(scene->Playing.IsActive());

    Tap();
    ASSERT_TRUE(scene->Playing.IsActive());
    Frames(2);
    EXPECT_TRUE(model->gameObject()->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    world().StepSeconds(scene->ItemZoomDuration + 0.05f);
    EXPECT_NEAR(glm::distance(camera->transform()->position(), Vec3(3, 2, 1)), 0.0f, 1e-3f);
    // The new model grows with the default easing, so it never overshoots its authored size before the
    // wobble.
    world().StepSeconds(scene->ItemDisappearDuration - 0.03f);
    float largest = 0;
    for (float t = 0; t < scene->ItemAppearDuration - 0.12f; t += 1.0f / 60) {
        Frames(1);
        largest = std::max(largest, model->transform()->localScale.x);
    }
    EXPECT_GT(largest, 1.5f);
    EXPECT_LE(largest, 2.0f + 1e-4f);
    world().StepSeconds(4);
    EXPECT_FALSE(scene->Playing.IsActive());
    EXPECT_FALSE(base->activeSelf());
    EXPECT_EQ(base->transform()->localScale, Vec3(1));
    EXPECT_NEAR(glm::distance(model->transform()->localScale, Vec3(2)), 0.0f, 1e-4f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(glm::distance(camera->transform()->position(), start), 0.0f, 1e-3f);
}

// A completed level followed by one of the same day keeps the advert; the last one of the day puts the
// category back on money.
TEST_F(ShopUITest, ANewDayStartsOnMoney) {
    TwoDays days;
    Build(120);
    card->LevelController = &days;
    card->LevelSeries = &days.series;
    Tap();
    ASSERT_EQ(card->AttachedAction(), Action::Rv);
    inventory->SaveLastCompletedLevelIndex(0);
    EXPECT_EQ(card->AttachedAction(), Action::Rv);
    inventory->SaveLastCompletedLevelIndex(1);
    EXPECT_FALSE(ShopCategoryRVTable::GetWatchRV(ladder.Name));
    EXPECT_EQ(card->AttachedAction(), Action::CannotBuy);  // 200 for level 2, 20 left
}

// The shop screen: opened from the entry button it hides the objects, glides the camera to its target
// and shows the panel; the back button closes it and gives everything back. Opened at a day start, the
// back button leaves it open (it asks whether to quit) and start-new-day hands over to the next phase.
TEST_F(ShopUITest, ShopScreenOpensClosesAndStartsTheDay) {
    Camera* camera = nullptr;
    ShopUI* shop = nullptr;
    GameObject *panel = nullptr, *hud = nullptr, *hiddenBefore = nullptr, *back = nullptr, *newDay = nullptr;
    int nextPhases = 0;
    {
        ConstructionScope scope(world());
        camera = Make<Camera>("Main Camera");
        camera->gameObject()->tag = "MainCamera";
        camera->gameObject()->AddComponent<MainCameraZoomable>();
        auto* target = Make<Zoomable>("ShopCameraTarget");
        target->HasCustomZoom = true;
        target->ZoomData = {Vec3(0, 5, -5), Vec3(0, 0, 0), 0};
        shop = target->gameObject()->AddComponent<ShopUI>();
        shop->ShopOpenCloseDuration = 0.2f;
        panel = world().CreateObject("Panel", nullptr);
        hud = world().CreateObject("Hud", nullptr);
        hiddenBefore = world().CreateObject("Hidden", nullptr);
        hiddenBefore->SetActive(false);
        back = world().CreateObject("Back", panel->transform());
        newDay = world().CreateObject("NewDay", panel->transform());
        shop->ShopPanel = panel;
        shop->ObjectsToHide = {hud, hiddenBefore};
        shop->BackButton = back;
        shop->StartNewDayButton = newDay;
        shop->TriggerNextPhase = [&] { ++nextPhases; };
    }
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());
    const Vec3 start = camera->transform()->position();

    shop->OpenShop(false);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(newDay->activeSelf());
    world().StepSeconds(0.3f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NEAR(glm::distance(camera->transform()->position(), Vec3(0, 5, -5)), 0.0f, 1e-3f);

    shop->HandleAndroidBackButton();
    EXPECT_FALSE(shop->Shown);
    EXPECT_FALSE(panel->activeSelf());
    world().StepSeconds(0.3f);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(hiddenBefore->activeSelf());  // back to its own state, not shown
    EXPECT_NEAR(glm::distance(camera->transform()->position(), start), 0.0f, 1e-3f);

    // Opened again while closing: the objects still come back as they were before the shop.
    shop->OpenShop(false);
    world().StepSeconds(0.3f);
    shop->CloseShop();
    Frames(2);
    shop->OpenShop(false);
    world().StepSeconds(0.3f);
    shop->CloseShop();
    world().StepSeconds(0.3f);
    EXPECT_TRUE(hud->activeSelf());

    shop->OpenShop(true);
    world().StepSeconds(0.3f);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(newDay->activeSelf());
    shop->HandleAndroidBackButton();  // the quit question (no popup in this scene): the shop stays
    EXPECT_TRUE(shop->Shown);
    shop->StartNewDay();
    EXPECT_EQ(nextPhases, 1);
    EXPECT_FALSE(panel->activeSelf());
    world().StepSeconds(0.3f);
    EXPECT_FALSE(hud->activeSelf());  // the next phase shows what it needs
    shop->StartNewDay();              // ignored while hidden
    EXPECT_EQ(nextPhases, 1);
}

// A purchase's price, level and advert mode reach the file in one commit: a kill between them never
// takes the coins without the level.
TEST_F(ShopUITest, APurchaseIsStoredWhole) {
    const std::string file = (DataDir() / "settings.db").string();
    Build(120);
    std::vector<std::string> storedWhileBuying;
    auto look = [&] {
        storedWhileBuying.push_back(CommittedValue(file, "keshkolica") + " " +
                                    CommittedValue(file, "inventory"));
    };
    inventory->OnMoneyChanged.AddListener([&](int) { look(); });
    inventory->OnItemUnlocked.AddListener([&](const std::string&) { look(); });
    Tap();
    EXPECT_EQ(storedWhileBuying, (std::vector<std::string>(2, "120 '[]'")));
    EXPECT_EQ(CommittedValue(file, "keshkolica"), "20");
    EXPECT_EQ(CommittedValue(file, "inventory"), "'[\"shelves_1\"]'");
    EXPECT_NE(CommittedValue(file, "rv_table").find("\"WatchRv\":true"), std::string::npos);
}
