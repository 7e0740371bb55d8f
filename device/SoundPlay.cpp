/*
 * Forwards one configured sound to the shared sound service, and does nothing when no service
 * exists.
 */
#include "device/SoundPlay.h"

#include <set>

#include "device/Sound.h"
#include "platform/core/Log.h"

void SoundPlay::Play() {
    if (!SoundData.AudioClip) {
        // Shared by all players, so objects with the same sound name give one warning between
        // them; insert reports whether the name is new.
        static std::set<std::string> reported;
        std::string name = SoundName.empty() ? gameObject()->name() : SoundName;
        if (reported.insert(name).second)
            Debug::LogWarning("Sound \"" + name + "\" is missing; it plays nothing", this);
        return;
    }
    if (::Sound* sound = ::Sound::Instance()) sound->Play(SoundData);
}

void SoundPlay::Stop() {
    if (::Sound* sound = ::Sound::Instance()) sound->Stop(SoundData);
}

bool SoundPlay::IsPlaying() const {
    ::Sound* sound = ::Sound::Instance();
    return sound && sound->IsPlaying(SoundData);
}
