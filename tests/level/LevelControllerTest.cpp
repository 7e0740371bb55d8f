// The level controller: where play resumes, phase transitions, restarts, VIP switch, back button,
// rate-us, the progress strip, analytics and breadcrumbs.
#include <limits>

#include "LevelScene.h"
#include "level/LevelHud.h"
#include "platform/core/Json.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiText.h"
#include "shirt/tools/FluidPaintTool.h"
#include "shirt/camera/MainCameraZoomable.h"
#include "shirt/camera/Zoomable.h"

namespace {
// Plays levels through a controller that the LevelScene fixture builds, a few simulated frames at
// a time, and checks the resulting scene, stored progress and SDK logs. A test first makes a
// catalogue, given as the number of levels in each day, then calls Build, which makes the phases
// and the controller. Phase settings belong between Build and the first frame, because that frame
// sets up the level; what phases read on creation goes through the configure hook. FinishPhase and
// PlayLevel then move play on. Progress lives in the preference zadnjo_nivo, so it carries over to
// a second controller built in the same test.
class LevelControllerTest : public LevelScene {};
}  // namespace

// The stored value is the index of the last completed level, and play resumes one after it, modulo
// the number of levels. With 2 + 3 = 5 levels, a stored 4 gives 5 % 5 = 0 and a stored 7 gives 8 %
// 5 = 3. The largest int cannot simply be incremented, as that overflows; taking the remainder
// first gives 2147483647 % 5 = 2, and one more is 3.
TEST_F(LevelControllerTest, PlayResumesAfterTheLastCompletedLevelAndWraps) {
    struct Case {
        int stored;  // -2: nothing stored
        int expected;
    } cases[] = {{-2, 0},
                 {0, 1},
                 {3, 4},
                 {4, 0},
                 // An index past the catalogue (a longer catalogue before, or a damaged save) wraps too.
                 {7, 3},
                 {std::numeric_limits<int>::max(), 3}};
    MakeCatalogue({2, 3});
    for (const Case& c : cases) {
        if (c.stored == -2)
            Prefs::DeleteKey("zadnjo_nivo");
        else
            Prefs::SetInt("zadnjo_nivo", c.stored);
        // Emptied before the rebuild so that indices into the list refer to the phases of the
        // coming Build.
        phases.clear();
        Build(3);
        Frames(1);
        EXPECT_EQ(controller->GetCurrentGlobalLevelIndex(), c.expected) << c.stored;
        EXPECT_EQ(controller->CurrentPhaseIndex, 0);
        // The old controller goes before the next pass builds another, and the extra frame lets
        // the removal take effect.
        world().Destroy(controller->gameObject());
        Frames(1);
    }
}

// Completion stores the index of the level just played, not of the one that follows. With two days
// of two levels, finishing index 0 leads to the second level of day 1, and finishing index 1 opens
// day 2 at position 0 within that day.
TEST_F(LevelControllerTest, CompletingALevelStoresItAndSetsUpTheNext) {
    MakeCatalogue({2, 2});
    Build(3);
    Frames(1);
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_0");
    EXPECT_TRUE(controller->TShirtController == nullptr);
    PlayLevel();
    EXPECT_EQ(Prefs::GetInt("zadnjo_nivo"), 0);
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_1");
    EXPECT_EQ(controller->GetDisplayableCurrentDay(), 1);
    PlayLevel();
    EXPECT_EQ(controller->GetDisplayableCurrentDay(), 2);
    EXPECT_EQ(controller->GetCurrentLevelInDayIndex(), 0);
    // The same phase objects serve both levels, hence two entries apiece. The third level is
    // already set up here, but its first phase has not entered yet, so P0 also stands at 2.
    for (TestPhase* p : phases) EXPECT_EQ(p->Enters, 2) << p->name();
}

