/*
 * Checks sound from generated samples to playback: samples become a clip, the clip a chunk in the
 * device's format, and a source plays it on a mixer channel. Most expectations compare chunk
 * bytes, lengths or how often samples were made, so nobody has to listen. The device, the driver
 * variable, the log sink and the cache folder belong to the whole process, so a test that changes
 * the last three puts them back before it ends.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/ContentCache.h"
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
    // Both sources sound at once, so they cannot share a channel.
    EXPECT_NE(a->channel(), b->channel());

    a->Pause();
    // A paused source counts as not playing, although it keeps its place for UnPause.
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
    // If b has landed on the channel a used before, a must not take b's sound for its own.
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(a->isPlaying());
}

TEST(Synth, EverySoundIsAudibleAndInRange) {
    // Relies on Star3 being the last enumerator and the values counting up from zero; a sound
    // added before it but left out of All() fails here.
    ASSERT_EQ(Synth::All().size(), static_cast<size_t>(SynthSound::Star3) + 1);
    for (SynthSound s : Synth::All()) {
        auto samples = Synth::Generate(s);
        float peak = 0;
        bool finite = true;
        for (float v : samples) {
            peak = std::max(peak, std::abs(v));
            // Tracked apart from the peak, because std::max(peak, NaN) returns peak and would hide
            // a NaN.
            finite = finite && std::isfinite(v);
        }
        EXPECT_TRUE(finite) << Synth::Name(s);
        EXPECT_GT(peak, 0.3f) << Synth::Name(s);
        EXPECT_LE(peak, 1.0f) << Synth::Name(s);
        // One-shots start and end in silence, so they never click.
        bool loops = s == SynthSound::PourLoop || s == SynthSound::RustleLoop || s == SynthSound::Music;
        // An empty sound has already failed the peak check, but EXPECT carries on, and front() and
        // back() on an empty vector are undefined.
        if (!loops && !samples.empty()) {
            EXPECT_LT(std::abs(samples.front()), 0.02f) << Synth::Name(s);
            EXPECT_LT(std::abs(samples.back()), 0.02f) << Synth::Name(s);
        }
    }
    // 4 * 4 * 60 / 112 is about 8.571 s, or 378000 samples at 44100 a second; the tolerance of
    // 0.01 s allows 441 samples either way.
    EXPECT_NEAR(Synth::Generate(SynthSound::Music).size() / 44100.0, 4 * 4 * 60.0 / 112.0, 0.01);
}

TEST_F(AudioTest, WithoutADeviceSoundsKeepTimeSilentlyAfterOneWarning) {
    // An earlier test may have left the device open; closing it makes Play open one anew, under
    // the driver name set below.
    Audio::Close();
    const char* previous = SDL_getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from SDL_getenv may not outlive the SDL_setenv that follows.
    std::string saved = previous ? previous : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    auto sink = Debug::SetSink([&](LogType t, const std::string& m, const Object*) {
        if (t == LogType::Warning) warnings.push_back(m);
    });
    auto* a = Make<AudioSource>("A");
    a->clip = Synth::Clip(SynthSound::Tap);
    a->Play();
    // The second Play meets the same missing device but must not warn again.
    a->Play();
    // The lambda refers to the local warnings vector, so the previous sink goes back before the
    // vector is gone.
    Debug::SetSink(sink);
    SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_FALSE(Audio::IsAvailable());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(a->isPlaying());
    // 150 ms is well past the tap's 60 ms. No frames are stepped meanwhile, so the source must end
    // by real time, not by world time.
    SDL_Delay(150);
    EXPECT_FALSE(a->isPlaying());
    // Leaves the next test to open the device afresh with the restored driver.
    Audio::Close();
}

TEST_F(AudioTest, AClipBecomesAChunkOfExactlyItsLengthInTheDevicesFormat) {
    ASSERT_TRUE(Audio::Open()) << "the dummy audio driver should open";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    // Taken from the device as opened, which may differ from what was asked for. With 16-bit
    // stereo a frame is 16 / 8 * 2 = 4 bytes, so 4410 samples become 17640.
    const size_t frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<size_t>(channels);
    // A synthesised clip and the same samples read from a WAV file: no conversion slack, no file bytes.
    std::vector<float> samples(4410);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(static_cast<float>(i) * 0.05f) * 0.5f;
    // Made at the device's own rate, so no resampling changes the number of frames.
    auto made = AudioClip::FromSamples("sine", samples, rate);
    ASSERT_NE(made->Chunk(), nullptr);
    EXPECT_EQ(made->Chunk()->alen, samples.size() * frameBytes);
    EXPECT_FLOAT_EQ(made->length(), static_cast<float>(samples.size()) / static_cast<float>(rate));

    const std::string wav = (DataDir() / "sine.wav").string();
    {
        std::vector<int16_t> pcm(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(samples[i] * 32767));
        SDL_RWops* out = SDL_RWFromFile(wav.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
        auto u32 = [&](uint32_t v) { SDL_WriteLE32(out, v); };
        auto u16 = [&](uint16_t v) { SDL_WriteLE16(out, v); };
        SDL_RWwrite(out, "RIFF", 1, 4);
        // The RIFF size leaves out its first eight bytes: 36 bytes of remaining header plus the
        // data. Here 4410 samples of two bytes are 8820, so 8856 is written.
        u32(36 + dataBytes);
        SDL_RWwrite(out, "WAVEfmt ", 1, 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(static_cast<uint32_t>(rate));
        // Bytes a second: one channel of two bytes a sample, matching the frame size of 2 and the
        // 16 bits written next.
        u32(static_cast<uint32_t>(rate) * 2);
        u16(2);
        u16(16);
        SDL_RWwrite(out, "data", 1, 4);
        u32(dataBytes);
        SDL_RWwrite(out, pcm.data(), 2, pcm.size());
        // Closed before loading, so that buffered bytes have reached the file.
        SDL_RWclose(out);
    }
    auto loaded = AudioClip::LoadWav(wav);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->Chunk(), nullptr);
    EXPECT_EQ(loaded->Chunk()->alen, samples.size() * frameBytes);
    // The float samples and their 16-bit copies must end as the same bytes on both paths.
    EXPECT_EQ(std::memcmp(loaded->Chunk()->abuf, made->Chunk()->abuf, made->Chunk()->alen), 0);

    // A deferred clip makes its samples once, when it first plays (or is asked its length), to the same
    // bytes.
    int makes = 0;
    auto make = [&] {
        ++makes;
        return samples;
    };
    auto deferred = AudioClip::Deferred("later", make, rate);
    EXPECT_EQ(makes, 0);
    ASSERT_NE(deferred->Chunk(), nullptr);
    EXPECT_EQ(deferred->Chunk()->alen, made->Chunk()->alen);
    EXPECT_EQ(std::memcmp(deferred->Chunk()->abuf, made->Chunk()->abuf, made->Chunk()->alen), 0);
    EXPECT_FLOAT_EQ(deferred->length(), made->length());
    // Chunk() is not called on this clip, so length() alone has to make the samples.
    auto silent = AudioClip::Deferred("silent", make, rate);
    EXPECT_FLOAT_EQ(silent->length(), made->length());
    // One make for each deferred clip: asking the first for its chunk and length repeatedly did
    // not make its samples again.
    EXPECT_EQ(makes, 2);
    Audio::Close();
}

// A clip that names a cache entry is kept in the device's format on its first play; the next one of
// that name plays the stored bytes without making or converting anything, and a damaged entry is made
// again.
TEST_F(AudioTest, ADeferredClipPlaysItsDeviceFormatFromTheCache) {
    ASSERT_TRUE(Audio::Open()) << "the dummy audio driver should open";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    // Inside the test's own data folder, so the cache starts empty and goes away with it.
    ContentCache::SetFolder((DataDir() / "cache").string());
    std::vector<float> samples(2205);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(static_cast<float>(i) * 0.07f) * 0.4f;
    int makes = 0;
    auto make = [&] {
        ++makes;
        return samples;
    };
    auto first = AudioClip::Deferred("tone", make, rate, "sound-test-tone");
    ASSERT_NE(first->Chunk(), nullptr);
    EXPECT_EQ(makes, 1);
    auto again = AudioClip::Deferred("tone", make, rate, "sound-test-tone");
    ASSERT_NE(again->Chunk(), nullptr);
    // Still one: the second clip found the entry the first had stored.
    EXPECT_EQ(makes, 1);
    ASSERT_EQ(again->Chunk()->alen, first->Chunk()->alen);
    EXPECT_EQ(std::memcmp(again->Chunk()->abuf, first->Chunk()->abuf, first->Chunk()->alen), 0);
    EXPECT_FLOAT_EQ(again->length(), first->length());

    for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "cache")) {
        // Cutting three bytes off each stored entry stands for damage, which the next clip must
        // notice instead of playing the shortened sound.
        std::filesystem::resize_file(entry.path(), std::filesystem::file_size(entry.path()) - 3);
    }
    auto remade = AudioClip::Deferred("tone", make, rate, "sound-test-tone");
    ASSERT_NE(remade->Chunk(), nullptr);
    // Two in all, which also shows that asking both earlier clips their length made nothing.
    EXPECT_EQ(makes, 2);
    EXPECT_EQ(std::memcmp(remade->Chunk()->abuf, first->Chunk()->abuf, first->Chunk()->alen), 0);
    ContentCache::SetFolder("");
    Audio::Close();
}
