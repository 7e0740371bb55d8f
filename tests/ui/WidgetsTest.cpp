// Tabs, themed buttons, the click preventer and the input blocker, tapped through the event system.
#include <cmath>

#include "UiFixture.h"
#include "device/HapticManager.h"
#include "device/Sound.h"
#include "localization/LogCapture.h"
#include "platform/audio/Audio.h"
#include "art/sounds/SynthSounds.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSprites.h"
#include "platform/render/ParticleSystem.h"
#include "ui/ClickPreventer.h"
#include "ui/ConfettiThinning.h"
#include "ui/InputBlocker.h"
#include "ui/PlayerOptions.h"
#include "ui/TabButton.h"
#include "ui/TabGroup.h"
#include "ui/TabPanel.h"
#include "ui/ThemedButton.h"
#include "ui/ThemedButtonData.h"

namespace {
// Taps small widgets through the event system and checks what the player would see, hear or feel.
// A typical test builds its objects, runs a frame or two so that they start, then taps the centre
// of a button and reads the result. Every Tap also runs three frames, which count towards any
// flash or animation under way, so the frame numbers in the timed tests have to be added up with
// the taps included. The preference store is open for the whole test, before any widget or player
// option is used.
class WidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Prefs::Open((DataDir() / "settings.db").string());
        Make<EventSystem>("EventSystem");
    }
    void TearDown() override {
        Prefs::Close();
        UiTest::TearDown();
    }
    // A 200×200 button with an image at `pos` (lower-left corner), counting its clicks.
    Button* MakeButton(const std::string& name, Vec2 pos, int* clicks, Transform* parent = nullptr) {
        GameObject* o = MakeRect(name, {0, 0}, pos, {200, 200}, parent)->gameObject();
        auto* image = o->AddComponent<UiImage>();
        auto* b = o->AddComponent<Button>();
        b->targetGraphic = image;
        // The listener keeps the address of the caller's counter, so the counter must live as long
        // as the button can be clicked. With null the button gets no listener.
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    static Vec2 Centre(Button* b) { return RectTransform::Of(b->gameObject())->ScreenRect().center(); }
};
}  // namespace

