#pragma once
// Audio sources on SDL2_mixer channels. Each playing source holds one mixer channel (more are allocated
// when all are taken); a finished sound frees its channel. When no audio device can be opened the game
// runs silent with one warning, and sources still keep time (a sound "plays" for its length), so game
// logic that waits for sounds behaves the same.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

struct Mix_Chunk;

class AudioClip {
public:
    // A mono clip from samples in -1..1.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& samples,
                                                  int sampleRate = 44100);
    // A mono clip whose samples `make` gives (-1..1) when they are first needed: its first play or the
    // first look at its length. The game's sounds are made so, and a start makes none it does not play.
    // With a `cacheName`, the clip's first play keeps it in the device's format in the content cache
    // (one entry per format), and a later start plays those bytes without making or converting them.
    static std::shared_ptr<AudioClip> Deferred(std::string name, std::function<std::vector<float>()> make,
                                               int sampleRate = 44100, std::string cacheName = {});
    // A WAV file; on failure logs a warning naming the file and returns nothing.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds.
    float length() const {
        Make();
        return length_;
    }
    // The clip in the device's format, or none while silent.
    Mix_Chunk* Chunk();

private:
    // Samples as SDL describes them (rate in Hz, an SDL_AudioFormat, interleaved channels).
    struct PcmFormat {
        int rate = 0;
        uint16_t format = 0;
        int channels = 0;
        bool operator==(const PcmFormat&) const = default;
    };
    AudioClip() = default;
    // Makes a deferred clip's samples (once).
    void Make() const;
    // Converts the samples to `to` in place; false (samples unchanged) when SDL cannot.
    bool ConvertTo(const PcmFormat& to);
    // The samples in the device's format: from the content cache, or made and converted (and kept there).
    bool PrepareFor(const PcmFormat& device);

    std::string name_;
    // A deferred clip's maker, until it has run.
    mutable std::function<std::vector<float>()> make_;
    int makeRate_ = 0;
    std::string cacheName_;
    mutable float length_ = 0;
    // The samples: as made or decoded until the first play, then in the device's format (the mixer's
    // chunk points into them).
    mutable std::vector<uint8_t> pcm_;
    mutable PcmFormat pcmFormat_;
    Mix_Chunk* chunk_ = nullptr;
    bool tried_ = false;
    int generation_ = 0;
};

namespace Audio {
// Opens the device (once); false, after one warning, when there is none.
bool Open();
bool IsAvailable();
void Close();
// Pauses every sound that is playing (true) and later resumes exactly those (false), so that a sound
// the game had paused itself stays paused; for the app going to the background.
void Suspend(bool suspend);
bool IsSuspended();
}  // namespace Audio

class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool playOnAwake = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    // Starts the clip from the beginning (a playing one restarts).
    void Play();
    void Stop();
    void Pause();
    // Resumes a paused sound; plays from the start when nothing was paused.
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // The mixer channel in use, or -1.
    int channel() const { return channel_; }

private:
    double Now() const;
    void ApplyVolume();
    int channel_ = -1;
    bool paused_ = false;
    float appliedVolume_ = -1;
    // Silent time keeping.
    bool silentPlaying_ = false;
    double silentStart_ = 0, silentPausedAt_ = 0;
};
