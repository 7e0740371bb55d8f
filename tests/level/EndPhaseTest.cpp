// The end of a level and of a day: what is stored and paid, in which order, which screens come up, and
// that every control of the screens acts once per showing.
#include "LevelScene.h"
#include "album/storage/CompletedLevelStorage.h"
#include "album/screens/SelfieFrame.h"
#include "catalogue/BandInventoryItem.h"
#include "catalogue/BottleInventoryItem.h"
#include "catalogue/DyeInventoryItem.h"
#include "device/ISoundPlay.h"
#include "inventory/screens/RvSingleRewardScreen.h"
#include "inventory/screens/SingleRewardScreen.h"
#include "level/DayEndPhase.h"
#include "level/EndPhase.h"
#include "level/SelfieTool.h"
#include "platform/ui/Canvas.h"
#include "ui/SpriteFlyier.h"

namespace {
// A sound that writes its name into the test's log.
class LoggedSound : public ISoundPlay {
public:
    // The callback comes from the caller, so each instance can write its own word. IsPlaying stays
    // false, so code that asks is told that no sound is running.
    explicit LoggedSound(std::function<void()> played) : played_(std::move(played)) {}
    void Play() override { played_(); }
    void Stop() override {}
    bool IsPlaying() const override { return false; }

private:
    std::function<void()> played_;
};

// SetUp leaves the wiring in `configure`, ReachEnd builds the scene and brings it to the end card,
// and RunUntil steps it while recording. Money, unlocks and sounds are logged the moment they
// happen; screens are found by looking after each frame.
class EndPhaseTest : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        // Restart runs SetUp again on the same fixture object, so everything an earlier case
        // collected has to be emptied here.
        levels.clear();
        ownSeries = LevelSeries();  // a fresh catalogue (its flattened list is cached)
        phases.clear();
        log.clear();
        moneyTexts.clear();
        maxCoins = 0;
        sawReward = sawBox = false;
        // Levels 0 and 1 form day one, levels 2, 3 and 4 day two. With the rewards below they are
        // worth 20, 25, 30, 35 and 40.
        MakeCatalogue({2, 3});
        economySettings.BaseLevelReward = 20;
        economySettings.StepLevelReward = 5;
        economySettings.DayEndMultiplier = 0.5f;
        // Only stored here, because the wiring needs the controller and the inventory of a built
        // scene. It captures `this` and refills the pointers below for each new scene.
        configure = [this] {
            storage = Make<CompletedLevelStorage>("Album");
            tool = Make<SelfieTool>("SelfieTool");
            // The card's money comes from these fixed numbers, so the expected payments are 12
            // single and 24 doubled, apart from the level rewards above.
            tool->Money = 12;
            tool->Likes = 345;
            GameObject* canvas = world().CreateObject("Canvas", nullptr);
            canvas->AddComponent<Canvas>();
            // The flying coins are counted among the children of this transform.
            coinsParent = canvas->transform();
            flyer = world().CreateObject("Coins", canvas->transform())->AddComponent<SpriteFlyier>();
            flyer->FlyAnimationDuration = 0.1f;
            frame = world().CreateObject("Frame", nullptr)->AddComponent<SelfieFrame>();
            frame->MoneyText = world().CreateObject("Money", nullptr)->AddComponent<UiText>();
            frame->LikesWobbleDuration = 0.05f;
            frame->ButtonsWaitTime = 0;
            rewardScreen = Make<SingleRewardScreen>("RewardScreen");
            boxScreen = Make<RvSingleRewardScreen>("ToolBoxScreen");

            end = world().CreateObject("EndPhase", controller->transform())->AddComponent<EndPhase>();
            end->SelfieTool = tool;
            end->SelfieFrame = frame;
            end->MoneySpriteFlyer = flyer;
            end->RewardScreen = rewardScreen;
            end->ToolBoxRewardScreen = boxScreen;
            end->MoneyParticlesSound = &particles;
            end->MoneyCountingSound = &counting;
            end->RvMoneyWobbleDuration = 0.2f;
            dayEnd = world().CreateObject("DayEndPhase", controller->transform())->AddComponent<DayEndPhase>();
            dayEnd->MoneyCountingSound = &counting;
            // The order matters: the end card comes first and the day end follows it, after the
            // phases that are already in the list.
            controller->Phases.push_back(end);
            controller->Phases.push_back(dayEnd);
            // The listener is given the new total, so the difference from the last total is
            // logged. Going from 100 to 112 gives "money 12".
            inventory->OnMoneyChanged.AddListener([this](int money) {
                Note("money " + std::to_string(money - lastMoney));
                lastMoney = money;
            });
            inventory->OnItemUnlocked.AddListener([this](const std::string& id) { Note("unlock " + id); });
        };
    }

    // Gives each table row a scene of its own within one test. The first TearDown matches the
    // SetUp that the framework ran, and the framework's final TearDown matches the last SetUp
    // here.
    void Restart() {
        TearDown();
        SetUp();
    }

    // The log, with the album entry noted as soon as it is there.
    void Note(const std::string& what) {
        // A new album entry is noticed at the next event and logged ahead of it. "album" before
        // "particles" therefore means that the level was stored before the coins' sound played.
        if (storage->Levels.size() != albumSize) {
            albumSize = storage->Levels.size();
            log.push_back("album");
        }
        log.push_back(what);
    }

    // Steps until `done`, noting the screens as they come up, the coins in flight and the money text;
    // the screens are answered by `answer`.
    void RunUntil(const std::function<bool()>& done, const std::function<void()>& answer = {}) {
        // The limit of 1200 frames keeps a condition that never comes true from hanging the test.
        // The loop ends quietly in that case, so callers check the condition again afterwards.
        for (int i = 0; i < 1200 && !done(); ++i) {
            Frames(1);
            int coins = 0;
            // The full name is compared, so the flyer's own object "Coins", a child of the same
            // canvas, is not counted. The maximum over the frames is kept because coins come and
            // go.
            for (Transform* child : coinsParent->children()) coins += child->gameObject()->name() == "Coin";
            maxCoins = std::max(maxCoins, coins);
            // An empty text would make stoi throw, so frames before the amount is written are left
            // out.
            if (!frame->MoneyText->text.empty()) moneyTexts.push_back(std::stoi(frame->MoneyText->text));
            // ShowingReward can stay true for many frames. The flag makes sure the screen is
            // logged and clicked once per scene.
            if (rewardScreen->ShowingReward && !sawReward) {
                sawReward = true;
                Note("reward screen");
                rewardScreen->Click();
            }
            // The reward screen is answered here, but the tool box is left to the caller, since it
            // can be claimed or declined. Without `answer` it is only logged.
            if (boxScreen->ShowingReward && !sawBox) {
                sawBox = true;
                Note("tool box");
                if (answer) answer();
            }
        }
    }

    // Plays level `index` up to its end screen with the card shown.
    void ReachEnd(int index) {
        // One scripted phase stands before the end phases, and finishing it leads to the card.
        Build(1);
        Frames(1);
        controller->SetupLevel(index, false, false);
        FinishPhase();
        RunUntil([this] { return end->HasEnteredPhase; });
        ASSERT_TRUE(end->HasEnteredPhase);
        // The baselines are taken once the card is up, and what was logged on the way is dropped,
        // so the log holds just what the card's controls cause.
        lastMoney = inventory->GetCurrentMoney();
        albumSize = storage->Levels.size();
        log.clear();
    }
    // The default of -1 keeps "nothing completed yet" apart from level 0.
    bool LevelEnded(int index) const { return Prefs::GetInt(Inventory::KeyLastCompletedLevel, -1) == index; }

    // These capture the fixture and write through Note, so a sound also brings a pending album
    // entry into the log.
    LoggedSound particles{[this] { Note("particles"); }};
    LoggedSound counting{[this] { Note("counting"); }};
    CompletedLevelStorage* storage = nullptr;
    SelfieTool* tool = nullptr;
    SpriteFlyier* flyer = nullptr;
    Transform* coinsParent = nullptr;
    SelfieFrame* frame = nullptr;
    SingleRewardScreen* rewardScreen = nullptr;
    RvSingleRewardScreen* boxScreen = nullptr;
    EndPhase* end = nullptr;
    DayEndPhase* dayEnd = nullptr;
    std::vector<std::string> log;
    std::vector<int> moneyTexts;
    size_t albumSize = 0;
    int lastMoney = 0;
    int maxCoins = 0;
    bool sawReward = false, sawBox = false;
};
}  // namespace

