/*
 * Plays effects on a pool of audio sources built once in Awake. Play, Stop and IsPlaying scan the
 * pool in order and ask each source whether it is playing, so no separate list of busy channels is
 * kept.
 */
#include "device/Sound.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

void Sound::Awake() {
    SingletonBehaviour::Awake();
    SoundEnabled = Prefs::GetInt(KeySounds, 1) == 1;
    for (int i = 0; i < SoundChannelCount; ++i) {
        GameObject* channel = GameObject::Create("Sound Channel", transform());
        auto* source = channel->AddComponent<AudioSource>();
        // The sources start without a clip and wait for Play.
        source->playOnAwake = false;
        SoundChannels.push_back(source);
    }
}

void Sound::SetSoundEnabled(bool enable) {
    SoundEnabled = enable;
    Prefs::SetInt(KeySounds, enable ? 1 : 0);
    if (!enable)
        for (AudioSource* channel : SoundChannels) channel->Stop();
}

void Sound::Play(const std::shared_ptr<AudioClip>& sound, float volume, bool loop) {
    // Silent requests return here, before they can take up a channel.
    if (!SoundEnabled || volume == 0 || !sound) return;
    for (AudioSource* channel : SoundChannels) {
        if (channel->isPlaying()) continue;
        channel->clip = sound;
        // Computed once at the start, so a later change of MasterVolume does not reach a sound
        // already playing. A master of 0.5 and a volume of 0.8 give 0.4.
        channel->volume = MasterVolume * volume;
        channel->loop = loop;
        channel->Play();
        return;
    }
    Debug::LogWarning("All audio channels playing. Skiping playing sound", this);
}

void Sound::Stop(const std::shared_ptr<AudioClip>& sound) {
    if (!sound) return;
    for (AudioSource* channel : SoundChannels)
        if (channel->clip == sound && channel->isPlaying()) {
            channel->Stop();
            return;
        }
}

bool Sound::IsPlaying(const std::shared_ptr<AudioClip>& sound) const {
    if (!sound) return false;
    for (const AudioSource* channel : SoundChannels)
        if (channel->clip == sound && channel->isPlaying()) return true;
    return false;
}
