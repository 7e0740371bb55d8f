#pragma once
// The one sound-effects service: a fixed pool of audio channels (child objects "Sound Channel") that
// short effects play on, the master volume, and the player's switch (stored "sounds"). A sound takes the
// first free channel; when every channel is busy it is dropped with a warning, never queued.
#include <memory>
#include <vector>

#include "common/SingletonBehaviour.h"
#include "device/SoundData.h"

class AudioClip;
class AudioSource;

class Sound : public SingletonBehaviour<Sound> {
public:
    static constexpr const char* KeySounds = "sounds";

    // Configuration.
    int SoundChannelCount = 10;
    float MasterVolume = 1.0f;

    // Run time.
    bool SoundEnabled = true;
    std::vector<AudioSource*> SoundChannels;

    void Awake() override;

    bool IsSoundEnabled() const { return SoundEnabled; }
    // Switching off stops everything playing (loops too); switching on resumes nothing.
    void SetSoundEnabled(bool enable);

    void Play(const std::shared_ptr<AudioClip>& sound, float volume, bool loop);
    // Stops the first channel playing this clip; others playing it go on.
    void Stop(const std::shared_ptr<AudioClip>& sound);
    bool IsPlaying(const std::shared_ptr<AudioClip>& sound) const;

    void Play(const SoundData& sound) { Play(sound.AudioClip, sound.Volume, sound.Loop); }
    void Stop(const SoundData& sound) { Stop(sound.AudioClip); }
    bool IsPlaying(const SoundData& sound) const { return IsPlaying(sound.AudioClip); }
};
