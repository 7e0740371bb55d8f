// The built-in player on the workshop scene as the game builds it: it plays levels through pointer taps
// on the confirm button, answers a question popup, and when the button never comes out it says what it
// waited for and gives up.
#include "WorkshopScene.h"
#include "album/storage/CompletedLevelStorage.h"
#include "album/screens/TimelapseSequence.h"
#include "album/storage/TimelapseStore.h"
#include "art/models/ShirtTemplates.h"
#include "devtools/AutoplayBot.h"
#include "content/GameContent.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "level/LevelControls.h"
#include "platform/core/Json.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/core/Files.h"
#include "platform/ui/Button.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/TShirtController.h"
#include "support/GlTest.h"

namespace {
class AutoplayTest : public WorkshopScene {
protected:
    void SetUp() override {
        WorkshopScene::SetUp();
        if (IsSkipped()) return;
        ConstructionScope scope(world());
        bot = Make<AutoplayBot>("Autoplay");
        bot->Print = [this](const std::string& line, bool problem) {
            (problem ? problems : lines).push_back(line);
        };
    }
    // Steps until the world is asked to quit (at most `seconds` of game time).
    void RunUntilQuit(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !world().quitRequested; ++i) Frames(1);
    }

    AutoplayBot* bot = nullptr;
    std::vector<std::string> lines, problems;
};
}  // namespace