// The starting tools are reported when the first level after index 0 is set up. The preference
// inicijalni_toolovi records that this has happened: it is 0 during level 0, becomes 1 with the
// events, and keeps the set-up of the third level from sending them again.
TEST_F(LevelControllerTest, InitialToolAnalyticsAreSentOnceAndNeverForLevelZero) {
    MakeCatalogue({3});
    BottleInventoryItem bottle{"bottle", {}}, squeeze{"squeeze", {}};
    BandInventoryItem bands{"bands", {}};
    AquariumInventoryItem basin{"basin", {}};
    InitialInventory initial;
    initial.InitialReadyToBeUnlockedInventoryItems = {&squeeze};
    // The inventory receives pointers to items local to this test, so they are declared before
    // Build and stay alive through all the play below.
    wireInventory = [&](TovanInventory& inv) {
        inv.InitialInventory = &initial;
        inv.DefaultBottle = &bottle;
        inv.DefaultBands = &bands;
        inv.DefaultAquarium = &basin;
    };
    Build(2);
    Frames(1);
    EXPECT_TRUE(Events("toolUnlocked").empty());
    EXPECT_EQ(Prefs::GetInt("inicijalni_toolovi"), 0);
    PlayLevel();
    std::vector<std::string> unlocked = {
        R"({"indexNumber":101,"toolCategory":"bottle"})", R"({"indexNumber":200,"toolCategory":"aquarium"})",
        R"({"indexNumber":300,"toolCategory":"band"})", R"({"indexNumber":100,"toolCategory":"bottle"})"};
    EXPECT_EQ(Events("toolUnlocked"), unlocked);
    // The claimed list is the unlocked list without its first entry: one tool of the bottle
    // category is announced as unlocked but not as claimed. The comparison is on whole vectors, so
    // the order of events counts too.
    EXPECT_EQ(Events("toolClaimed"), (std::vector<std::string>(unlocked.begin() + 1, unlocked.end())));
    EXPECT_EQ(Prefs::GetInt("inicijalni_toolovi"), 1);
    PlayLevel();
    EXPECT_EQ(Events("toolUnlocked").size(), 4u);
}

// After a level flagged for it, the VIP variant of the same level is played before the index moves
// on. Level 1 carries the flag as well, but by then the advert mode is Never, so play goes
// straight on to Level_2.
TEST_F(LevelControllerTest, AVipLevelFollowsOnlyWhenARewardedAdvertIsReady) {
    MakeCatalogue({3});
    LevelAt(0).VipClientAfterLevel = true;
    LevelAt(1).VipClientAfterLevel = true;
    Build(4, 2);
    Frames(1);
    std::vector<int> completed;
    inventory->OnLevelCompleted.AddListener([&](int i) { completed.push_back(i); });
    PlayLevel();
    EXPECT_TRUE(controller->IsVip);
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_0_VIP");
    // The second argument of Build sets the size of the VIP list, which takes the last phases:
    // with 4 and 2 it holds phases[2] and phases[3]. The phase index counts within the list in
    // use, so it starts at 0 again.
    EXPECT_EQ(controller->CurrentLevelPhases, (std::vector<LevelPhase*>{phases[2], phases[3]}));
    EXPECT_EQ(controller->CurrentPhaseIndex, 0);
    PlayLevel();
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_1");
    // The normal and the VIP run both report index 0, so a listener hears the same level twice.
    EXPECT_EQ(completed, (std::vector<int>{0, 0}));
    sdk.Mode = AdsMode::Never;
    PlayLevel();
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_2");
}

