// Animated feedback: the progress bar, the counting text, the money display, the flying coins and the
// breathing pulse.
#include <functional>
#include <utility>

#include "UiFixture.h"
#include "device/HapticManager.h"
#include "inventory/progress/Inventory.h"
#include "platform/core/Prefs.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/AnimatedCounter.h"
#include "ui/Breathe.h"
#include "inventory/screens/MoneyHolder.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteFlyier.h"

namespace {
// Counts starts and stops of the continuous pulse and remembers the last minimum delay asked for.
class FakeHaptics : public IContinuousHaptics {
public:
    int starts = 0, stops = 0;
    float delay = 0;
    bool running() const { return starts > stops; }
    void PlayingContinuous(float ms) override {
        ++starts;
        delay = ms;
    }
    void StopContinuous() override { ++stops; }
};

class FeedbackTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
    }
    void TearDown() override {
        Prefs::Close();
        UiTest::TearDown();
    }
    // Steps until the routine is over (at most `frames`).
    void RunOut(const RoutineHandle& h, int frames = 300) {
        for (int i = 0; i < frames && h.IsRunning(); ++i) Frames(1);
    }
    FakeHaptics haptics;
};
}  // namespace

TEST_F(FeedbackTest, ProgressBarSetsAnimatesAndVibratesOnlyWhileTheWaitableFillRuns) {
    ProgressBar* bar = ProgressBar::Create(canvas->transform(), "Bar", {0.5f, 0.5f}, {0, 0}, {600, 80},
                                           Color::White());
    bar->Haptics = &haptics;
    bar->AnimatedFillDuration = 0.2f;
    EXPECT_FALSE(bar->ProgressHolder->activeSelf());  // hidden until shown
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 0);
    bar->Show();
    EXPECT_TRUE(bar->ProgressHolder->activeSelf());
    bar->Fill(0.4f);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 0.4f);

    // The plain animated fill returns at once and vibrates not.
    bar->AnimateFill(1.0f);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 0.4f);
    Frames(30);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 1.0f);
    EXPECT_EQ(haptics.starts, 0);
    // A set fill wins over a tween still under way.
    bar->AnimateFill(0.0f);
    Frames(2);
    bar->Reset();
    Frames(30);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 0.0f);

    // The waitable fill: linear by default, pulsing at least 100 ms apart while it runs.
    RoutineHandle fill = bar->StartRoutine(bar->AnimateFillAndWait(0.5f, 0.5f));
    EXPECT_TRUE(haptics.running());
    EXPECT_FLOAT_EQ(haptics.delay, 100);
    Frames(15);
    EXPECT_NEAR(bar->GetCurrentFill(), 0.25f, 0.02f);
    RunOut(fill);
    EXPECT_FLOAT_EQ(bar->GetCurrentFill(), 0.5f);
    EXPECT_FALSE(haptics.running());
    bar->Hide();
    EXPECT_FALSE(bar->ProgressHolder->activeSelf());
}

TEST_F(FeedbackTest, CounterCountsInWholeNumbersAndShakesBackToItsScale) {
    UiText* text = MakeRect<UiText>("Count", {0.5f, 0.5f}, {0, 0}, {300, 100});
    text->transform()->localScale = Vec3(2.0f);
    auto* counter = text->gameObject()->AddComponent<AnimatedCounter>();
    ASSERT_EQ(counter->Text, text);
    counter->Reset("{0}%");
    EXPECT_EQ(text->text, "0%");

    RoutineHandle count = counter->StartRoutine(counter->Count(0, 10, 0.5f, Ease::Linear, "{0}%"));
    EXPECT_EQ(text->text, "0%");
    Frames(15);
    EXPECT_EQ(text->text, "5%");
    EXPECT_NE(text->transform()->localScale, Vec3(2.0f));  // shaking
    RunOut(count);
    EXPECT_EQ(text->text, "10%");
    EXPECT_EQ(text->transform()->localScale, Vec3(2.0f));

    // The same value still shakes for the whole duration; a new count replaces one under way.
    count = counter->StartRoutine(counter->Count(5, 5, "{0}"));
    int frames = 0;
    for (; frames < 120 && count.IsRunning(); ++frames) Frames(1);
    EXPECT_NEAR(frames, counter->Duration * 60, 2);
    counter->StartRoutine(counter->Count(0, 100, "{0}"));
    Frames(5);
    count = counter->StartRoutine(counter->Count(7, 8, "{0}"));
    RunOut(count);
    EXPECT_EQ(text->text, "8");
    EXPECT_EQ(text->transform()->localScale, Vec3(2.0f));
}

