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
#include "platform/ui/UiImage.h"
#include "ui/AndroidBackButtonHandler.h"
#include "ui/PrivacySettingsManager.h"
#include "ui/Settings.h"
#include "ui/ToggleButton.h"
#include "ui/UiFixture.h"
#include "platform/ui/UiSprites.h"

namespace {
// Gives each test a preferences file, a local ads SDK and a way to build the settings scene again
// over the same file. The SDK is a member that is installed by address, so TearDown uninstalls it
// before the fixture goes away.
class SettingsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Prefs::Open(SettingsPath());
        // With no start-up delay, the privacy links can be ready within the few frames a test
        // runs.
        sdk.InitDelaySeconds = 0;
        AdsSdk::Install(&sdk);
    }
    void TearDown() override {
        AdsSdk::Install(nullptr);
        Prefs::Close();
        UiTest::TearDown();
    }
    std::string SettingsPath() const { return (DataDir() / "settings.db").string(); }

    // Builds a switch with two different sprites, which is what lets IsOn tell its state from the
    // picture shown.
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
        // The scope lasts until the return, so the services and the screen are created and wired
        // together inside it. Callers run a frame before they look at the switches.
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
        settings->AndroidBackButtonHandler = screen->AddComponent<AndroidBackButtonHandler>();
        auto* privacy = screen->AddComponent<PrivacySettingsManager>();
        privacy->btnPrivacySettings = world().CreateObject("Privacy", screen->transform())->AddComponent<Button>();
        settings->PrivacyManager = privacy;
        return settings;
    }
    // Tears down the scene and reopens the same file, so later state has to come from what was
    // stored. The frame runs while the preferences are still open. Pointers into the old scene,
    // root included, must not be used afterwards; MakeScene supplies new ones.
    void Restart() {
        world().Destroy(root);
        Frames(1);
        Prefs::Close();
        Prefs::Open(SettingsPath());
    }
    // Compares the sprite itself with the on picture, so it tests what the player sees and not the
    // service's flag.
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
    // Three toggles go off, on and off again, so haptics must end up off; a toggle that could only
    // switch off would pass with one call, but so would a correct one.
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
    // The switch and the service are checked separately, since a picture could be right while the
    // service still plays.
    EXPECT_FALSE(Music::Instance()->IsMusicEnabled());
    EXPECT_FALSE(HapticManager::Instance()->IsHapticEnabled());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt(Music::KeyMusic, -1), 0);
    EXPECT_EQ(Prefs::GetInt(HapticManager::KeyHaptic, -1), 0);

    // Sound is switched off only in the second run, which shows that a scene built from stored
    // values can still save changes.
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
    // The second call must not add another listener, or one press of the privacy button would run
    // its action twice.
    settings->Show();
    Frames(2);  // the privacy links wait for the SDK's core
    EXPECT_TRUE(settings->SettingsCanvas->enabled());
    EXPECT_TRUE(settings->AndroidBackButtonHandler->enabled());
    EXPECT_EQ(settings->PrivacyManager->btnPrivacySettings->onClick.ListenerCount(), 1u);
    // Hiding takes effect at once, as no frame runs before the checks. It also removes the privacy
    // listener, so the next Show starts from none.
    settings->Hide();
    EXPECT_FALSE(settings->SettingsCanvas->enabled());
    EXPECT_FALSE(settings->AndroidBackButtonHandler->enabled());
    EXPECT_EQ(settings->PrivacyManager->btnPrivacySettings->onClick.ListenerCount(), 0u);
}