TEST_F(AutoplayTest, PlaysTwoLevelsByTappingAndQuits) {
    bot->Levels = 2;
    const int startingMoney = scene.Inventory->GetCurrentMoney();
    int clicks = 0, starts = 0;
    scene.Hud.Controls->ConfirmButton->onClick.AddListener([&] { ++clicks; });
    scene.Screens.StartButton->onClick.AddListener([&] { ++starts; });
    RunUntilQuit(90);  // two doubling adverts of 5 s each
    ASSERT_TRUE(world().quitRequested) << bot->StuckOn << " " << (lines.empty() ? "" : lines.back());
    EXPECT_TRUE(bot->Done);
    EXPECT_EQ(Prefs::GetInt(Inventory::KeyLastCompletedLevel, -1), 1);
    EXPECT_EQ(clicks, 2 * 1);  // paint: one tap (fold, bands, wash, unfold and the selfie take gestures)
    EXPECT_EQ(starts, 1);      // the second customer's start button (the first level has no customer screen)
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "autoplay: looked at the settings");  // once, in the first fold
    // Each level's line says what it paid: with an advert ready the money is doubled (20 + 5 per level
    // for the three stars of a shirt in every colour asked for); the second level ends the first day,
    // whose bonus is half its levels' pay (22 of 45, halves to even).
    EXPECT_EQ(lines[1], "autoplay: level 1 (Level_0) done, 40 coins awarded");
    EXPECT_EQ(lines[2], "autoplay: level 2 (Level_1) done, 72 coins awarded");
    EXPECT_NE(lines[3].find(", 112 coins awarded"), std::string::npos) << lines[3];
    EXPECT_EQ(scene.Inventory->GetCurrentMoney(), startingMoney + 112);
    int doubled = 0;
    for (const Json& j : ReadLines(LocalAdsSdk::AdsFile)) doubled += j.value("placement", "") == "DoubleCoinsReward";
    EXPECT_EQ(doubled, 2);
    EXPECT_EQ(CompletedLevelStorage::Instance()->Levels.size(), 2u);
    // Each shirt's time-lapse, played again from its record as the album plays it, ends in the painted
    // picture the album kept: compressed as the album compresses it, the same picture. The record holds
    // the cloth's part too: the fold to its end, every band of the shirt, their coming off.
    for (const std::shared_ptr<StoredLevel>& level : CompletedLevelStorage::Instance()->Levels) {
        const std::string uid = level->UID;
        SCOPED_TRACE(uid);
        std::string why;
        std::optional<TimelapseRecord> record = TimelapseStore::LoadRecord(uid, &why);
        ASSERT_TRUE(record) << why;
        const ClothRecording& cloth = record->Cloth;
        const std::optional<ShirtOutfit> outfit = ShirtKinds::OutfitFromId(cloth.Outfit);
        const std::optional<ShirtTie> tie = ShirtKinds::TieFromId(cloth.Tie);
        ASSERT_TRUE(outfit && tie) << cloth.Outfit << " " << cloth.Tie;
        EXPECT_EQ(*outfit, ShirtKinds::OutfitFromId(level->OutfitUID));
        EXPECT_EQ(*tie, ShirtKinds::TieFromId(level->TieUID));
        ASSERT_GE(cloth.Fold.size(), 2u);
        EXPECT_EQ(cloth.Fold.front().Progress, 0);
        EXPECT_EQ(cloth.Fold.back().Progress, 1);
        EXPECT_EQ(cloth.Bands.size(), ShirtShape::Of(*outfit, *tie).Program->Bands().size());
        ASSERT_TRUE(cloth.Tightened && cloth.Untied);
        EXPECT_LT(cloth.Fold.back().Clock, cloth.Bands.front());
        EXPECT_LE(cloth.Bands.back(), *cloth.Tightened);
        EXPECT_LT(*cloth.Tightened, record->Dye.Steps.front().Clock);
        EXPECT_LT(record->Dye.Steps.back().Clock, *cloth.Untied);
        FluidSimulation* again = nullptr;
        TShirtController* shirt = nullptr;
        {
            ConstructionScope scope(world());
            again = Make<FluidSimulation>("Replay");
            record->Dye.ApplySettings(*again);
            shirt = world().Instantiate(ShirtTemplates::Build(*outfit, *tie), nullptr);
        }
        again->SetEnabled(false);
        TimelapseSequence sequence(*record, *shirt, *again);
        for (int i = 0; i < 100 && !sequence.Finished(); ++i) sequence.Advance(0.1f);
        EXPECT_TRUE(sequence.Finished());
        const std::optional<Image> replayed =
            Image::Decode(Graphics::ReadPixels(*again->GetFluidTexture())->EncodeToJPG(75));
        ASSERT_TRUE(replayed);
        const std::optional<std::vector<uint8_t>> stored =
            Files::ReadBytes(Files::Combine(Files::Combine(DataDir().string(), "painted"), uid + ".jpg"));
        ASSERT_TRUE(stored);
        const std::optional<Image> kept = Image::Decode(*stored);
        ASSERT_TRUE(kept && kept->Width == replayed->Width && kept->Height == replayed->Height);
        long long difference = 0, dyed = 0;
        for (int y = 0; y < kept->Height; ++y)
            for (int x = 0; x < kept->Width; ++x)
                for (int c = 0; c < 3; ++c) {
                    difference += std::abs(kept->Texel(x, y)[c] - replayed->Texel(x, y)[c]);
                    dyed += replayed->Texel(x, y)[c] < 200;
                }
        EXPECT_GT(dyed, 0) << "the replay poured nothing";
        EXPECT_LT(static_cast<double>(difference) / (kept->Width * kept->Height * 3), 0.5) << "mean difference, of 255";
    }
    EXPECT_EQ(lines[3].rfind("autoplay: 2 of 2 levels done in ", 0), 0u) << lines[3];
    EXPECT_TRUE(problems.empty());
    // The last frame shows the next level under way, not the instant it was set up.
    EXPECT_EQ(scene.LevelController->GetCurrentLevelId(), "Level_2");
    EXPECT_TRUE(scene.LevelController->GetCurrentPhase()->HasEnteredPhase)
        << scene.LevelController->GetCurrentPhase()->name();

    // The analytics of the run: each level's mission start and completion, and the tool events when
    // the second level and the next day are set up; the breadcrumbs begin with the controller's creation.
    std::vector<std::string> events;
    for (const Json& j : ReadLines(LocalAdsSdk::AnalyticsFile)) {
        std::string e = j["event"];
        if (e.rfind("tool", 0) == 0) e = "tools";
        if (j.contains("mission")) e += " " + j["mission"].dump();
        if (events.empty() || events.back() != e) events.push_back(e);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"missionStarted 1", "missionCompleted 1", "tools",
                                                "missionStarted 2", "missionCompleted 2", "tools"}));
    std::vector<Json> crumbs = ReadLines(LocalAdsSdk::BreadcrumbsFile);
    ASSERT_FALSE(crumbs.empty());
    EXPECT_EQ(crumbs.front()["breadcrumb"], "ZQ::LevelController::Awake::Start");
}

TEST_F(AutoplayTest, ReportsWhatItWaitedForWhenTheConfirmButtonNeverComesOut) {
    bot->StuckSeconds = 3;
    int stuck = 0;
    bot->OnStuck = [&] { ++stuck; };
    scene.Hud.Controls->ConfirmButton->gameObject()->SetActive(false);
    RunUntilQuit(20);
    ASSERT_TRUE(world().quitRequested);
    EXPECT_EQ(stuck, 1);
    EXPECT_FALSE(bot->Done);
    EXPECT_EQ(bot->StuckOn, "PaintPhase of Level_0 to pass by itself, or the confirm button (not shown)");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("0 of 1 levels done"), std::string::npos) << problems[0];
    EXPECT_EQ(Prefs::GetInt(Inventory::KeyLastCompletedLevel, -1), -1);
}