// Covers both ways a phase list can be empty. An empty VIP list counts as completed at once, while
// an empty normal list must stop the controller: if it counted as completed too, each level would
// lead to the next without end.
TEST_F(LevelControllerTest, EmptyPhaseListsDoNotLoopThroughLevels) {
    MakeCatalogue({3});
    LevelAt(0).VipClientAfterLevel = true;
    // No VIP phases: the VIP variant has nothing to play and goes on to the next level, once.
    Build(2, 0);
    Frames(1);
    std::vector<int> completed;
    inventory->OnLevelCompleted.AddListener([&](int i) { completed.push_back(i); });
    PlayLevel();
    // The second 0 comes from the VIP variant, which completes without a phase having been played.
    // Two entries and no more show that the advance happened once.
    EXPECT_EQ(completed, (std::vector<int>{0, 0}));
    EXPECT_FALSE(controller->IsVip);
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_1");
    EXPECT_EQ(controller->CurrentPhaseIndex, 0);
    // The next Build makes a new popup, which only takes over once this one is gone (a second
    // instance destroys itself).
    world().Destroy(controller->gameObject());
    world().Destroy(popup->gameObject());
    Frames(1);

    // No normal phases: the level stays unplayed and nothing is recorded as completed.
    Prefs::SetInt("zadnjo_nivo", 1);
    phases.clear();
    Build(0, 0);
    Frames(1);
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_2");
    // With a stored 1 the controller resumes at index 2, but no phase could be entered, so the
    // phase index stays at -1. Code that indexes the phase list has to allow for that value.
    EXPECT_EQ(controller->CurrentPhaseIndex, -1);
    EXPECT_EQ(Prefs::GetInt("zadnjo_nivo"), 1);
    controller->HandleAndroidBackButton();  // no phase in focus: nothing to ask
    EXPECT_FALSE(popup->Shown);
}

// What the back button asks depends on the phase in focus and on the kind of level. A phase that
// does not handle it shows no popup; one that quits the game offers that even in a VIP level;
// otherwise the question is about leaving the level. Confirming restarts a normal level at its
// first phase, but leaves a VIP level for the next one.
TEST_F(LevelControllerTest, BackButtonMatrix) {
    struct Case {
        bool vip, quitsGame, handles;
        const char* message;  // none: ignored
        const char* afterConfirm;
    } cases[] = {
        {false, true, true, "msg_quit_game", "quit"},
        {false, false, true, "msg_quit_level", "Level_0"},
        {true, false, true, "msg_quit_vip_level", "Level_1"},
        {true, true, true, "msg_quit_game", "quit"},
        {false, false, false, nullptr, nullptr},
        {true, false, false, nullptr, nullptr},
    };
    MakeCatalogue({2});
    LevelAt(0).VipClientAfterLevel = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message ? c.message : "ignored") + (c.vip ? " vip" : ""));
        // Both the quit flag and the stored level outlive a pass. A leftover true would satisfy
        // the next quit check by itself, and the VIP passes store level 0, which would make the
        // next pass resume at Level_1 instead of Level_0.
        world().quitRequested = false;
        Prefs::DeleteKey("zadnjo_nivo");
        phases.clear();
        Build(3, 2);
        for (TestPhase* p : phases) {
            p->QuitsGame = c.quitsGame;
            p->HandlesBack = c.handles;
        }
        Frames(1);
        // The VIP variant can only be reached by completing level 0 first, which is why that level
        // is flagged above.
        if (c.vip) PlayLevel();
        ASSERT_EQ(controller->IsVip, c.vip);
        FinishPhase();  // into the second phase of the list
        // Lets the transition finish, so that the second phase is in focus when the button is
        // pressed. Starting from the second phase also makes the return to phase index 0 after
        // confirming a real change.
        Frames(30);
        controller->HandleAndroidBackButton();
        if (!c.message) {
            EXPECT_FALSE(popup->Shown);
        } else {
            ASSERT_TRUE(popup->Shown);
            EXPECT_EQ(popup->MessageText->text, c.message);
            EXPECT_EQ(popup->PositiveButtonText->text, "yes");
            EXPECT_EQ(popup->NegativeButtonText->text, "no");
            EXPECT_TRUE(popup->IsCancelable);
            popup->HandlePositiveAction();
            if (std::string(c.afterConfirm) == "quit") {
                EXPECT_TRUE(world().quitRequested);
            } else {
                EXPECT_EQ(controller->GetCurrentLevelId(), c.afterConfirm);
                EXPECT_EQ(controller->CurrentPhaseIndex, 0);
            }
        }
        world().Destroy(controller->gameObject());
        world().Destroy(popup->gameObject());
        Frames(1);
    }
}

