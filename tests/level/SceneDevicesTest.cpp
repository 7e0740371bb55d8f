// The workshop scene's sound and haptics: the music plays, the effects have their channels, the shirt
// lands with its sound and haptic, and the level's buttons buzz and click.
#include "LevelScene.h"
#include "content/GameContent.h"
#include "art/sounds/GameSounds.h"
#include "scenes/level/LevelSceneBuilder.h"
#include "device/HapticManager.h"
#include "device/Music.h"
#include "device/Sound.h"
#include "level/FoldPhase.h"
#include "level/LevelControls.h"
#include "platform/audio/Audio.h"
#include "art/sounds/SynthSounds.h"
#include "shirt/model/Fold.h"
#include "shirt/model/TShirtController.h"
#include "support/GlTest.h"
#include "ui/InputBlocker.h"

#include <algorithm>

using SceneDevicesTest = LevelScene;

TEST_F(SceneDevicesTest, TheWorkshopPlaysMusicLandsTheShirtWithASoundAndButtonsClick) {
    std::string error;
    if (!EnsureTestGlContext(&error)) GTEST_SKIP() << error;
    ASSERT_TRUE(Audio::Open());
    auto content = GameContent::Load(TemplateRegistry::StandIns());
    LevelSceneBuilder::Scene scene = LevelSceneBuilder::Build(world(), content.get(), 32);
    Haptics::ClearRecorded();
    Frames(2);
    ASSERT_TRUE(Music::Instance() && Sound::Instance() && HapticManager::Instance());
    EXPECT_TRUE(Music::Instance()->Audio->isPlaying());
    EXPECT_EQ(Sound::Instance()->SoundChannels.size(), 10u);
    ASSERT_TRUE(scene.InputBlocker);
    EXPECT_FALSE(scene.InputBlocker->BlockStatus);

    // The first level opens on the fold (its arrival screens are skipped); into the bands the shirt
    // jumps and lands with a thud and a soft buzz.
    LevelController* c = scene.LevelController;
    auto until = [&](int index) {
        for (int i = 0; i < 600 && !(c->CurrentPhaseIndex == index && c->GetCurrentPhase()->HasEnteredPhase);
             ++i)
            Frames(1);
    };
    until(2);
    c->TShirtController->Fold->SetFold(scene.FoldPhase->AutomoveTriggerPercent);  // dragged far enough
    until(3);
    ASSERT_EQ(c->CurrentPhaseIndex, 3);
    // A sound plays in real time on the mixer's thread while frames here take as long as the machine
    // makes them, so a short effect may be over before the next check: the test waits for the effect
    // to be given a channel (the channel keeps its last clip), not for it to be still sounding.
    Sound* sound = Sound::Instance();
    auto played = [&](const char* name) {
        const auto clip = GameSounds::Find(name).AudioClip;
        return std::any_of(sound->SoundChannels.begin(), sound->SoundChannels.end(),
                           [&](const AudioSource* channel) { return channel->clip == clip; });
    };
    for (int i = 0; i < 120 && !played("landing"); ++i) Frames(1);
    EXPECT_TRUE(played("landing"));
    EXPECT_FALSE(Haptics::Recorded().empty());

    size_t pulses = Haptics::Recorded().size();
    for (AudioSource* channel : sound->SoundChannels)
        if (!channel->isPlaying()) channel->clip = nullptr;  // forget what the free channels last played
    scene.Hud.Controls->ConfirmButton->Press();
    EXPECT_EQ(Haptics::Recorded().size(), pulses + 1);
    EXPECT_TRUE(played("button"));
}

TEST(GameSounds, EveryNamedSoundHasAClipAndAnUnknownNameHasNone) {
    for (const std::string& name : GameSounds::Names()) {
        SoundData s = GameSounds::Find(name);
        EXPECT_TRUE(s.AudioClip) << name;
        EXPECT_GT(s.Volume, 0.0f) << name;
    }
    EXPECT_FALSE(GameSounds::Find("no_such_sound").AudioClip);
}