TEST_F(AutoplayTest, AnswersNoToTheQuitQuestionAndPlaysOn) {
    int noes = 0;
    while (LevelController::Instance() == nullptr || scene.LevelController->CurrentPhaseIndex < 0) Frames(1);
    scene.LevelController->HandleAndroidBackButton();
    Frames(1);
    ASSERT_TRUE(scene.Popup->Shown);
    scene.Popup->NegativeButton->onClick.AddListener([&] { ++noes; });
    RunUntilQuit(60);
    EXPECT_EQ(noes, 1);
    EXPECT_TRUE(bot->Done);
    EXPECT_EQ(Prefs::GetInt(Inventory::KeyLastCompletedLevel, -1), 0);
}

TEST_F(AutoplayTest, WithoutAdvertsItSkipsEveryOfferAndStillFinishes) {
    sdk.Mode = AdsMode::Never;
    bot->Levels = 2;
    const int startingMoney = scene.Inventory->GetCurrentMoney();
    RunUntilQuit(60);
    ASSERT_TRUE(bot->Done) << (problems.empty() ? "" : problems[0]);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "autoplay: looked at the settings");
    EXPECT_EQ(lines[1], "autoplay: level 1 (Level_0) done, 20 coins awarded");
    EXPECT_EQ(lines[2], "autoplay: level 2 (Level_1) done, 25 coins awarded");
    EXPECT_EQ(scene.Inventory->GetCurrentMoney(), startingMoney + 45);
    EXPECT_TRUE(problems.empty());
}

TEST_F(AutoplayTest, TapsTheDayBannersAndTheCustomersStartButtons) {
    Prefs::SetInt(Inventory::KeyLastCompletedLevel, 1);  // resumes at the first level of the first full day
    int days = 0, starts = 0;
    scene.Screens.DayStartButton->onClick.AddListener([&] { ++days; });
    scene.Screens.StartButton->onClick.AddListener([&] { ++starts; });
    RunUntilQuit(60);
    EXPECT_TRUE(bot->Done) << (problems.empty() ? "" : problems[0]);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(starts, 1);
    // The tool box the first day earned is waiting in the collections: the bot takes it first.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "autoplay: selected bottle_tall in the collections");
    EXPECT_EQ(lines[2].rfind("autoplay: level 1 (Level_2) done, ", 0), 0u) << lines[2];
    std::vector<int> missions;
    for (const Json& j : ReadLines(LocalAdsSdk::AnalyticsFile))
        if (j["event"] == "missionStarted") missions.push_back(j["mission"]);
    EXPECT_EQ(missions, std::vector<int>{3});
}

TEST_F(AutoplayTest, TakesTheVipJobChoosesHerShirtAndOpensHerGiftBox) {
    // Straight into the VIP customer of the level that calls for her (as her level's end would).
    LevelController* c = scene.LevelController;
    for (int i = 0; i < 600 && (c->CurrentPhaseIndex < 0 || !c->GetCurrentPhase()->HasEnteredPhase); ++i) Frames(1);
    ASSERT_TRUE(content->Levels.GetLevel(3)->VipClientAfterLevel);
    c->SetupLevel(3, true, false);
    const int startingMoney = scene.Inventory->GetCurrentMoney();
    for (int i = 0; i < 240 * 60 && bot->CompletedLevelIds.empty() && bot->StuckOn.empty(); ++i) Frames(1);
    ASSERT_EQ(bot->CompletedLevelIds, std::vector<std::string>{"Level_3_VIP"}) << bot->StuckOn;
    EXPECT_FALSE(c->IsVip);
    EXPECT_EQ(c->GetCurrentGlobalLevelIndex(), 4);
    int vipAdverts = 0;
    for (const Json& j : ReadLines(LocalAdsSdk::AdsFile)) vipAdverts += j.value("placement", "") == "Vip";
    EXPECT_EQ(vipAdverts, 1);
    // Her shirt is in the album as a VIP entry, and she paid her bonus (one step for every VIP level
    // before hers).
    ASSERT_EQ(CompletedLevelStorage::Instance()->Levels.size(), 1u);
    EXPECT_EQ(CompletedLevelStorage::Instance()->Levels[0]->UID, "Level_3_VIP");
    EXPECT_TRUE(CompletedLevelStorage::Instance()->Levels[0]->Vip);
    int vipBefore = 0;
    for (int i = 0; i < 3; ++i) vipBefore += content->Levels.GetLevel(i)->VipClientAfterLevel;
    const int bonus = scene.Economy->Settings->GetVipReward(vipBefore);
    EXPECT_EQ(bot->MoneyAwarded, bonus);
    EXPECT_EQ(scene.Inventory->GetCurrentMoney() + bot->MoneySpent, startingMoney + bonus);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        Text::Format("autoplay: VIP customer (Level_3_VIP) done, {0} coins awarded", bonus)),
              lines.end())
        << Text::Join(lines, "\n");
    EXPECT_TRUE(problems.empty());
}
