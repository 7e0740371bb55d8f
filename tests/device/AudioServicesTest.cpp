// Music and sound: the channel pool, the two switches stored across a restart, the advert pause and a
// missing sound.

#include "device/AdsSdk.h"
#include "device/LocalAdsSdk.h"
#include "device/Music.h"
#include "device/Sound.h"
#include "device/SoundPlay.h"
#include "localization/LogCapture.h"
#include "platform/audio/Audio.h"
#include "art/sounds/SynthSounds.h"
#include "platform/core/Prefs.h"
#include "support/TestWorld.h"

namespace {
class AudioServicesTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Prefs::Open(SettingsPath());
        ASSERT_TRUE(Audio::Open()) << "the dummy audio driver should open";
    }
    void TearDown() override {
        AdsSdk::Install(nullptr);
        Prefs::Close();
        TestWorld::TearDown();
    }
    std::string SettingsPath() const { return (DataDir() / "settings.db").string(); }

    // The scene's audio object: the music source, the music and sound services.
    GameObject* MakeAudio() {
        ConstructionScope scope(world());
        GameObject* o = world().CreateObject("Audio", nullptr);
        auto* source = o->AddComponent<AudioSource>();
        source->clip = Synth::Clip(SynthSound::Music);
        source->loop = true;
        o->AddComponent<Music>();
        o->AddComponent<Sound>();
        return o;
    }
    // The game quits and starts again: the objects go, the settings are read from the file anew.
    GameObject* Restart(GameObject* audio) {
        world().Destroy(audio);
        Frames(1);
        Prefs::Close();
        Prefs::Open(SettingsPath());
        return MakeAudio();
    }
    static int Busy(const Sound& s) {
        int n = 0;
        for (const AudioSource* c : s.SoundChannels) n += c->isPlaying() ? 1 : 0;
        return n;
    }
};
}  // namespace

TEST_F(AudioServicesTest, TenChannelsTakeSoundsInOrderAndDropTheEleventhWithAWarning) {
    MakeAudio();
    Sound& sound = *Sound::Instance();
    ASSERT_EQ(sound.SoundChannels.size(), 10u);
    EXPECT_EQ(sound.SoundChannels[0]->gameObject()->name(), "Sound Channel");
    auto loop = Synth::Clip(SynthSound::PourLoop);
    auto tap = Synth::Clip(SynthSound::Tap);

    sound.Play(tap, 0.0f, false);  // silent sounds never take a channel
    EXPECT_EQ(Busy(sound), 0);
    sound.Play(loop, 0.5f, true);
    sound.Play(loop, 0.5f, true);  // the same clip twice takes two channels
    EXPECT_EQ(Busy(sound), 2);
    EXPECT_FLOAT_EQ(sound.SoundChannels[0]->volume, 0.5f);
    sound.Stop(loop);  // stops the first of them only
    EXPECT_FALSE(sound.SoundChannels[0]->isPlaying());
    EXPECT_TRUE(sound.SoundChannels[1]->isPlaying());
    EXPECT_TRUE(sound.IsPlaying(loop));

    for (int i = 0; i < 9; ++i) sound.Play(loop, 1.0f, true);
    EXPECT_EQ(Busy(sound), 10);
    {
        LogCapture log;
        sound.Play(tap, 1.0f, false);
        EXPECT_EQ(log.Count(LogType::Warning, "All audio channels playing. Skiping playing sound"), 1);
    }
    EXPECT_FALSE(sound.IsPlaying(tap));
    // Once a channel is free the next sound plays on it; a short one frees it again when it ends.
    sound.SoundChannels[4]->Stop();
    sound.Play(tap, 1.0f, false);
    EXPECT_EQ(sound.SoundChannels[4]->clip, tap);
    EXPECT_TRUE(sound.IsPlaying(tap));
    EXPECT_TRUE(WaitUntil([&] { return !sound.IsPlaying(tap); }));
    EXPECT_EQ(Busy(sound), 9);
}

TEST_F(AudioServicesTest, SwitchesStartOnAreStoredAndSurviveARestart) {
    GameObject* audio = MakeAudio();
    Frames(1);
    Music* music = Music::Instance();
    Sound* sound = Sound::Instance();
    EXPECT_TRUE(music->IsMusicEnabled());
    EXPECT_TRUE(sound->IsSoundEnabled());
    EXPECT_TRUE(music->Audio->isPlaying());

    auto loop = Synth::Clip(SynthSound::PourLoop);
    sound->Play(loop, 1.0f, true);
    sound->SetSoundEnabled(false);  // stops everything, loops too
    EXPECT_FALSE(sound->IsPlaying(loop));
    sound->Play(loop, 1.0f, true);  // nothing while off
    EXPECT_EQ(Busy(*sound), 0);
    music->SetMusicEnabled(false);
    EXPECT_FALSE(music->Audio->isPlaying());
    EXPECT_EQ(Prefs::GetInt("bg_music", -1), 0);
    EXPECT_EQ(Prefs::GetInt("sounds", -1), 0);

    audio = Restart(audio);
    Frames(1);
    EXPECT_FALSE(Music::Instance()->IsMusicEnabled());
    EXPECT_FALSE(Music::Instance()->Audio->isPlaying());
    EXPECT_FALSE(Sound::Instance()->IsSoundEnabled());
    Sound::Instance()->SetSoundEnabled(true);  // resumes nothing that was stopped
    EXPECT_EQ(Busy(*Sound::Instance()), 0);
    Music::Instance()->SetMusicEnabled(true);
    EXPECT_TRUE(Music::Instance()->Audio->isPlaying());

    Restart(audio);
    EXPECT_TRUE(Music::Instance()->IsMusicEnabled());
    EXPECT_TRUE(Sound::Instance()->IsSoundEnabled());
}

TEST_F(AudioServicesTest, TheAdvertPauseStopsMusicAndTheReleaseResumesItOnlyWhenOn) {
    LocalAdsSdk sdk;
    AdsSdk::Install(&sdk);
    MakeAudio();
    Frames(2);  // the music listens from its first frame on
    Music* music = Music::Instance();
    sdk.OnPauseMusic.Invoke(true);
    EXPECT_FALSE(music->Audio->isPlaying());
    sdk.OnPauseMusic.Invoke(false);
    EXPECT_TRUE(music->Audio->isPlaying());

    music->SetMusicEnabled(false);
    sdk.OnPauseMusic.Invoke(true);
    sdk.OnPauseMusic.Invoke(false);
    EXPECT_FALSE(music->Audio->isPlaying());
}

TEST_F(AudioServicesTest, AMissingSoundPlaysNothingAndIsReportedOnce) {
    MakeAudio();
    ConstructionScope scope(world());
    auto* a = Make<SoundPlay>("A");
    auto* b = Make<SoundPlay>("B");
    a->SoundName = b->SoundName = "no_such_sound";
    auto* good = Make<SoundPlay>("Good");
    good->SoundData = {Synth::Clip(SynthSound::PourLoop), 1.0f, true};
    LogCapture log;
    a->Play();
    a->Play();
    b->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(log.Count(LogType::Warning, "no_such_sound"), 1);
    EXPECT_EQ(Busy(*Sound::Instance()), 0);
    good->Play();
    EXPECT_TRUE(good->IsPlaying());
    good->Stop();
    EXPECT_FALSE(good->IsPlaying());
}
