// The settings screen: the switches show the stored state from the first frame, write it through their
// services and find it again after a restart; showing twice leaves one action on each privacy link.
#include "device/AdsSdk.h"
#include "device/HapticManager.h"
#include "device/LocalAdsSdk.h"
#include "device/Music.h"
#include "device/Sound.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextGraphic.h"
#include "platform/ui/UiImage.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/PrivacySettingsManager.h"
#include "ui/Settings.h"
#include "ui/ToggleButton.h"
#include "ui/UiFixture.h"
#include "platform/ui/UiSprites.h"

namespace {
// Runs the settings screen against a preference file in the test's data directory and checks that
// what a switch shows, what its service reports and what is stored agree. MakeScene builds the
// services and the screen under one root. Restart destroys that root and reopens the file, so a
// test must call MakeScene again and drop its old Settings pointer before going on. A frame is run
// after each build, before the switches are read. State is judged through IsOn, which compares the
// sprite on display with the switch's own on sprite.
class SettingsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Prefs::Open(SettingsPath());
        sdk.InitDelaySeconds = 0;
        AdsSdk::Install(&sdk);
    }
    void TearDown() override {
        // The SDK object is a member of this fixture and was installed by address, so it is taken
        // out before the fixture goes away.
        AdsSdk::Install(nullptr);
        Prefs::Close();
        // The scale is static and outlives the scene, so a test that enlarged the texts would
        // otherwise pass its size on to the next one in the same process.
        TextGraphic::SizeScale = 1.0f;
        UiTest::TearDown();
    }
    std::string SettingsPath() const { return (DataDir() / "settings.db").string(); }

    // All the switches share the same two sprites. They differ from each other, which is what lets
    // IsOn read the state from the image alone.
    ToggleButton* Switch(const std::string& name, Transform* parent) {
        GameObject* o = world().CreateObject(name, parent);
        o->AddComponent<UiImage>();
        auto* toggle = o->AddComponent<ToggleButton>();
        toggle->OnImage = on;
        toggle->OffImage = off;
        return toggle;
    }
    // The services and the screen, as a new start of the game builds them.
    Settings* MakeScene() {
        // The scope stays open until the function returns, so the components are added and their
        // fields filled in while it is open. The caller's first frame comes after that.
        ConstructionScope scope(world());
        root = world().CreateObject("Scene", nullptr);
        GameObject* services = world().CreateObject("Services", root->transform());
        services->AddComponent<HapticManager>();
        services->AddComponent<Music>();
        services->AddComponent<Sound>()->SoundChannelCount = 1;
        GameObject* screen = world().CreateObject("Settings", root->transform());
        auto* settings = screen->AddComponent<Settings>();
        settings->SettingsCanvas = screen->AddComponent<Canvas>();
        settings->HapticButton = Switch("Haptic", screen->transform());
        settings->MusicButton = Switch("Music", screen->transform());
        settings->SoundButton = Switch("Sound", screen->transform());
        settings->DyeNamesButton = Switch("DyeNames", screen->transform());
        settings->ReduceFlashesButton = Switch("ReduceFlashes", screen->transform());
        settings->LargerTextButton = Switch("LargerText", screen->transform());
        settings->AndroidBackButtonHandler = screen->AddComponent<AndroidBackButtonHandler>();
        auto* privacy = screen->AddComponent<PrivacySettingsManager>();
        privacy->btnPrivacySettings = world().CreateObject("Privacy", screen->transform())->AddComponent<Button>();
        settings->PrivacyManager = privacy;
        return settings;
    }
    void Restart() {
        // The frame between Destroy and Close lets the old scene go while the store is still open.
        // Afterwards root still holds the old address until MakeScene assigns it again.
        world().Destroy(root);
        Frames(1);
        Prefs::Close();
        Prefs::Open(SettingsPath());
    }
    static bool IsOn(const ToggleButton* t) { return t->ButtonImage->sprite == t->OnImage; }

    LocalAdsSdk sdk;
    std::shared_ptr<Sprite> on = UiSprites::Circle(16), off = UiSprites::RoundedRect(4);
    GameObject* root = nullptr;
};
}  // namespace

TEST_F(SettingsTest, TheSwitchesKeepTheirStateAcrossARestart) {
    Settings* settings = MakeScene();
    Frames(1);
    // A first run: everything on, the screen hidden.
    EXPECT_TRUE(IsOn(settings->HapticButton));
    EXPECT_TRUE(IsOn(settings->MusicButton));
    EXPECT_TRUE(IsOn(settings->SoundButton));
    EXPECT_FALSE(settings->Shown);
    EXPECT_FALSE(settings->SettingsCanvas->enabled());
    EXPECT_FALSE(settings->AndroidBackButtonHandler->enabled());

    settings->ToggleMusic();
    // Three toggles take haptics from on to off, on and off again, so it ends off like music after
    // its single toggle. Sound is left alone to show that the switches don't affect each other.
    settings->ToggleHaptics();
    settings->ToggleHaptics();
    settings->ToggleHaptics();
    EXPECT_FALSE(IsOn(settings->MusicButton));
    EXPECT_FALSE(IsOn(settings->HapticButton));
    EXPECT_TRUE(IsOn(settings->SoundButton));

    Restart();
    settings = MakeScene();
    Frames(1);
    EXPECT_FALSE(IsOn(settings->MusicButton));
    EXPECT_FALSE(IsOn(settings->HapticButton));
    EXPECT_TRUE(IsOn(settings->SoundButton));
    EXPECT_FALSE(Music::Instance()->IsMusicEnabled());
    EXPECT_FALSE(HapticManager::Instance()->IsHapticEnabled());
    // The fallback of -1 tells a stored 0 from a key that was never written; with a fallback of 0
    // both would pass.
    EXPECT_EQ(Prefs::GetInt(Music::KeyMusic, -1), 0);
    EXPECT_EQ(Prefs::GetInt(HapticManager::KeyHaptic, -1), 0);

    // Sound is switched off in the second scene, so this also covers a change made after a restart
    // and kept over another one.
    settings->ToggleSound();
    Restart();
    settings = MakeScene();
    Frames(1);
    EXPECT_FALSE(IsOn(settings->SoundButton));
    EXPECT_FALSE(Sound::Instance()->IsSoundEnabled());
}

