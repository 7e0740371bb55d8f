#pragma once
// One configured sound: the clip, its volume (0..1, before the master volume) and whether it loops.
#include <memory>

class AudioClip;

struct SoundData {
    std::shared_ptr<::AudioClip> AudioClip;
    float Volume = 1.0f;
    bool Loop = false;
};
