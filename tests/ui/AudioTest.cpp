#include <SDL2/SDL_stdinc.h>
#include <SDL2/SDL_timer.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "art/sounds/SynthSounds.h"
#include "support/TestWorld.h"

using AudioTest = TestWorld;

TEST_F(AudioTest, SourcesPlayStopAndFinishOnMixerChannels) {
    ASSERT_TRUE(Audio::Open()) << "the dummy audio driver should open";
    auto* a = Make<AudioSource>("A");
    auto* b = Make<AudioSource>("B");
    a->clip = Synth::Clip(SynthSound::PourLoop);
    a->loop = true;
    b->clip = Synth::Clip(SynthSound::Tap);
    EXPECT_FALSE(a->isPlaying());
    a->Play();
    b->Play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_NE(a->channel(), b->channel());

    a->Pause();
    EXPECT_FALSE(a->isPlaying());
    a->UnPause();
    EXPECT_TRUE(a->isPlaying());

    // The tap is 60 ms long: it ends by itself (when the mixer's thread gets to it); the loop keeps
    // going until stopped.
    EXPECT_TRUE(WaitUntil([&] { return !b->isPlaying(); }));
    EXPECT_TRUE(a->isPlaying());
    a->Stop();
    EXPECT_FALSE(a->isPlaying());
    // A stopped source's old channel goes to the next sound without the old source claiming it.
    b->Play();
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(a->isPlaying());
}

TEST(Synth, EverySoundIsAudibleAndInRange) {
    ASSERT_EQ(Synth::All().size(), static_cast<size_t>(SynthSound::Star3) + 1);
    for (SynthSound s : Synth::All()) {
        auto samples = Synth::Generate(s);
        float peak = 0;
        bool finite = true;
        for (float v : samples) {
            peak = std::max(peak, std::abs(v));
            finite = finite && std::isfinite(v);
        }
        EXPECT_TRUE(finite) << Synth::Name(s);
        EXPECT_GT(peak, 0.3f) << Synth::Name(s);
        EXPECT_LE(peak, 1.0f) << Synth::Name(s);
        // One-shots start and end in silence, so they never click.
        bool loops = s == SynthSound::PourLoop || s == SynthSound::RustleLoop || s == SynthSound::Music;
        if (!loops && !samples.empty()) {
            EXPECT_LT(std::abs(samples.front()), 0.02f) << Synth::Name(s);
            EXPECT_LT(std::abs(samples.back()), 0.02f) << Synth::Name(s);
        }
    }
    EXPECT_NEAR(Synth::Generate(SynthSound::Music).size() / 44100.0, 4 * 4 * 60.0 / 112.0, 0.01);
}

TEST_F(AudioTest, WithoutADeviceSoundsKeepTimeSilentlyAfterOneWarning) {
    Audio::Close();
    const char* previous = SDL_getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    auto sink = Debug::SetSink([&](LogType t, const std::string& m, const Object*) {
        if (t == LogType::Warning) warnings.push_back(m);
    });
    auto* a = Make<AudioSource>("A");
    a->clip = Synth::Clip(SynthSound::Tap);
    a->Play();
    a->Play();
    Debug::SetSink(sink);
    SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_FALSE(Audio::IsAvailable());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(a->isPlaying());
    SDL_Delay(150);
    EXPECT_FALSE(a->isPlaying());
    Audio::Close();
}
