/*
 * Plays clips through SDL_mixer and keeps sources behaving sensibly when no device can be opened.
 * Play opens the device on first use, has the clip prepare a chunk in the device's format, and
 * claims a mixer channel; without a chunk, the source tracks elapsed time instead. Channels are
 * shared, so a source's stored channel number counts only while the owners table still names that
 * source. The generation number ties chunks to one opening of the device, and clips rebuild theirs
 * after a reopening.
 */
#include "platform/audio/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace {
struct AudioState {
    bool tried = false, open = false;
    int generation = 0;                // counts device openings; chunks belong to one
    std::vector<AudioSource*> owners;  // per mixer channel
};
AudioState& Mixer() {
    static AudioState s;
    return s;
}

// A channel is reusable once its sound has ended, even if its old owner still remembers the
// number; the changed owners entry tells that source it has lost the channel. When all are busy
// the pool doubles, for example from 16 to 32, and channel 16 is returned.
int FreeChannel(AudioSource* owner) {
    AudioState& s = Mixer();
    for (size_t i = 0; i < s.owners.size(); ++i)
        if (!s.owners[i] || (!Mix_Playing(static_cast<int>(i)) && !Mix_Paused(static_cast<int>(i)))) {
            s.owners[i] = owner;
            return static_cast<int>(i);
        }
    int n = static_cast<int>(s.owners.size());
    int grown = std::max(16, n * 2);
    Mix_AllocateChannels(grown);
    s.owners.resize(static_cast<size_t>(grown), nullptr);
    s.owners[static_cast<size_t>(n)] = owner;
    return n;
}
}  // namespace

namespace Audio {
// The outcome is remembered, so a failed attempt is not repeated or logged on every Play. Close
// clears it and allows another try.
bool Open() {
    AudioState& s = Mixer();
    if (s.tried) return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("Audio: no audio device could be opened (") + SDL_GetError() +
                          "); the game runs silent");
        return false;
    }
    s.open = true;
    ++s.generation;
    s.owners.assign(static_cast<size_t>(Mix_AllocateChannels(16)), nullptr);
    // SDL_mixer marks a paused channel with the tick count at the pause, and a count of 0 reads as "not
    // paused": a pause within the first millisecond after SDL started would be lost. Wait out that
    // millisecond here, once.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return true;
}

bool IsAvailable() {
    return Mixer().open;
}

namespace {
struct Suspension {
    bool on = false;
    // The channels paused by Suspend itself. Sounds already paused before that are left out, so
    // resuming does not start them.
    std::vector<int> channels;
};
Suspension& Suspended() {
    static Suspension s;
    return s;
}
}  // namespace

void Suspend(bool suspend) {
    Suspension& z = Suspended();
    // A repeated call must not rebuild the list: the channels are paused by then and would be
    // missed, leaving them silent after resuming.
    if (suspend == z.on) return;
    z.on = suspend;
    if (!Mixer().open) return;
    if (suspend) {
        z.channels.clear();
        // An argument of -1 asks for the channel count without changing it.
        const int n = Mix_AllocateChannels(-1);
        for (int i = 0; i < n; ++i)
            if (Mix_Playing(i) && !Mix_Paused(i)) {
                Mix_Pause(i);
                z.channels.push_back(i);
            }
    } else {
        for (int i : z.channels) Mix_Resume(i);
        z.channels.clear();
    }
}

bool IsSuspended() { return Suspended().on; }

void Close() {
    AudioState& s = Mixer();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.open = false;
    s.tried = false;
    // Makes existing chunks stale at once, so that clips neither free nor reuse them after the
    // device is gone.
    ++s.generation;
    s.owners.clear();
}
}  // namespace Audio

// Takes mono samples; 22050 of them at 44100 Hz last 0.5 s. Values outside -1..1 are clamped, so
// 1.5 is stored as 32767, the same as 1.0.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& samples,
                                                  int sampleRate) {
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->name_ = std::move(name);
    c->length_ = sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0;
    c->pcm_.resize(samples.size() * sizeof(int16_t));
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto v = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        std::memcpy(&c->pcm_[i * sizeof v], &v, sizeof v);
    }
    c->pcmFormat_ = {sampleRate, AUDIO_S16SYS, 1};
    return c;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    SDL_RWops* rw = Files::OpenRead(path);
    if (!rw) {
        Debug::LogWarning("Audio: cannot open the sound " + path);
        return nullptr;
    }
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // Only the decoded samples stay; the file's bytes are not kept.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
        Debug::LogWarning("Audio: " + path + " is not a WAV file this game can play (" + SDL_GetError() +
                          ")");
        return nullptr;
    }
    std::shared_ptr<AudioClip> c(new AudioClip());
    // Bytes for one sample on every channel: 16-bit stereo gives 4, so 176400 bytes at 44100 Hz
    // last one second.
    const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    c->length_ = frameBytes > 0 && spec.freq > 0 ? static_cast<float>(len / frameBytes) / spec.freq : 0;
    c->pcm_.assign(buf, buf + len);
    c->pcmFormat_ = {spec.freq, spec.format, spec.channels};
    SDL_FreeWAV(buf);
    c->name_ = path;
    return c;
}

// The chunk points into pcm_, so it is released here, before the members are destroyed.
// Mix_FreeChunk also halts channels still playing it.
AudioClip::~AudioClip() {
    if (chunk_ && Audio::IsAvailable() && generation_ == Mixer().generation) Mix_FreeChunk(chunk_);
}