TEST_F(FeedbackTest, MoneyDisplayShowsTheBalanceAtOnceThenCountsChanges) {
    MoneyHolder* money = MoneyHolder::Create(canvas->transform(), {1, 1}, {-40, -40}, {360, 110});
    EXPECT_EQ(money->LastMoney, -1);  // no inventory yet: nothing shown
    InitialInventory initial;
    initial.InitialMoney = 120;
    Inventory* inventory = nullptr;
    {
        ConstructionScope scope(world());
        inventory = Make<Inventory>("Inventory");
        inventory->InitialInventory = &initial;
    }
    Frames(1);  // its first activity picks the inventory up
    EXPECT_EQ(money->MoneyText->text, "120");
    EXPECT_EQ(money->LastMoney, 120);

    inventory->UpdateMoney(30);
    EXPECT_EQ(money->LastMoney, 150);
    EXPECT_EQ(money->MoneyText->text, "120");  // counting up from the amount shown
    Frames(120);
    EXPECT_EQ(money->MoneyText->text, "150");
    // The same amount again leaves the text alone.
    money->MoneyText->text = "marker";
    inventory->UpdateMoney(0);
    Frames(2);
    EXPECT_EQ(money->MoneyText->text, "marker");
    // Without AnimateChanges a change shows at once; a disabled display no longer follows.
    money->AnimateChanges = false;
    inventory->UpdateMoney(-50);
    EXPECT_EQ(money->MoneyText->text, "100");
    money->gameObject()->SetActive(false);
    inventory->UpdateMoney(5);
    EXPECT_EQ(money->MoneyText->text, "100");
    money->gameObject()->SetActive(true);
    EXPECT_EQ(money->MoneyText->text, "105");
}

TEST_F(FeedbackTest, CoinsScatterAroundTheStartAndFlyIntoTheDestination) {
    RectTransform* from = MakeRect("From", {0.5f, 0.5f}, {0, -400}, {100, 100});
    RectTransform* to = MakeRect("To", {1, 1}, {-100, -100}, {100, 100});
    auto* flyer = from->gameObject()->AddComponent<SpriteFlyier>();
    flyer->Destination = to;
    flyer->Haptics = &haptics;
    flyer->FlyAnimationDuration = 0.3f;
    ASSERT_EQ(flyer->ParentCanvas, canvas);
    const size_t before = canvas->transform()->children().size();

    // None: over at once, the pulse stopped.
    RoutineHandle none = flyer->StartRoutine(flyer->Fly(0, 50));
    EXPECT_FALSE(none.IsRunning());
    EXPECT_EQ(haptics.starts, 1);
    EXPECT_FALSE(haptics.running());

    RoutineHandle flight = flyer->StartRoutine(flyer->Fly(6, 80));
    EXPECT_TRUE(haptics.running());
    std::vector<Transform*> coins(canvas->transform()->children().begin() + before,
                                  canvas->transform()->children().end());
    ASSERT_EQ(coins.size(), 6u);
    const Vec2 start = from->ScreenPivot();
    for (Transform* coin : coins)
        EXPECT_LE(glm::length(RectTransform::Of(coin->gameObject())->ScreenPivot() - start), 80.01f);
    Frames(10);
    const Vec2 end = to->ScreenPivot();
    RunOut(flight);
    EXPECT_FALSE(haptics.running());
    Frames(1);
    EXPECT_EQ(canvas->transform()->children().size(), before);  // each destroyed as it arrived
    EXPECT_GT(glm::length(end - start), 100.0f);
}

// Bars and flights built without a pulse of their own (the level end's score bars, the progression bar,
// the VIP gift box's coins) vibrate through the haptics manager.
TEST_F(FeedbackTest, FillsAndFlightsGivenNoPulsePlayTheHapticsManagers) {
    HapticManager* manager = nullptr;
    {
        ConstructionScope scope(world());
        manager = Make<HapticManager>("Haptics");
    }
    ProgressBar* bar = ProgressBar::Create(canvas->transform(), "Bar", {0.5f, 0.5f}, {0, 0}, {600, 80},
                                           Color::White());
    RectTransform* to = MakeRect("To", {1, 1}, {-100, -100}, {100, 100});
    auto* flyer = MakeRect("From", {0.5f, 0.5f}, {0, -400}, {100, 100})->gameObject()->AddComponent<SpriteFlyier>();
    flyer->Destination = to;
    const std::pair<const char*, std::function<RoutineHandle()>> cases[] = {
        {"fill", [&] { return bar->StartRoutine(bar->AnimateFillAndWait(1.0f, 0.3f)); }},
        {"flight", [&] { return flyer->StartRoutine(flyer->Fly(4, 50)); }},
    };
    for (const auto& [name, start] : cases) {
        manager->ContinuousDelay = 0;
        RoutineHandle running = start();
        EXPECT_TRUE(manager->IsPlayingContinuous) << name;
        EXPECT_FLOAT_EQ(manager->ContinuousDelay, 100) << name;
        RunOut(running);
        EXPECT_FALSE(manager->IsPlayingContinuous) << name;
    }
}

TEST_F(FeedbackTest, BreathePulsesWhileEnabledAndStartsOverFromOne) {
    RectTransform* r = MakeRect("Pulse", {0.5f, 0.5f}, {0, 0}, {100, 100});
    r->transform()->localScale = Vec3(3.0f);
    auto* breathe = r->gameObject()->AddComponent<Breathe>();
    EXPECT_EQ(r->transform()->localScale, Vec3(1.0f));
    breathe->SetEnabled(false);
    breathe->Duration = 0.25f;
    breathe->SetEnabled(true);
    Frames(15);
    EXPECT_NEAR(r->transform()->localScale.x, 1.2f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(r->transform()->localScale.x, 1.0f, 1e-3f);
    Frames(8);
    breathe->SetEnabled(false);
    const Vec3 stopped = r->transform()->localScale;
    Frames(10);
    EXPECT_EQ(r->transform()->localScale, stopped);
    breathe->SetEnabled(true);
    EXPECT_EQ(r->transform()->localScale, Vec3(1.0f));
}