// RateUsDialogLevel counts from one, unlike the global index: the value 2 matches the second
// level, index 1. The counts are running totals taken after the request on each level, so 0, 1, 1,
// 1 means a single call, made on the second level.
TEST_F(LevelControllerTest, RateUsShowsOnItsLevelOnly) {
    MakeCatalogue({4});
    Build(2);
    controller->RateUsDialogLevel = 2;
    Frames(1);
    auto rateUsCount = [&] {
        int n = 0;
        // The comparison yields a bool that adds 1 for each logged rate_us call; other calls in
        // the same file add 0.
        for (const Json& j : ReadLines(LocalAdsSdk::AdsFile)) n += j["call"] == "rate_us";
        return n;
    };
    std::vector<int> counts;
    for (int level = 0; level < 4; ++level) {
        controller->ShowRateUsPopupIfApplicable();
        counts.push_back(rateUsCount());
        PlayLevel();
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 1}));
}

// Goes from P0 to P1 with an instant transition and from P1 to P2 with an ordinary one, so the
// same shirt and camera show both behaviours.
TEST_F(LevelControllerTest, InstantTransitionsTakeNoTimeAndDoNotJump) {
    MakeCatalogue({1});
    GameObject* cameraObject = world().CreateObject("Main Camera", nullptr);
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<MainCameraZoomable>();
    Transform* camera = cameraObject->transform();
    // P1 and P2 carry their own camera framing, taken by the phases on creation.
    const Vec3 framing[] = {{0, 4, -2}, {3, 1, -5}};
    // Has to run inside Build: the phases must exist to be given a Zoomable, yet they look it up
    // on creation, so adding it after Build would leave them without one. P1 gets framing[0] and
    // P2 gets framing[1].
    configure = [&] {
        for (int i = 1; i <= 2; ++i) {
            auto* zoomable = phases[i]->gameObject()->AddComponent<Zoomable>();
            zoomable->HasCustomZoom = true;
            zoomable->ZoomData.Position = framing[i - 1];
        }
    };
    Build(3);
    phases[1]->InstantEnterTransition = true;
    Frames(1);
    EXPECT_TRUE(phases[1]->Zoomable && phases[2]->Zoomable && !phases[0]->Zoomable);
    GameObject* holder = controller->TShirtHolder;
    controller->LoadNewTShirtModel(&shirt);
    Frames(20);
    // The phase index does not change during this call, since the leaving phase must exit first.
    controller->TriggerNextPhase(false, true);
    // The exit routine of P0 takes one frame; P1 is in focus, and the camera on it, in that same frame.
    EXPECT_EQ(controller->CurrentPhaseIndex, 0);
    Frames(1);
    EXPECT_EQ(controller->CurrentPhaseIndex, 1);
    EXPECT_FLOAT_EQ(phases[1]->transform()->position().x, 0.0f);
    EXPECT_FALSE(phases[0]->gameObject()->activeSelf());
    EXPECT_NEAR(glm::length(camera->position() - framing[0]), 0.0f, 1e-4f);
    float highest = holder->transform()->position().y;
    FinishPhase();  // into P2: slides, reframes and jumps
    // The two framings are about 5.2 units apart (3, 3 and 3 along the axes). A camera still more
    // than 0.1 away from the second one shows that it travels there rather than being placed at
    // once.
    EXPECT_GT(glm::length(camera->position() - framing[1]), 0.1f);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        highest = std::max(highest, holder->transform()->position().y);
    }
    EXPECT_NEAR(glm::length(camera->position() - framing[1]), 0.0f, 1e-4f);
    // The holder rests at height 1 and peaks at 2 during the jump. The sampling began after the
    // instant entry, and the single wobble checked below belongs to P2, so P1 caused none.
    EXPECT_FLOAT_EQ(highest, 2.0f);
    EXPECT_FLOAT_EQ(holder->transform()->position().y, 1.0f);
    EXPECT_EQ(controller->TShirtController->WobbleCount, 1);
}

