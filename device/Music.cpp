/*
 * Drives one audio source from two inputs: the player's stored switch and the pause event of the
 * advertising SDK. Awake finds the source and applies the switch; Start subscribes to the event
 * and OnDestroy unsubscribes.
 */
#include "device/Music.h"

#include "device/AdsSdk.h"
#include "platform/audio/Audio.h"
#include "platform/core/Prefs.h"

void Music::Awake() {
    SingletonBehaviour::Awake();
    Audio = GetComponent<AudioSource>();
    MusicEnabled = Prefs::GetInt(KeyMusic, 1) == 1;
    Apply();
}

void Music::Start() {
    pauseToken_ = AdsSdk::Instance().OnPauseMusic.AddListener([this](bool pause) { PubkitOnPauseGameMusic(pause); });
}

void Music::OnDestroy() {
    // The listener captures this, so it must not outlive the object.
    if (pauseToken_) AdsSdk::Instance().OnPauseMusic.RemoveListener(pauseToken_);
    pauseToken_ = 0;
}

void Music::Apply() {
    if (!Audio) return;
    if (MusicEnabled)
        Audio->UnPause();
    else
        Audio->Pause();
}

void Music::SetMusicEnabled(bool playing) {
    MusicEnabled = playing;
    Prefs::SetInt(KeyMusic, playing ? 1 : 0);
    Apply();
}

void Music::PubkitOnPauseGameMusic(bool pauseMusic) {
    if (!Audio) return;
    // Resuming checks the switch, or a closing advert would start music the player turned off.
    if (pauseMusic)
        Audio->Pause();
    else if (MusicEnabled)
        Audio->UnPause();
}
