// The time-lapse: a shirt's record (the cloth's part and the dye's) played again as the album plays it,
// stage after stage on the game's own shirt, ending in the dye the level left.
#include "album/screens/TimelapsePlayer.h"
#include "album/screens/TimelapseSequence.h"
#include "album/storage/TimelapseStore.h"
#include "album/screens/LevelsItemCollectionPanel.h"
#include "album/screens/LevelsItemElement.h"
#include "album/storage/CompletedLevelStorage.h"
#include "art/models/ShirtTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "scenes/screens/AlbumScreen.h"
#include "shirt/dye/FluidSimulation.h"
#include "shirt/model/Fold.h"
#include "shirt/model/ShirtClothRenderer.h"
#include "shirt/model/TShirtController.h"
#include "support/GlTest.h"

#include <cstring>

namespace {
using Stage = TimelapseSequence::Stage;
constexpr float kLapseDt = 1.0f / 60.0f;

class TimelapseTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        std::string error;
        if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
        // A dyeing as the paint phase records it: two pours a moment apart, then the dye left to creep.
        {
            ConstructionScope scope(world());
            fluid = Make<FluidSimulation>("LevelFluid");
            fluid->TextureSize = 32;
            fluid->UseClothSettings();
        }
        fluid->SetEnabled(false);
        world().time = 6;
        for (int pour = 0; pour < 2; ++pour) {
            fluid->AddImpulse({{0.35f + 0.3f * pour, 0.5f}, 0.12f, 0.8f});
            fluid->AddColor({{0.35f + 0.3f * pour, 0.5f}, 0.1f, pour ? Color(0.1f, 0.3f, 0.9f) : Color(0.9f, 0.2f, 0.3f)});
            for (int i = 0; i < 30; ++i) {
                fluid->Step(kLapseDt);
                world().time += kLapseDt;
            }
        }
        dyed = Graphics::ReadColors(*fluid->GetFluidTexture());
        record.Dye = *fluid->Recording;
        // The cloth around it: folded over a second once the player began, a band a little after another.
        record.Cloth.Outfit = "tee";
        record.Cloth.Tie = "stripes";
        record.Cloth.Fold = {{0.5f, 0}, {1.0f, 0.1f}, {1.5f, 0.6f}, {2.0f, 1}};
        bands = ShirtShape::Of(ShirtOutfit::Tee, ShirtTie::Stripes).Program->Bands().size();
        for (size_t i = 0; i < bands; ++i) record.Cloth.Bands.push_back(3.0f + 0.4f * static_cast<float>(i));
        record.Cloth.Tightened = 3.0f + 0.4f * static_cast<float>(bands);
        record.Cloth.Untied = 30;
        player = Make<TimelapsePlayer>("Timelapse");
        player->ShirtTemplate = ShirtTemplates::Build;
    }

    bool EndsInTheLevelsDye() {
        const std::vector<Color> replayed = Graphics::ReadColors(*player->Fluid()->GetFluidTexture());
        return replayed.size() == dyed.size() && std::memcmp(replayed.data(), dyed.data(), dyed.size() * sizeof(Color)) == 0;
    }
    std::vector<std::string> BandStates() const {
        std::vector<std::string> states;
        for (Animator* band : player->Shirt()->RubberBandsAnimators) states.push_back(band->currentStateName());
        return states;
    }

    FluidSimulation* fluid = nullptr;
    std::vector<Color> dyed;
    TimelapseRecord record;
    size_t bands = 0;
    TimelapsePlayer* player = nullptr;
};
}  // namespace

// Frame by frame at the album's pace: the stages come once each and in order within about ten seconds;
// the fold follows the player's, every band is on and tight before the first pour, and the shirt ends open,
// its bands off, its resist marks up and its dye the level's to the bit.
TEST_F(TimelapseTest, PlaysTheFoldTheBandsTheDyeAndTheUnfoldInTurn) {
    const std::string stored = record.ToJson();
    std::string error;
    std::optional<TimelapseRecord> read = TimelapseRecord::FromJson(stored, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Cloth.Fold.size(), 4u);
    EXPECT_EQ(read->Cloth.Bands, record.Cloth.Bands);
    ASSERT_TRUE(player->Play(std::move(*read), ShirtOutfit::Tee, ShirtTie::Stripes, &error)) << error;
    const TimelapseSequence& sequence = *player->Sequence();
    EXPECT_NEAR(sequence.Length(), TimelapseSequence::PlaySeconds, 1e-3f);
    EXPECT_EQ(player->Shirt()->GetFluidTexture(), player->Fluid()->GetFluidTexture()) << "the shirt shows the replay";

    std::vector<Stage> stages;
    std::vector<float> folds;
    int frames = 0;
    bool tightBeforeDye = false;
    while (!player->Finished() && frames < 1200) {
        Frames(1);
        ++frames;
        const Stage stage = sequence.CurrentStage();
        if (stages.empty() || stages.back() != stage) {
            stages.push_back(stage);
            if (stage == Stage::Dye) {
                const std::string state = player->Shirt()->TShirtAnimator->currentStateName();
                tightBeforeDye = state == "Tighten" || state == "Tightened";
                for (const std::string& band : BandStates()) EXPECT_NE(band, "Idle");
            }
        }
        if (stage == Stage::Fold) folds.push_back(player->Shirt()->Fold->GetFold());
        if (stage == Stage::Fold || stage == Stage::Bands) {
            EXPECT_EQ(sequence.DyeStepsDone(), 0) << "dye before the bands";
        }
    }
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Fold, Stage::Bands, Stage::Dye, Stage::Unfold, Stage::Done}));
    EXPECT_NEAR(frames * kLapseDt, TimelapseSequence::PlaySeconds, 2 * kLapseDt);
    EXPECT_TRUE(tightBeforeDye);
    // The fold grows as it did, from flat to folded, never back.
    ASSERT_FALSE(folds.empty());
    EXPECT_EQ(folds.front(), 0);
    EXPECT_TRUE(std::is_sorted(folds.begin(), folds.end()));
    EXPECT_GT(std::count_if(folds.begin(), folds.end(), [](float f) { return f > 0 && f < 1; }), 10);
    EXPECT_TRUE(EndsInTheLevelsDye());

    Frames(60);  // the opening plays out
    EXPECT_LT(dynamic_cast<ShirtClothRenderer*>(player->Shirt()->TShirtRenderer.Get())->Pose.Fold, 0.01f);
    for (const std::string& band : BandStates()) EXPECT_EQ(band, "Gone");
    EXPECT_FLOAT_EQ(player->Shirt()->TShirtMaterial->GetFloat("_OverlayOpacity"), 1);
    player->Stop();
    EXPECT_FALSE(player->Playing());
}