// The wobble, the landing sound and the haptic belong to the landing. Without a jump there is no
// landing, so DontJump or an instant entry suppresses all three even if DontWobble is unset,
// whereas DontWobble alone leaves the jump in place.
TEST_F(LevelControllerTest, TheShirtJumpsAndWobblesAsTheEnteringPhaseAsks) {
    struct Case {
        bool dontJump, dontWobble, instant;
        bool jumps;
        int wobbles;  // also landing sounds and haptics
    } cases[] = {
        {false, false, false, true, 1},
        {false, true, false, true, 0},
        {true, false, false, false, 0},
        {false, false, true, false, 0},
    };
    MakeCatalogue({1});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dontJump << c.dontWobble << c.instant);
        phases.clear();
        Build(2);
        int sounds = 0, haptics = 0, enterSounds = 0;
        controller->LandingSound = [&] { ++sounds; };
        controller->TShirtJumpHaptic = [&] { ++haptics; };
        phases[1]->DontJump = c.dontJump;
        phases[1]->DontWobble = c.dontWobble;
        phases[1]->InstantEnterTransition = c.instant;
        // The enter sound starts once the leaving phase has exited and the entering one is active and
        // current, before anything has slid.
        phases[1]->EnterSound = [&] {
            ++enterSounds;
            EXPECT_EQ(phases[0]->Exits, 1);
            EXPECT_EQ(controller->CurrentPhaseIndex, 1);
            EXPECT_TRUE(phases[1]->gameObject()->activeSelf());
            EXPECT_TRUE(phases[0]->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(phases[1]->transform()->position().x, controller->PhaseDistanceFromOutOfScreen);
        };
        // Entering runs after the slides: the leaving phase is put away and marked completed by then.
        phases[1]->OnEntered = [&](TestPhase&) {
            EXPECT_FALSE(phases[0]->gameObject()->activeSelf());
            EXPECT_FLOAT_EQ(phases[0]->transform()->position().x, -controller->PhaseDistanceFromOutOfScreen);
            EXPECT_FLOAT_EQ(phases[1]->transform()->position().x, 0.0f);
        };
        Frames(1);
        controller->LoadNewTShirtModel(&shirt);
        float highest = 0;
        FinishPhase();
        for (int i = 0; i < 30; ++i) {
            // The height is sampled before each frame, so the position at the start of the
            // transition is included as well.
            highest = std::max(highest, controller->TShirtHolder->transform()->position().y);
            Frames(1);
        }
        EXPECT_TRUE(phases[1]->HasEnteredPhase);
        // The expectations inside the callback would pass unnoticed if it were not called; this
        // count shows that it ran, and ran once.
        EXPECT_EQ(enterSounds, 1);
        // 1.5 lies halfway between the resting height of 1 and the top of the jump at 2, which
        // separates the two outcomes without depending on the exact frame.
        EXPECT_EQ(highest > 1.5f, c.jumps) << highest;
        EXPECT_FLOAT_EQ(controller->TShirtHolder->transform()->position().y, 1.0f);
        EXPECT_EQ(controller->TShirtController->WobbleCount, c.wobbles);
        EXPECT_EQ(sounds, c.wobbles);
        EXPECT_EQ(haptics, c.wobbles);
        // The sound and haptic callbacks refer to counters local to this pass, so the controller
        // holding them is removed before they go out of scope.
        world().Destroy(controller->gameObject());
        Frames(1);
    }
}