TEST_F(SettingsTest, ShowAndHideSwitchTheScreenTheBackButtonAndThePrivacyLinksOnce) {
    Settings* settings = MakeScene();
    Frames(1);
    settings->Show();
    // No Hide comes between the two calls. A second listener on the link would run its action
    // twice for one tap, so the count below has to be 1, and 0 once the screen is hidden.
    settings->Show();
    Frames(2);  // the privacy links wait for the SDK's core
    EXPECT_TRUE(settings->SettingsCanvas->enabled());
    EXPECT_TRUE(settings->AndroidBackButtonHandler->enabled());
    EXPECT_EQ(settings->PrivacyManager->btnPrivacySettings->onClick.ListenerCount(), 1u);
    settings->Hide();
    EXPECT_FALSE(settings->SettingsCanvas->enabled());
    EXPECT_FALSE(settings->AndroidBackButtonHandler->enabled());
    EXPECT_EQ(settings->PrivacyManager->btnPrivacySettings->onClick.ListenerCount(), 0u);
}

// The player's options start off (no key stored), each switch stores its own, and a restart finds every
// one as it was left; larger text sizes the interface's texts from the start.
TEST_F(SettingsTest, ThePlayersOptionsStartOffAndHoldAcrossARestart) {
    using PlayerOptions::Option;
    Settings* settings = MakeScene();
    Frames(1);
    // The button is a pointer to member, so a row isn't tied to one Settings object;
    // settings->*o.button picks the switch from whichever screen is current.
    const struct {
        Option option;
        const char* key;
        ToggleButton* Settings::*button;
    } options[] = {{Option::DyeNames, PlayerOptions::KeyDyeNames, &Settings::DyeNamesButton},
                   {Option::ReduceFlashes, PlayerOptions::KeyReduceFlashes, &Settings::ReduceFlashesButton},
                   {Option::LargerText, PlayerOptions::KeyLargerText, &Settings::LargerTextButton}};
    for (const auto& o : options) {
        // Checked after the scene has run a frame: building the screen and showing the defaults
        // must not write them to the store.
        EXPECT_FALSE(Prefs::HasKey(o.key)) << o.key;
        EXPECT_FALSE(PlayerOptions::Get(o.option)) << o.key;
        EXPECT_FALSE(IsOn(settings->*o.button)) << o.key;
    }
    EXPECT_EQ(TextGraphic::SizeScale, 1.0f);

    std::vector<Option> changed;
    // The listener writes to a local vector through a reference, so it is removed by its token
    // before the vector goes out of scope.
    const int token = PlayerOptions::Changed().AddListener([&](Option o) { changed.push_back(o); });
    settings->ToggleOption(Option::DyeNames);
    settings->ToggleOption(Option::LargerText);
    // Toggled twice, this option ends off but with a stored 0, which is a different state from the
    // missing key it began with. The loop below checks for that 0.
    settings->ToggleOption(Option::ReduceFlashes);
    settings->ToggleOption(Option::ReduceFlashes);
    PlayerOptions::Set(Option::DyeNames, true);  // no change, no news
    PlayerOptions::Changed().RemoveListener(token);
    EXPECT_EQ(changed, (std::vector<Option>{Option::DyeNames, Option::LargerText, Option::ReduceFlashes,
                                            Option::ReduceFlashes}));
    EXPECT_EQ(TextGraphic::SizeScale, PlayerOptions::LargerTextScale);

    // The second pass changes nothing before restarting, so it fails if merely loading the options
    // flips or loses one.
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        Restart();
        // Restart leaves this static untouched. Without the reset the larger scale would still be
        // there from before, and the check below would pass even if ApplyTextSize did nothing.
        TextGraphic::SizeScale = 1.0f;  // a new start of the game
        PlayerOptions::ApplyTextSize();
        settings = MakeScene();
        Frames(1);
        EXPECT_TRUE(IsOn(settings->DyeNamesButton));
        EXPECT_TRUE(IsOn(settings->LargerTextButton));
        EXPECT_FALSE(IsOn(settings->ReduceFlashesButton));
        EXPECT_TRUE(PlayerOptions::DyeNames());
        EXPECT_TRUE(PlayerOptions::LargerText());
        EXPECT_FALSE(PlayerOptions::ReduceFlashes());
        EXPECT_EQ(TextGraphic::SizeScale, PlayerOptions::LargerTextScale);
        EXPECT_EQ(Prefs::GetInt(PlayerOptions::KeyReduceFlashes, -1), 0);
    }
    // The option is on after the last restart, so this toggle turns it off, and the scale has to
    // follow at once without another call to ApplyTextSize.
    settings->ToggleOption(Option::LargerText);
    EXPECT_EQ(TextGraphic::SizeScale, 1.0f);
}