// Replaces pcm_ and its format together, and only on success, so the two keep matching if
// conversion fails. The flush pushes out samples the stream holds back for resampling; without it
// the end of the sound could be cut off.
bool AudioClip::ConvertTo(const PcmFormat& to) {
    if (pcmFormat_ == to) return true;
    SDL_AudioStream* stream = SDL_NewAudioStream(pcmFormat_.format, static_cast<Uint8>(pcmFormat_.channels),
                                                 pcmFormat_.rate, to.format, static_cast<Uint8>(to.channels), to.rate);
    bool ok = stream && SDL_AudioStreamPut(stream, pcm_.data(), static_cast<int>(pcm_.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    std::vector<uint8_t> out;
    if (ok) {
        out.resize(static_cast<size_t>(std::max(SDL_AudioStreamAvailable(stream), 0)));
        const int got = out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        ok = got >= 0;
        out.resize(static_cast<size_t>(std::max(got, 0)));
    }
    if (stream) SDL_FreeAudioStream(stream);
    if (!ok) return false;
    pcm_ = std::move(out);
    pcm_.shrink_to_fit();
    pcmFormat_ = to;
    return true;
}

Mix_Chunk* AudioClip::Chunk() {
    if (generation_ != Mixer().generation) {
        // Made for a device that has been closed since (its memory went with it).
        chunk_ = nullptr;
        tried_ = false;
        generation_ = Mixer().generation;
    }
    if (!Audio::IsAvailable()) return nullptr;
    if (chunk_ || tried_) return chunk_;
    // Set before the work, so a clip that cannot be prepared is tried and reported once per device
    // opening.
    tried_ = true;
    // Exactly the clip's length in the device's format, in memory the clip owns: the mixer's own loader
    // keeps a conversion buffer several times that size.
    PcmFormat device;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&device.rate, &format, &device.channels) || (device.format = format, !ConvertTo(device))) {
        Debug::LogWarning("Audio: cannot prepare the sound " + name_ + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    // The mixer uses this memory without copying it, so pcm_ must stay unchanged while the chunk
    // is in use.
    chunk_ = Mix_QuickLoad_RAW(pcm_.data(), static_cast<Uint32>(pcm_.size()));
    if (!chunk_) Debug::LogWarning("Audio: cannot prepare the sound " + name_ + " (" + Mix_GetError() + ")");
    return chunk_;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

// A steady clock, so changes to the system time do not shorten or stretch silent playback.
double AudioSource::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Sends the volume to the mixer only when it has changed. Volume 0.5 becomes 64 of the mixer's
// 128.
void AudioSource::ApplyVolume() {
    if (channel_ < 0) return;
    float v = std::clamp(volume, 0.0f, 1.0f);
    if (v == appliedVolume_) return;
    appliedVolume_ = v;
    Mix_Volume(channel_, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void AudioSource::Update() {
    ApplyVolume();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    Audio::Open();
    Mix_Chunk* chunk = clip->Chunk();
    if (!chunk) {
        // Silent: keep time only.
        silentPlaying_ = true;
        silentStart_ = Now();
        return;
    }
    int ch = FreeChannel(this);
    // No clamped volume equals -1, so ApplyVolume is sure to write. The channel may still carry
    // another source's volume, and setting it before playback gives the first samples the right
    // level.
    appliedVolume_ = -1;
    channel_ = ch;
    ApplyVolume();
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        // Gives the channel back, so the source reads as stopped and the slot is free for others.
        Mixer().owners[static_cast<size_t>(ch)] = nullptr;
        channel_ = -1;
    }
}

void AudioSource::Stop() {
    paused_ = false;
    silentPlaying_ = false;
    if (channel_ < 0) return;
    AudioState& s = Mixer();
    // The channel may since have passed to another source, or the table may have been emptied by
    // Close; halting without this check could cut off someone else's sound.
    if (static_cast<size_t>(channel_) < s.owners.size() && s.owners[static_cast<size_t>(channel_)] == this) {
        Mix_HaltChannel(channel_);
        s.owners[static_cast<size_t>(channel_)] = nullptr;
    }
    channel_ = -1;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused_ = true;
    if (channel_ >= 0)
        Mix_Pause(channel_);
    else
        silentPausedAt_ = Now();
}

// On a source that is not paused this acts as Play, unless it is already playing.
void AudioSource::UnPause() {
    if (!paused_) {
        if (!isPlaying()) Play();
        return;
    }
    paused_ = false;
    if (channel_ >= 0)
        Mix_Resume(channel_);
    else if (silentPlaying_)
        silentStart_ += Now() - silentPausedAt_;
}

bool AudioSource::isPlaying() const {
    // Checked first because Mix_Playing also reports a paused channel as playing.
    if (paused_) return false;
    if (channel_ >= 0) {
        const AudioState& s = Mixer();
        return static_cast<size_t>(channel_) < s.owners.size() &&
               s.owners[static_cast<size_t>(channel_)] == this && Mix_Playing(channel_);
    }
    if (!silentPlaying_ || !clip) return false;
    // Without a device, a clip that does not loop still ends after its own length, so code waiting
    // for the sound to finish carries on.
    return loop || Now() - silentStart_ < clip->length();
}