// There is no leaving phase at the start of a level. After one frame the first phase is active and
// still on its way in from the right, while the second waits inactive at the full off-screen
// distance.
TEST_F(LevelControllerTest, TheFirstPhaseSlidesInWithoutAJump) {
    MakeCatalogue({1});
    Build(2);
    Frames(1);
    EXPECT_GT(phases[0]->transform()->position().x, 0.0f);
    EXPECT_TRUE(phases[0]->gameObject()->activeSelf());
    EXPECT_FALSE(phases[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(phases[1]->transform()->position().x, controller->PhaseDistanceFromOutOfScreen);
    Frames(20);
    EXPECT_FLOAT_EQ(phases[0]->transform()->position().x, 0.0f);
    EXPECT_TRUE(phases[0]->HasEnteredPhase);
    EXPECT_FLOAT_EQ(controller->TShirtHolder->transform()->position().y, 1.0f);
}

// A restart passes over marked phases until it meets an unmarked one. P0 and P1 are skipped and P2
// is entered; P3 is marked too, but comes after an unmarked phase and is therefore played as
// usual.
TEST_F(LevelControllerTest, ARestartSkipsOnlyTheLeadingPhasesMarkedForIt) {
    MakeCatalogue({1});
    Build(4);
    phases[0]->SkipWhenRestart = true;
    phases[1]->SkipWhenRestart = true;
    phases[3]->SkipWhenRestart = true;
    Frames(1);
    FinishPhase();
    controller->RestartLevel();
    // Checked without running a frame: unlike an ordinary change of phase, a restart has already
    // moved the index when the call returns.
    EXPECT_EQ(controller->CurrentPhaseIndex, 2);
    EXPECT_EQ(phases[0]->Skips + phases[1]->Skips, 2);
    FinishPhase();
    Frames(30);
    EXPECT_EQ(controller->CurrentPhaseIndex, 3);
    EXPECT_EQ(phases[3]->Skips, 0);
}

// P1 is skipped but has a step, so finishing P0 leads to P2 while the step of P1 must turn
// completed. Otherwise the strip would show a gap before the current step.
TEST_F(LevelControllerTest, TheProgressStripShowsSkippedPhasesAsCompleted) {
    MakeCatalogue({1});
    Build(4);
    phases[0]->ShowIndicator = false;
    phases[1]->Skip = true;
    for (int i = 1; i < 4; ++i) phases[i]->ShowIndicator = true;
    Frames(1);
    // The first phase has no step: the strip is hidden, with steps for the three others.
    EXPECT_FALSE(progress->IndicatorsHolder->activeSelf());
    EXPECT_EQ(progress->Indicators.size(), 3u);
    FinishPhase();
    Frames(30);
    EXPECT_TRUE(progress->IndicatorsHolder->activeSelf());
    EXPECT_TRUE(progress->Indicators[phases[1]]->IsCompleted);
    EXPECT_TRUE(progress->Indicators[phases[2]]->IsCurrent());
    EXPECT_FALSE(progress->Indicators[phases[3]]->IsCompleted);
}

// Calls made while the SDK is still starting are held back and written later in the order they
// were made. The delay of 0.1 seconds is longer than the two frames run first, so the file is
// still empty after them.
TEST_F(LevelControllerTest, BreadcrumbsAndAnalyticsWaitForTheSdkAndKeepTheirOrder) {
    sdk.InitDelaySeconds = 0.1f;
    MakeCatalogue({2});
    Build(2);
    phases[0]->OnEntered = [this](TestPhase&) {
        controller->ReportMissionStarted(controller->GetCurrentGlobalLevelIndex());
    };
    phases[1]->OnEntered = [this](TestPhase&) {
        controller->ReportMissionCompleted(controller->GetCurrentGlobalLevelIndex());
    };
    Frames(2);
    EXPECT_TRUE(ReadLines(LocalAdsSdk::BreadcrumbsFile).empty());
    PlayLevel();
    Frames(10);
    std::vector<std::string> crumbs;
    for (const Json& j : ReadLines(LocalAdsSdk::BreadcrumbsFile)) crumbs.push_back(j["breadcrumb"]);
    // The phase routine begins inside TriggerNextPhase and runs there up to its first wait, so its
    // Start comes before the End of its caller. Its own End follows after the whole start-up, and
    // the last entry comes from leaving the first phase.
    std::vector<std::string> start = {
        "ZQ::LevelController::Awake::Start",
        "ZQ::LevelController::Awake::End",
        "ZQ::LevelController::Start::Start",
        "ZQ::LevelController::SetupLevel::Start",
        "ZQ::LevelController::TriggerNextPhase::Start",
        "ZQ::LevelController::TriggerPhaseCoroutine::Start",
        "ZQ::LevelController::TriggerNextPhase::End",
        "ZQ::LevelController::SetupLevel::End",
        "ZQ::LevelController::Start::End",
        "ZQ::LevelController::TriggerPhaseCoroutine::End",
        "ZQ::LevelController::TriggerNextPhase::Start",
    };
    // Guards the range below: with fewer entries, begin() + start.size() would point past the end
    // of the vector.
    ASSERT_GE(crumbs.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(crumbs.begin(), crumbs.begin() + start.size()), start);
    EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "ZQ::LevelController::LoadNextLevel::End"),
              crumbs.end());

    std::vector<std::string> missions;
    for (const Json& j : ReadLines(LocalAdsSdk::AnalyticsFile))
        missions.push_back(j["event"].get<std::string>() + " " + j["mission"].dump() + " " +
                           j["params"].dump());
    // Missions are numbered from one, so index 0 is reported as 1. The final entry comes from the
    // second level, whose first phase enters during the ten frames after PlayLevel.
    EXPECT_EQ(missions, (std::vector<std::string>{"missionStarted 1 {}", "missionCompleted 1 {}",
                                                  "missionStarted 2 {}"}));
    // Nothing was written before the SDK's core was up.
    for (const Json& j : ReadLines(LocalAdsSdk::BreadcrumbsFile)) EXPECT_GE(j["time"].get<float>(), 0.1f);
}

