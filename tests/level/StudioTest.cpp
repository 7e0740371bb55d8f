// The free studio: open only after the first day, played on its own list of phases outside the level
// (nothing completed, paid or reported), its shirt kept on the studio's shelf and never in the album, and
// left for the customer screen of the level it was entered from.
#include "LevelScene.h"
#include "album/storage/CompletedLevelStorage.h"
#include "album/storage/StudioStorage.h"
#include "inventory/progress/Inventory.h"
#include "level/StudioEndPhase.h"
#include "platform/core/Json.h"

#include <filesystem>

namespace {
class StudioTest : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        MakeCatalogue({2, 3});
        configure = [this] {
            album = Make<CompletedLevelStorage>("Album");
            studio = Make<StudioStorage>("Studio");
            for (const char* name : {"S0", "S1"}) {
                GameObject* o = world().CreateObject(name, controller->transform());
                studioWork.push_back(o->AddComponent<TestPhase>());
            }
            end = world().CreateObject("StudioEndPhase", controller->transform())->AddComponent<StudioEndPhase>();
            controller->StudioPhases = {studioWork[0], studioWork[1], end};
        };
    }
    // The catalogue's level after `lastCompleted`, its first phase (the customer) entered.
    void StartAfter(int lastCompleted) {
        if (lastCompleted >= 0) Prefs::SetInt(Inventory::KeyLastCompletedLevel, lastCompleted);
        Build(3);
        Settle(60);
        ASSERT_EQ(controller->GetCurrentPhase(), phases[0]);
        ASSERT_TRUE(phases[0]->HasEnteredPhase);
    }
    void Settle(int frames) {
        for (int i = 0; i < frames; ++i) Frames(1);
    }
    // Steps until the studio phase in focus has entered, then ends it.
    void FinishStudioPhase() {
        LevelPhase* phase = controller->GetCurrentPhase();
        for (int i = 0; i < 600 && !phase->HasEnteredPhase; ++i) Frames(1);
        ASSERT_TRUE(phase->HasEnteredPhase) << phase->name();
        if (phase == end) end->OnConfirmPressed();
        else controller->TriggerNextPhase(false, false);
        Settle(60);
    }
    std::vector<Json> Analytics() { return ReadLines(LocalAdsSdk::AnalyticsFile); }

    CompletedLevelStorage* album = nullptr;
    StudioStorage* studio = nullptr;
    std::vector<TestPhase*> studioWork;
    StudioEndPhase* end = nullptr;
};
}  // namespace

TEST_F(StudioTest, ClosedUntilTheFirstDayIsDone) {
    StartAfter(0);  // the first day's second level is up
    EXPECT_FALSE(controller->CanEnterStudio());
    EXPECT_FALSE(controller->EnterStudio());
    Settle(30);
    EXPECT_FALSE(controller->InStudio);
    EXPECT_EQ(controller->GetCurrentPhase(), phases[0]);
    EXPECT_EQ(studioWork[0]->Enters, 0);
}

// A whole studio shirt: the customer phase leaves, the studio's phases play in order and none of the
// level's, and the end keeps the shirt on the studio's shelf; the level is then where it was, with the
// same money, the same last completed level and no level analytics.
TEST_F(StudioTest, AStudioShirtCompletesPaysAndReportsNothing) {
    StartAfter(1);
    const int money = inventory->GetCurrentMoney();
    const size_t events = Analytics().size();
    const int customerExits = phases[0]->Exits;
    ASSERT_TRUE(controller->EnterStudio());
    EXPECT_FALSE(controller->EnterStudio()) << "once";
    Settle(60);
    EXPECT_TRUE(controller->InStudio);
    EXPECT_EQ(phases[0]->Exits, customerExits + 1) << "the customer phase leaves as for the work";
    EXPECT_EQ(controller->GetCurrentPhase(), studioWork[0]);
    for (int i = 0; i < 3 && controller->InStudio; ++i) FinishStudioPhase();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(studioWork[1]->Enters, 1);
    EXPECT_EQ(phases[1]->Enters, 0) << "no phase of the level ran";
    EXPECT_EQ(phases[2]->Enters, 0);

    EXPECT_FALSE(controller->InStudio);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);
    EXPECT_EQ(controller->GetCurrentPhase(), phases[0]);
    EXPECT_EQ(Inventory::ReadLastCompletedLevelLevelIndex(), 1);
    EXPECT_EQ(inventory->GetCurrentMoney(), money);
    const std::vector<Json> after = Analytics();
    for (size_t i = events; i < after.size(); ++i) ADD_FAILURE() << "reported " << JsonUtil::Compact(after[i]);

    ASSERT_EQ(studio->Levels.size(), 1u);
    EXPECT_EQ(studio->Levels[0]->UID, "Studio_1");
    EXPECT_TRUE(album->Levels.empty());
    EXPECT_FALSE(std::filesystem::exists(DataDir() / CompletedLevelStorage::LevelsKey));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / StudioStorage::IndexKey));
}

// Ways out before the end: the back button's question leaves at once and keeps nothing; the reset
// control starts the studio over instead of the level.
TEST_F(StudioTest, TheBackButtonLeavesAndTheResetStartsTheStudioOver) {
    StartAfter(1);
    ASSERT_TRUE(controller->EnterStudio());
    Settle(60);
    FinishStudioPhase();
    ASSERT_EQ(controller->GetCurrentPhase(), studioWork[1]);
    controller->RestartLevel();
    Settle(60);
    EXPECT_TRUE(controller->InStudio);
    EXPECT_EQ(controller->GetCurrentPhase(), studioWork[0]);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);

    controller->HandleAndroidBackButton();
    ASSERT_TRUE(popup->Shown);
    EXPECT_EQ(popup->MessageText->text, "msg_quit_studio");
    popup->HandlePositiveAction();
    Settle(60);
    EXPECT_FALSE(controller->InStudio);
    EXPECT_EQ(controller->GetCurrentPhase(), phases[0]);
    EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), 2);
    EXPECT_TRUE(studio->Levels.empty());
    EXPECT_EQ(end->Saved, nullptr);
}