TEST_F(EndPhaseTest, AwardsInOrderForEveryKindOfLevel) {
    DyeInventoryItem reward{"dye_reward", {}};
    BottleInventoryItem box{"bottle_box", {}};
    enum Control { Skip, Double, DoubleDeclined };
    struct Case {
        const char* name;
        Control control;
        bool hasReward, toolBoxLevel, boxLeft, claimBox;
        std::vector<std::string> expected;
        int coins;
    } cases[] = {
        {"skipped, nothing more", Skip, false, false, false, false,
         {"album", "particles", "money 12", "counting"}, 10},
        {"doubled, with a reward item", Double, true, false, false, false,
         {"album", "particles", "money 24", "unlock dye_reward", "counting", "reward screen"}, 20},
        {"skipped, reward item and a claimed tool box", Skip, true, true, true, true,
         {"album", "particles", "money 12", "unlock dye_reward", "counting", "reward screen", "tool box",
          "unlock bottle_box"},
         10},
        {"doubled, a tool box declined", Double, false, true, true, false,
         {"album", "particles", "money 24", "counting", "tool box"}, 20},
        {"the advert paid nothing: single money", DoubleDeclined, false, false, false, false,
         {"album", "particles", "money 12", "counting"}, 10},
        {"a tool-box level after every box was handed out", Skip, true, true, false, false,
         {"album", "particles", "money 12", "unlock dye_reward", "counting", "reward screen"}, 10},
    };
    // Level 0 is the first of two levels in its day, so no day-end payment mixes into the expected
    // log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        sdk.Mode = c.control == DoubleDeclined ? AdsMode::Decline : AdsMode::Ready;
        LevelAt(0).LevelReward = c.hasReward ? &reward : nullptr;
        LevelAt(0).ToolBoxAfterLevel = c.toolBoxLevel;
        // The list is emptied for each row, so a row with `boxLeft` false has no box to hand out
        // even on a tool-box level.
        economySettings.BoxRewards.clear();
        if (c.boxLeft) economySettings.BoxRewards.push_back(&box);
        ReachEnd(0);
        // A failed ASSERT inside ReachEnd leaves only that helper, so the test has to stop itself
        // before it uses a half-built scene.
        if (HasFatalFailure()) return;
        // Showing the card stores nothing yet; the entry is written after a control is used.
        EXPECT_EQ(storage->Levels.size(), 0u);

        if (c.control == Skip)
            end->SkipRV();
        else
            end->ShowRV();
        // The other controls do nothing once one has acted.
        end->ShowRV();
        end->SkipRV();
        end->ReplayLevel();
        RunUntil([this] { return LevelEnded(0); }, [this, &c] {
            if (c.claimBox) {
                boxScreen->ClaimWithRv();
                boxScreen->ClaimWithRv();  // a second tap claims nothing more
            } else
                boxScreen->Click();
        });
        // RunUntil may also have stopped at its frame limit, which this tells apart.
        EXPECT_TRUE(LevelEnded(0));
        // Comparing the whole log checks the order and also that nothing was paid, unlocked or
        // shown twice.
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(maxCoins, c.coins);
        // An ASSERT, because the next lines read element 0.
        ASSERT_EQ(storage->Levels.size(), 1u);
        EXPECT_EQ(storage->Levels[0]->UID, "Level_0");
        EXPECT_EQ(storage->Levels[0]->Likes, 345);
        // The doubled amount counts up from the single one while the text shakes.
        if (c.control == Double) {
            ASSERT_FALSE(moneyTexts.empty());
            EXPECT_TRUE(std::is_sorted(moneyTexts.begin(), moneyTexts.end()));
            EXPECT_EQ(moneyTexts.front(), 12);
            EXPECT_EQ(moneyTexts.back(), 24);
            // At least one sampled frame must show an amount strictly between 12 and 24; a jump
            // straight to 24 would pass the checks above.
            EXPECT_GT(std::count_if(moneyTexts.begin(), moneyTexts.end(), [](int v) { return v > 12 && v < 24; }), 0);
        }
        // A claimed tool box becomes the selected tool and is reported as claimed, after it was offered.
        const std::vector<std::string> claimed = Events("toolClaimed"), unlocked = Events("toolUnlocked");
        EXPECT_EQ(inventory->IsUnlocked(&box), c.claimBox);
        EXPECT_EQ(claimed.size(), c.claimBox ? 1u : 0u);
        // The offer is reported whether or not the box is taken: the declined row expects one
        // "toolUnlocked" and no "toolClaimed". With no box left, neither is reported.
        EXPECT_EQ(unlocked.size(), c.toolBoxLevel && c.boxLeft ? 1u : 0u);
        EXPECT_EQ(controller->GetCurrentLevelId(), "Level_1");
    }
}