// Loads a shirt with overrides, then one without, and checks that the tool and the holder return
// to their own values instead of keeping those of the previous shirt. Customers are added beside
// each other until they are cleared.
TEST_F(LevelControllerTest, ShirtAndCustomersAreSpawnedUnderTheirHoldersAndCleared) {
    MakeCatalogue({1});
    // The dye tool's drop sizes follow the shirt: an override for its outfit and tie, else the starting ones.
    OutfitInventoryItem tank{"tank", {}};
    TieInventoryItem spiral{"spiral", {}};
    // Shares the build of the fixture's shirt, so only the outfit and the tie, which form the key
    // of both overrides, tell the two shirts apart.
    TShirtTemplate tankSpiral{"tank_spiral", &tank, &spiral, shirt.Build};
    FluidPaintToolIntensityOverride intensities;
    intensities.IntensityOverrideForType[&tank][&spiral] = {0.2f, 0.5f, 0.25f};
    FluidPaintTool* tool = nullptr;
    configure = [&] {
        tool = Make<FluidPaintTool>("DyeTool");
        tool->ToolIntensityData = {0.04f, 0.3f, 0.06f};
        controller->FluidPaintTool = tool;
        controller->IntensityOverride = &intensities;
    };
    Build(2);
    Frames(1);
    int instantiated = 0;
    float radius = 0.2f;
    controller->OnTShirtInstantiated.AddListener([&] {
        ++instantiated;
        // Compares with a variable captured by reference: 0.2 for the overridden shirt, changed to
        // 0.04, the tool's starting radius, before the second load. Listeners may rely on the tool
        // being ready when the event fires.
        EXPECT_FLOAT_EQ(tool->ToolIntensityData.PaintRadius, radius);  // set before the event
    });
    // The holder is scaled for the outfit and tie too, and back to its base size for other shirts.
    TShirtSizeOverride sizes;
    sizes.SizeOverrideForType[&tank][&spiral] = 2.0f;
    controller->TShirtSizeOverride = &sizes;
    controller->LoadNewTShirtModel(&tankSpiral);
    EXPECT_FLOAT_EQ(tool->ToolIntensityData.ImpulseStrength, 0.5f);
    EXPECT_EQ(controller->TShirtHolder->transform()->localScale, Vec3(2.0f));
    controller->ClearTShirtModel();
    radius = 0.04f;
    controller->LoadNewTShirtModel(&shirt);
    controller->LoadNewGirlModel();
    Ref<GirlController> first = controller->GirlController;
    controller->LoadNewGirlModel();
    // Two shirts were loaded; the two customers loaded in between do not raise this event.
    EXPECT_EQ(instantiated, 2);
    EXPECT_EQ(controller->TShirtHolder->transform()->localScale, Vec3(1.0f));
    EXPECT_EQ(controller->TShirtController->transform()->parent(), controller->TShirtHolder->transform());
    // The customer passed in is the one kept. The reference to the first one turns false once the
    // following frame has carried out the removal.
    controller->ClearAllGirlModels(controller->GirlController);
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(controller->GirlHolder->transform()->childCount(), 1);
    controller->RestartLevel();  // a restart clears the customers and the shirt
    Frames(1);
    EXPECT_EQ(controller->GirlHolder->transform()->childCount(), 0);
    EXPECT_EQ(controller->TShirtHolder->transform()->childCount(), 0);
}

