#pragma once
// A small level scene for tests: a controller with test phases, shirt and customer holders, the progress
// strip, the game inventory, the economy, the popup and the SDK stand-in.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/AdsSdk.h"
#include "device/LocalAdsSdk.h"
#include "device/Phrases.h"
#include "inventory/progress/Economy.h"
#include "inventory/progress/TovanInventory.h"
#include "level/GirlController.h"
#include "level/LevelController.h"
#include "level/LevelPhaseProgress.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "shirt/model/TShirtController.h"
#include "support/TestWorld.h"
#include "ui/ConfirmationPopup.h"

// A popup without its screen: the message, the two buttons and their labels (made inside a construction
// scope, so that its creation hook finds the labels).
inline ConfirmationPopup* MakeBarePopup(World& world) {
    GameObject* root = world.CreateObject("Popup", nullptr);
    auto texts = [&](const char* name, Transform* parent) {
        return world.CreateObject(name, parent)->AddComponent<UiText>();
    };
    UiText* message = texts("Message", root->transform());
    Button* yes = world.CreateObject("Yes", root->transform())->AddComponent<Button>();
    Button* no = world.CreateObject("No", root->transform())->AddComponent<Button>();
    texts("Label", yes->transform());
    texts("Label", no->transform());
    auto* popup = root->AddComponent<ConfirmationPopup>();  // finds the labels on creation
    popup->MessageText = message;
    popup->PositiveButton = yes;
    popup->NegativeButton = no;
    return popup;
}

// Counts each hook and lets a test steer the answers. Entering and leaving each wait for one
// frame, so the controller has to cope with phases that don't finish at once.
class TestPhase : public LevelPhase {
public:
    bool Skip = false;
    bool QuitsGame = false;
    bool HandlesBack = true;
    int Enters = 0, Exits = 0, Skips = 0, Resets = 0;
    std::function<void(TestPhase&)> OnEntered, OnSkipped;

    Routine OnEnter() override {
        // The count rises before the wait and the callback runs after it, so a test can see Enters
        // at 1 while OnEntered has yet to run.
        ++Enters;
        co_await NextFrame{};
        if (OnEntered) OnEntered(*this);
    }
    Routine OnExit() override {
        ++Exits;
        co_await NextFrame{};
    }
    void OnSkip() override {
        ++Skips;
        if (OnSkipped) OnSkipped(*this);
    }
    // The base rule is asked first and its yes stands: Skip can add a reason to pass over the
    // phase but can't cancel one.
    bool ShouldSkip(bool isRestart) override { return LevelPhase::ShouldSkip(isRestart) || Skip; }
    bool DoesAndroidBackQuitGame() override { return QuitsGame; }
    bool ShouldHandleAndroirBackButton() override { return HandlesBack; }

protected:
    // Besides being checked by tests, this count marks level set-ups for FinishPhase and
    // PlayLevel.
    void Reset() override { ++Resets; }
};