TEST_F(EndPhaseTest, WithoutAnAdvertTheCardStaysAndReplayStoresNothing) {
    // With no advert to show, ShowRV must not use up the card's single action.
    sdk.Mode = AdsMode::Never;
    ReachEnd(0);
    ASSERT_FALSE(HasFatalFailure());
    end->ShowRV();
    Frames(30);
    // The control is still free after 30 frames, which is what lets ReplayLevel work below.
    EXPECT_FALSE(end->ControlUsed);
    EXPECT_EQ(controller->GetCurrentPhase(), end);
    EXPECT_TRUE(log.empty());
    // Replay: the same level again, nothing stored or paid; a second tap does not restart it twice.
    const int resets = phases[0]->Resets;
    end->ReplayLevel();
    end->ReplayLevel();
    Frames(5);
    // The count taken before the taps makes this independent of resets during the build: two taps
    // add exactly one.
    EXPECT_EQ(phases[0]->Resets, resets + 1);
    EXPECT_EQ(controller->GetCurrentLevelId(), "Level_0");
    EXPECT_TRUE(storage->Levels.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(LevelEnded(0));
}

TEST_F(EndPhaseTest, TheDayEndComesOnlyAfterTheLastLevelOfAShownDay) {
    // ShouldSkip is asked directly after each SetupLevel, without playing the levels.
    Build(1);
    Frames(1);
    // Day one (two levels) is played without day screens; day two has three.
    ownSeries.Days[0].DontShowDayUI = true;
    struct Case {
        int level;
        bool restart;
        bool skipped;
    } cases[] = {{0, false, true}, {1, false, true}, {2, false, true}, {3, false, true}, {4, false, false},
                 {4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        controller->SetupLevel(c.level, false, false);
        // Level 1 closes day one but is skipped because that day shows no screens; level 4 closes
        // day two and is not, even on a restart, until SkipWhenRestart is set.
        EXPECT_EQ(dayEnd->ShouldSkip(c.restart), c.skipped);
    }
    dayEnd->SkipWhenRestart = true;
    EXPECT_TRUE(dayEnd->ShouldSkip(true));
}

TEST_F(EndPhaseTest, TipsArePaidOnlyForAWatchedAdvert) {
    // Day two pays half of (30 + 35 + 40) = 52.5, rounded to the even 52.
    ownSeries.Days[0].DontShowDayUI = true;
    struct Case {
        const char* name;
        AdsMode mode;
        bool watch;
        int paid;
    } cases[] = {{"watched", AdsMode::Ready, true, 52},
                 {"the advert paid nothing", AdsMode::Decline, true, 0},
                 {"skipped", AdsMode::Ready, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Set after Restart, because SetUp replaces the whole series and would lose it.
        ownSeries.Days[0].DontShowDayUI = true;
        sdk.Mode = c.mode;
        ReachEnd(4);
        ASSERT_FALSE(HasFatalFailure());
        end->SkipRV();
        RunUntil([this] { return dayEnd->HasEnteredPhase; });
        ASSERT_TRUE(dayEnd->HasEnteredPhase);
        EXPECT_EQ(dayEnd->MoneyToAward, 52);
        // Read once the day end has come in, so the card's own 12 is already included and the
        // difference below is the tips alone.
        const int before = inventory->GetCurrentMoney();
        if (c.watch)
            dayEnd->WatchRV();
        else
            dayEnd->Skip();
        // One of these repeats the first control and the other is its opposite. After a skip, the
        // late WatchRV must not pay the 52.
        dayEnd->WatchRV();
        dayEnd->Skip();
        RunUntil([this] { return LevelEnded(4); });
        EXPECT_TRUE(LevelEnded(4));
        EXPECT_EQ(inventory->GetCurrentMoney() - before, c.paid);
    }
    // No advert ready: the message shows and the tip jar stays.
    Restart();
    ownSeries.Days[0].DontShowDayUI = true;
    ReachEnd(4);
    ASSERT_FALSE(HasFatalFailure());
    end->SkipRV();
    RunUntil([this] { return dayEnd->HasEnteredPhase; });
    sdk.Mode = AdsMode::Never;
    dayEnd->WatchRV();
    Frames(30);
    // An advert that cannot be shown leaves the control unused, so the player can still try again
    // or skip.
    EXPECT_FALSE(dayEnd->ControlUsed);
    EXPECT_EQ(controller->GetCurrentPhase(), dayEnd);
}