// The seven levels split into indices 0 to 1, 2 to 4 and 5 to 6. As the opening day is not
// counted, index 3 is the second level of Day 1 and index 5 the first of Day 2. After index 6 play
// wraps to 0, and the opening day itself reads as Day 1.
TEST_F(LevelControllerTest, TheTitleShowsTheDisplayedDayAndTheLevelInItsDay) {
    // An opening day without day screens, then two days: the opening day is not counted.
    MakeCatalogue({2, 3, 2});
    ownSeries.Days[0].DontShowDayUI = true;
    Phrases::SetTranslator([](const std::string& key) -> std::string {
        if (key == "day_w_placeholder") return "Day {0}";
        if (key == "level_w_placeholder") return "Level {0}";
        return key;
    });
    Prefs::SetInt("zadnjo_nivo", 2);
    Build(2);
    LevelHud* hud = nullptr;
    {
        ConstructionScope scope(world());
        hud = Make<LevelHud>("Title");
        hud->DayText = world().CreateObject("Day", hud->transform())->AddComponent<UiText>();
        hud->LevelText = world().CreateObject("Level", hud->transform())->AddComponent<UiText>();
    }
    // The last phase ends itself from its enter routine, so the next level is set up while the frame's
    // routines run: the frame drawn after it already shows the new level.
    phases.back()->OnEntered = [this](TestPhase&) { controller->TriggerNextPhase(false, true); };
    struct Case {
        int index;
        const char* day;
        const char* level;
    } cases[] = {{3, "Day 1", "Level 2"},
                 {4, "Day 1", "Level 3"},
                 {5, "Day 2", "Level 1"},
                 {6, "Day 2", "Level 2"},
                 {0, "Day 1", "Level 1"}};
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_EQ(controller->GetCurrentGlobalLevelIndex(), c.index);
        EXPECT_EQ(hud->DayText->text, c.day);
        EXPECT_EQ(hud->LevelText->text, c.level);
        FinishPhase();  // into the last phase, which completes the level by itself
        int completed = Prefs::GetInt("zadnjo_nivo");
        // Stops on the very frame in which the stored level changes, so the next pass reads the
        // title without a further frame to catch up. The limit of 600 keeps a level that does not
        // complete from hanging the test.
        for (int i = 0; i < 600 && Prefs::GetInt("zadnjo_nivo") == completed; ++i) Frames(1);
    }
}

// A set-up must stop the phase change already under way, or the old routine would go on to enter
// P2 on top of the restarted level.
TEST_F(LevelControllerTest, ASetUpDuringATransitionCancelsIt) {
    MakeCatalogue({1});
    Build(3);
    Frames(1);
    FinishPhase();  // P1 in focus
    Frames(30);
    // P1 asks for P2 and, while P1's exit routine runs, the level is restarted (the reset button).
    controller->TriggerNextPhase(false, true);
    controller->RestartLevel();
    // Long enough for the interrupted change to P2 to have finished, had it survived the restart.
    Frames(60);
    EXPECT_EQ(controller->CurrentPhaseIndex, 0);
    EXPECT_TRUE(phases[0]->HasEnteredPhase);
    EXPECT_FLOAT_EQ(phases[0]->transform()->position().x, 0.0f);
    EXPECT_EQ(phases[2]->Enters, 0);
    EXPECT_FALSE(phases[2]->HasEnteredPhase);
    EXPECT_FALSE(phases[2]->gameObject()->activeSelf());
    EXPECT_FALSE(phases[1]->gameObject()->activeSelf());
    // The restarted level will slide P1 in again, so it waits on the entering side, not at the
    // negative distance where a phase that has been left ends up.
    EXPECT_FLOAT_EQ(phases[1]->transform()->position().x, controller->PhaseDistanceFromOutOfScreen);
    EXPECT_FLOAT_EQ(phases[2]->transform()->position().x, controller->PhaseDistanceFromOutOfScreen);
}