class LevelScene : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
        sdk.InitDelaySeconds = 0;
        // Installs a pointer to a member of the fixture, so TearDown has to withdraw it before the
        // fixture is destroyed.
        AdsSdk::Install(&sdk);
        // Each phrase translates to its own key, so expected texts don't depend on a language
        // table.
        Phrases::SetTranslator([](const std::string& key) { return key; });
        girl = {"girl",
                [](Transform* p) { return GameObject::Create("Girl", p)->AddComponent<GirlController>(); }};
        vipGirl = {"vip",
                   [](Transform* p) { return GameObject::Create("Vip", p)->AddComponent<GirlController>(); }};
        shirt.Build = [](Transform* p) {
            return GameObject::Create("Shirt", p)->AddComponent<TShirtController>();
        };
    }
    void TearDown() override {
        AdsSdk::Install(nullptr);
        Phrases::SetTranslator({});
        Prefs::Close();
        TestWorld::TearDown();
    }

    // A catalogue of days with the given level counts; every level uses the test shirt and customers.
    void MakeCatalogue(std::vector<int> dayLengths) {
        // The lengths {2, 3} give L0 and L1 in the first day and L2 to L4 in the second. A length
        // of 0 makes an empty day.
        for (int n : dayLengths) {
            LevelDay day;
            for (int i = 0; i < n; ++i) {
                auto level = std::make_unique<Level>();
                // The size is read before the level is added, so names count on across days and
                // match the index LevelAt takes.
                level->Name = "L" + std::to_string(levels.size());
                level->Model = &shirt;
                level->Girl = &girl;
                level->VipGirl = &vipGirl;
                // The day borrows the raw pointer, taken before the move empties `level`. The
                // Level itself stays where it is when `levels` grows.
                day.Levels.push_back(level.get());
                levels.push_back(std::move(level));
            }
            ownSeries.Days.push_back(day);
        }
        series = &ownSeries;
    }
    Level& LevelAt(int i) { return *levels[i]; }

    // Builds the scene with `phaseCount` normal phases (and the VIP list made of the last `vipCount`).
    void Build(int phaseCount, int vipCount = 2) {
        // Stays open until Build returns, so the wiring below and whatever `configure` does happen
        // inside the same construction scope.
        ConstructionScope scope(world());
        popup = MakeBarePopup(world());
        inventory = Make<TovanInventory>("Inventory");
        wireInventory(*inventory);
        economy = Make<Economy>("Economy");
        GameObject* strip = world().CreateObject("Strip", nullptr);
        progress = strip->AddComponent<LevelPhaseProgress>();
        progress->IndicatorsHolder = world().CreateObject("Indicators", strip->transform());
        progress->IndicatorTemplate = [](Transform* parent) {
            GameObject* step = GameObject::Create("Step", parent);
            auto* indicator = step->AddComponent<LevelPhaseIndicator>();
            indicator->CurrentPhaseIndicatorImage = GameObject::Create("Marker", step->transform());
            return indicator;
        };
        GameObject* root = world().CreateObject("Level", nullptr);
        controller = root->AddComponent<LevelController>();
        controller->LevelSeries = series;
        // Short times keep tests quick: at 60 frames a second, 0.1 s is about 6 frames.
        controller->PhaseAppearDuration = 0.1f;
        controller->PhaseDisappearDuration = 0.1f;
        controller->TShirtJumpUpDuration = 0.05f;
        controller->TShirtJumpDownDuration = 0.05f;
        controller->TShirtJumpY = 2.0f;
        controller->LevelPhaseProgress = progress;
        controller->TShirtHolder = world().CreateObject("TShirtHolder", nullptr);
        controller->TShirtHolder->transform()->SetPosition({0, 1, 0});
        controller->GirlHolder = world().CreateObject("GirlHolder", nullptr);
        for (int i = 0; i < phaseCount; ++i) {
            GameObject* obj = world().CreateObject("P" + std::to_string(i), root->transform());
            phases.push_back(obj->AddComponent<TestPhase>());
            controller->Phases.push_back(phases.back());
        }
        // The VIP list: the last `vipCount` phases (all of them when there are fewer).
        for (int i = std::max(0, phaseCount - vipCount); i < phaseCount; ++i)
            controller->VipPhases.push_back(phases[i]);
        economy->LevelController = controller;
        economy->Settings = &economySettings;
        economy->LevelSeries = series;
        // Runs last, when the whole scene is wired, so it can replace any of it. Swapping
        // `controller->Phases` here leaves `phases` as it was, and FinishPhase and PlayLevel go on
        // reading `phases[0]`.
        if (configure) configure();
    }

    // Steps until the phase in focus has entered, then ends it the way phases do.
    void FinishPhase() {
        for (int i = 0; i < 600 && !controller->GetCurrentPhase()->HasEnteredPhase; ++i) Frames(1);
        ASSERT_TRUE(controller->GetCurrentPhase()->HasEnteredPhase);
        LevelPhase* old = controller->GetCurrentPhase();
        int generation = phases[0]->Resets;
        controller->TriggerNextPhase(false, !controller->IsVip);
        for (int i = 0; i < 600 && phases[0]->Resets == generation && controller->GetCurrentPhase() == old;
             ++i)
            Frames(1);
    }
    // Plays phases until the next level set-up.
    void PlayLevel() {
        int generation = phases[0]->Resets;
        for (int i = 0; i < 50 && phases[0]->Resets == generation; ++i) FinishPhase();
    }
    // Lines of a JSON Lines file in the data folder.
    std::vector<Json> ReadLines(const char* file);
    // The parameters of every analytics event of this name, in compact JSON.
    std::vector<std::string> Events(const char* name);

    LocalAdsSdk sdk;
    GirlTemplate girl, vipGirl;
    TShirtTemplate shirt;
    std::vector<std::unique_ptr<Level>> levels;
    LevelSeries ownSeries;
    // Kept apart from `ownSeries` so that a test can point it at another catalogue before Build.
    const LevelSeries* series = nullptr;
    EconomySettings economySettings;
    // Build calls this without checking it, hence the default that does nothing; `configure` is
    // checked and may stay empty.
    std::function<void(TovanInventory&)> wireInventory = [](TovanInventory&) {};
    std::function<void()> configure;

    // These stay null until Build fills them, and the fixture doesn't delete them. A test that
    // builds another scene can set `controller` itself.
    ConfirmationPopup* popup = nullptr;
    TovanInventory* inventory = nullptr;
    Economy* economy = nullptr;
    LevelPhaseProgress* progress = nullptr;
    LevelController* controller = nullptr;
    std::vector<TestPhase*> phases;
};