TEST_F(WidgetsTest, TabsShowTheirPanelsAndAGroupWithTooFewPanelsSaysSo) {
    auto selected = UiSprites::Circle(8), deselected = UiSprites::RoundedRect(4);
    TabGroup* group;
    std::vector<Button*> buttons;
    std::vector<TabPanel*> panels;
    std::vector<std::string> shows;
    {
        ConstructionScope scope(world());
        group = MakeRect<TabGroup>("Tabs", {0, 0}, {0, 0}, {1080, 1920});
        group->SelectedTabBackground = selected;
        group->DeselectedTabBackground = deselected;
        for (int i = 0; i < 3; ++i) {
            // The tabs start at x = 40, 280 and 520 and are 200 wide, so 40 units separate them
            // and a tap at one centre can't land on its neighbour.
            buttons.push_back(MakeButton("Tab" + std::to_string(i), {40.0f + 240 * i, 1600}, nullptr, group->transform()));
            buttons.back()->gameObject()->AddComponent<TabButton>();
        }
        // One panel fewer than there are tabs, on purpose: the group has to report it and still
        // work for the tabs that do have a panel.
        for (int i = 0; i < 2; ++i) {
            auto* panel = MakeRect<TabPanel>("Panel" + std::to_string(i), {0, 0}, {0, 0}, {10, 10}, group->transform());
            // The index is captured by value because the loop goes on changing it; the list is
            // captured by reference so that the test sees each entry.
            panel->OnShow.AddListener([&shows, i](bool preselect) {
                shows.push_back(std::to_string(i) + (preselect ? " preselected" : " tapped"));
            });
            panels.push_back(panel);
        }
    }
    // The cast holds because MakeButton sets a UiImage as the target graphic. The sprite is read
    // anew at each call, so the checks see the current background.
    auto sprite = [&](int i) { return static_cast<UiImage*>(buttons[i]->targetGraphic.Get())->sprite; };
    // The capture has to be in place before the first frames, where the error is logged. A count
    // of 1 after two frames also shows that it isn't repeated every frame.
    LogCapture log;
    Frames(2);
    EXPECT_EQ(log.Count(LogType::Error, "The number of tab buttons and panels does not match. TabButtons(3) - TabPanel(2)"), 1);
    EXPECT_EQ(shows, std::vector<std::string>{"0 preselected"});
    EXPECT_TRUE(panels[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panels[1]->gameObject()->activeSelf());
    EXPECT_EQ(sprite(0), selected);
    EXPECT_EQ(sprite(1), deselected);

    Tap(Centre(buttons[2]));  // no panel of its own: the others hide and none shows
    EXPECT_EQ(group->SelectedTab, buttons[2]->GetComponent<TabButton>());
    EXPECT_FALSE(panels[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panels[1]->gameObject()->activeSelf());
    EXPECT_EQ(sprite(2), selected);
    EXPECT_EQ(sprite(0), deselected);

    shows.clear();
    Tap(Centre(buttons[1]));
    Tap(Centre(buttons[1]));  // the selected tab again shows its panel again, as a tap
    EXPECT_EQ(shows, (std::vector<std::string>{"1 tapped", "1 tapped"}));

    group->HideAll();
    EXPECT_FALSE(panels[1]->gameObject()->activeSelf());
    EXPECT_EQ(sprite(1), deselected);
    // Shown again, the group preselects its first tab.
    shows.clear();
    // No frame is run between these calls and the check, so the preselection has to happen within
    // SetActive itself.
    group->gameObject()->SetActive(false);
    group->gameObject()->SetActive(true);
    EXPECT_EQ(shows, std::vector<std::string>{"0 preselected"});
}

TEST_F(WidgetsTest, AClickPreventerTakesOneTapPerActivationOfItsScreen) {
    int clicks = 0;
    Button* button;
    {
        ConstructionScope scope(world());
        button = MakeButton("Once", {100, 100}, &clicks);
        button->gameObject()->AddComponent<ClickPreventer>();
    }
    Frames(1);
    Tap(Centre(button));
    // The first tap used up the activation and left the button not interactable, so this one must
    // not reach the listener.
    Tap(Centre(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->interactable);
    // Switching the object off and on arms it again for one click: of the two taps that follow
    // only one counts, which makes 2 in all.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    Tap(Centre(button));
    Tap(Centre(button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, TheInputBlockerSwallowsTapsAndAFlashKeepsTheLastBlockingAsked) {
    int clicks = 0;
    Button* button = MakeButton("Under", {100, 100}, &clicks);
    InputBlocker* blocker = InputBlocker::Create();
    Frames(1);
    Tap(Centre(button));
    EXPECT_EQ(clicks, 1);

    blocker->Flash(0.1f, 0.1f, 0.1f);
    EXPECT_TRUE(blocker->IsFlashing);
    blocker->Flash(1.0f, 1.0f, 1.0f);  // ignored: one flash at a time
    blocker->BlockInput(true);         // applies when the flash ends
    // At 60 frames a second each 0.1 s stage lasts 6 frames: fade in to frame 6, covered to 12,
    // fade out to 18. Frame 9 is in the middle of the covered stage, and the tap brings the count
    // to 12.
    Frames(9);
    EXPECT_NEAR(blocker->FlashImage->color.a, 1.0f, 1e-4f);
    Tap(Centre(button));
    EXPECT_EQ(clicks, 1);
    // This reaches frame 32, well past the end at 18. Had the second Flash with its one-second
    // stages been accepted, the blocker would still be flashing here.
    Frames(20);
    EXPECT_FALSE(blocker->IsFlashing);
    EXPECT_NEAR(blocker->FlashImage->color.a, 0.0f, 1e-4f);
    Tap(Centre(button));
    EXPECT_EQ(clicks, 1);  // still blocked, as asked during the flash

    blocker->BlockInput(false);
    Tap(Centre(button));
    EXPECT_EQ(clicks, 2);
}

// With flashes reduced the screen fades to the soft tone instead of white, eased in and out, on the
// caller's timings (the scene still changes behind a covered screen); off, the flash is white as before.
TEST_F(WidgetsTest, AReducedFlashFadesToASoftToneOnTheSameTimings) {
    InputBlocker* blocker = InputBlocker::Create();
    Frames(1);
    // The quarter values come from the two curves: 1 - 0.75² is about 0.44 for the white flash,
    // and 0.5 - 0.5·cos(45°) is about 0.15 for the soft fade. The tolerance of 0.03 keeps them
    // apart from each other and from a linear 0.25.
    const struct {
        bool reduce;
        Color veil;
        float quarter;  // the veil's alpha a quarter into the fade-in (0.4 s, 24 frames: after 6)
    } cases[] = {{false, InputBlocker::FlashColor, 1 - 0.75f * 0.75f},
                 {true, InputBlocker::GentleFadeColor, 0.5f - 0.5f * std::cos(3.14159265f * 0.25f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reduce);
        PlayerOptions::Set(PlayerOptions::Option::ReduceFlashes, c.reduce);
        blocker->Flash(0.4f, 0.1f, 0.1f);
        Frames(6);
        const Color early = blocker->FlashImage->color;
        EXPECT_NEAR(early.a, c.quarter, 0.03f);
        // 6 + 23 = 29 frames, inside the covered stage that runs from frame 24 to 30, so the alpha
        // is at its peak.
        Frames(23);
        const Color peak = blocker->FlashImage->color;
        EXPECT_NEAR(peak.a, 1.0f, 1e-4f);
        // The alpha is replaced by 1 because the peak is only near 1, while this comparison of the
        // tone is exact.
        EXPECT_EQ(Color(peak.r, peak.g, peak.b, 1), c.veil);
        // Frame 49 is past the end at 36. The flash must be over before the next case, since a
        // Flash asked for during another is ignored.
        Frames(20);
        EXPECT_FALSE(blocker->IsFlashing);
        EXPECT_NEAR(blocker->FlashImage->color.a, 0.0f, 1e-4f);
    }
}

// Reduced flashes keep a share of every confetti burst, and the authored amounts come back with the
// option off, while the confetti waits hidden or plays.
TEST_F(WidgetsTest, ReducedFlashesThinTheConfettiAndTheAuthoredBurstsComeBack) {
    ParticleSystem* left;
    GameObject* root;
    {
        ConstructionScope scope(world());
        root = world().CreateObject("Confetti", nullptr);
        left = world().CreateObject("Left", root->transform())->AddComponent<ParticleSystem>();
        left->bursts = {{0.0f, 55}, {0.35f, 2}};
        left->rateOverTime = 10;
        // Added last, when the amounts are already set, and on the root while the particle system
        // sits on a child, so the thinning has to reach below its own object.
        root->AddComponent<ConfettiThinning>();
    }
    Frames(1);
    const auto counts = [&] { return std::vector<int>{left->bursts[0].count, left->bursts[1].count}; };
    EXPECT_EQ(counts(), (std::vector<int>{55, 2}));
    PlayerOptions::Set(PlayerOptions::Option::ReduceFlashes, true);
    // No frame has run since the option changed, so the bursts must be thinned as soon as it is
    // set.
    EXPECT_EQ(counts(), (std::vector<int>{17, 1}));  // a burst keeps at least one piece
    EXPECT_FLOAT_EQ(left->rateOverTime, 10 * PlayerOptions::ReducedConfettiShare);
    root->SetActive(false);
    // The option goes off while the confetti is inactive, and the full amounts must be back once
    // it is active again. They can't be worked out from the thinned counts, where rounding has
    // lost the exact 55 and 2, so the authored values have to be remembered.
    PlayerOptions::Set(PlayerOptions::Option::ReduceFlashes, false);
    root->SetActive(true);
    EXPECT_EQ(counts(), (std::vector<int>{55, 2}));
    EXPECT_FLOAT_EQ(left->rateOverTime, 10);
}

TEST_F(WidgetsTest, AThemedButtonPunchesBackToItsScaleBuzzesAndClicksWhenItHasASound) {
    ASSERT_TRUE(Audio::Open());
    // The recorded haptics are shared by the whole process; the checks below count from the first
    // entry, so earlier ones have to go.
    Haptics::ClearRecorded();
    ThemedButtonData data;  // no default sound
    data.DefaultHapticType = HapticType::RigidImpact;
    int clicks = 0;
    Button* plain;
    Button* loud;
    Sound* sound;
    {
        ConstructionScope scope(world());
        Make<HapticManager>("Haptics");
        sound = Make<Sound>("Sound");
        plain = MakeButton("Plain", {100, 100}, &clicks);
        plain->gameObject()->AddComponent<ThemedButton>()->ThemedButtonData = &data;
        loud = MakeButton("Loud", {400, 100}, nullptr);
        auto* themed = loud->gameObject()->AddComponent<ThemedButton>();
        themed->ThemedButtonData = &data;
        // This button overrides both the haptic and the sound, while the plain one takes what the
        // shared data gives: a rigid impact and silence.
        themed->OverrideHaptic = true;
        themed->HapticType = HapticType::HeavyImpact;
        themed->OverrideSound = true;
        themed->SoundData = {Synth::Clip(SynthSound::PourLoop), 1.0f, true};
    }
    // Set before the first frame and different from 1, so that a punch returning to a fixed scale
    // of 1 instead of the button's own would be caught.
    plain->transform()->localScale = Vec3(0.9f, 0.9f, 1);
    Frames(1);
    EXPECT_EQ(plain->transition, Selectable::Transition::None);

    Tap(Centre(plain));
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(plain->transform()->localScale, Vec3(0.9f, 0.9f, 1));  // punching
    Tap(Centre(plain));  // a tap during the punch starts it again from the resting scale
    // Half a second, enough for the punch to settle. If the second punch had taken the scale in
    // mid-punch as its rest, the exact comparison below would fail.
    Frames(30);
    EXPECT_EQ(plain->transform()->localScale, Vec3(0.9f, 0.9f, 1));
    // An assertion that stops the test, because the next line reads the first entry. Two taps on
    // the plain button give two haptics.
    ASSERT_EQ(Haptics::Recorded().size(), 2u);
    EXPECT_EQ(Haptics::Recorded()[0].type, HapticType::RigidImpact);
    for (const AudioSource* channel : sound->SoundChannels) EXPECT_FALSE(channel->isPlaying());

    Tap(Centre(loud));
    EXPECT_EQ(Haptics::Recorded().back().type, HapticType::HeavyImpact);
    EXPECT_TRUE(sound->IsPlaying(Synth::Clip(SynthSound::PourLoop)));
}