// A record kept before the cloth was recorded is the dye's alone: it plays its pours on a shirt already
// folded, without bands to tie, and still ends in the level's dye.
TEST_F(TimelapseTest, ARecordWithoutTheClothStillPlaysItsPours) {
    std::string error;
    std::optional<TimelapseRecord> old = TimelapseRecord::FromJson(record.Dye.ToJson(), &error);
    ASSERT_TRUE(old) << error;
    EXPECT_TRUE(old->Cloth.Fold.empty() && old->Cloth.Bands.empty());
    ASSERT_TRUE(player->Play(std::move(*old), ShirtOutfit::Tee, ShirtTie::Spiral, &error)) << error;
    const TimelapseSequence& sequence = *player->Sequence();
    EXPECT_EQ(sequence.StageLength(Stage::Fold), 0);
    EXPECT_EQ(sequence.StageLength(Stage::Bands), 0);
    EXPECT_EQ(player->Shirt()->Fold->GetFold(), 1);
    Frames(2);
    EXPECT_EQ(sequence.CurrentStage(), Stage::Dye);
    EXPECT_GT(sequence.DyeStepsDone(), 0);
    while (!player->Finished()) Frames(30);
    EXPECT_TRUE(EndsInTheLevelsDye());
}

TEST_F(TimelapseTest, BadClothRecordsAreRefusedWithTheReason) {
    const std::string good = record.ToJson();
    ASSERT_TRUE(TimelapseRecord::FromJson(good, nullptr));
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {replaced("\"cloth\":{", "\"cloth\":7,\"was\":{"), "not an object"},
        {replaced("\"fold\":[[0.5,0.0]", "\"fold\":[[0.5,2.0]"), "fold progress 2"},
        {replaced("\"fold\":[[0.5,0.0]", "\"fold\":[[5.5,0.0]"), "go back in time"},
        {replaced("\"fold\":[[0.5,0.0]", "\"fold\":[[0.5]"), "a fold step needs"},
        {replaced("\"bands\":[", "\"bands\":[\"x\","), "a band's time is not a number"},
        {replaced("\"tight\":", "\"tight\":-1,\"was\":"), "tight -1"},
        {replaced("\"outfit\":\"tee\"", "\"outfit\":7"), "outfit is no short text"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TimelapseRecord::FromJson(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << " -> " << error;
    }
}

// The album card's back: its Replay button plays the entry's time-lapse in the album's panel, on the
// game's shirt, the picture showing the stage's camera; an entry without a record plays nothing.
TEST_F(TimelapseTest, TheCardsReplayButtonPlaysItsEntrysTimeLapse) {
    auto* storage = Make<CompletedLevelStorage>("Album");
    auto picture = std::make_shared<Texture2D>(4, 4, TextureFormat::RGB24);
    picture->Fill(Color(0.8f, 0.3f, 0.4f, 1));
    storage->SaveNewLevel("Level_1", "outfit_tee", "tie_stripes", *picture, *picture, *picture, 3, false);
    storage->SaveNewLevel("Level_0", "outfit_tee", "tie_stripes", *picture, *picture, *picture, 5, false);
    ASSERT_TRUE(TimelapseStore::Save("Level_0", record.ToJson()));
    AlbumScreen* screen = AlbumScreen::Create();
    Frames(1);
    screen->Show();
    Frames(2);
    const auto replayOf = [&](const std::string& uid) -> Button* {
        for (LevelsItemElement* card : screen->Collection->Cells)
            if (card->CurrentLevel && card->CurrentLevel->UID == uid)
                for (Button* button : card->gameObject()->GetComponentsInChildren<Button>(true))
                    if (button->gameObject()->name() == "Replay") return button;
        return nullptr;
    };
    Button* without = replayOf("Level_1");
    Button* with = replayOf("Level_0");
    ASSERT_TRUE(with && without);
    without->onClick.Invoke();
    EXPECT_FALSE(screen->Timelapse->Playing());
    with->onClick.Invoke();
    TimelapsePlayer& player = *screen->Timelapse;
    ASSERT_TRUE(player.Playing());
    EXPECT_TRUE(player.Panel->activeSelf());
    EXPECT_EQ(player.Picture->Texture, player.View());
    EXPECT_EQ(player.Shirt()->RubberBandsAnimators.size(), bands) << "the stripes' shirt, from the entry's record";
    Frames(30);
    EXPECT_EQ(player.Sequence()->CurrentStage(), Stage::Fold);
    screen->Hide();
    EXPECT_FALSE(player.Playing());
    EXPECT_FALSE(player.Panel->activeSelf());
}
