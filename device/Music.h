#pragma once
// The one background-music service: loops the music on the audio source of its object, remembers the
// player's switch (stored "bg_music") and pauses while the advertising SDK asks it to (an advert covers
// the game).
#include "common/SingletonBehaviour.h"

class AudioSource;

class Music : public SingletonBehaviour<Music> {
public:
    static constexpr const char* KeyMusic = "bg_music";

    AudioSource* Audio = nullptr;
    bool MusicEnabled = true;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsMusicEnabled() const { return MusicEnabled; }
    void SetMusicEnabled(bool playing);
    // The SDK's pause-music notification: true pauses, false resumes when music is on.
    void PubkitOnPauseGameMusic(bool pauseMusic);

private:
    void Apply();
    int pauseToken_ = 0;
};
