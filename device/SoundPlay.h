#pragma once
// One configured sound that gameplay code plays, stops and asks about, through the sound service.
// A sound player without a clip (a sound that is missing) plays nothing and says so once per sound.
#include <string>

#include "device/ISoundPlay.h"
#include "device/SoundData.h"
#include "platform/core/Scene.h"

class SoundPlay : public Behaviour, public ISoundPlay {
public:
    ::SoundData SoundData;
    // What the sound is called, for the message about a missing one.
    std::string SoundName;

    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
};
