/*
 * Turns the sound names used by the game into synthesised clips with a volume and a loop flag, and
 * attaches them to scene objects. Everything named goes through Find and the one fixed table
 * behind it, including the tap that Theme gives to buttons. The background music takes its clip
 * straight from Synth and has no name in the table. The table and the button look are built on
 * first use and then kept for the rest of the run.
 */
#include "art/sounds/GameSounds.h"

#include <map>

#include "device/Music.h"
#include "device/Sound.h"
#include "device/SoundPlay.h"
#include "platform/audio/Audio.h"
#include "art/sounds/SynthSounds.h"
#include "platform/ui/Button.h"
#include "ui/ThemedButton.h"
#include "ui/ThemedButtonData.h"

namespace {
// Holds which sound to synthesise, not the clip itself, so listing names or building the table
// asks Synth for nothing.
struct Entry {
    SynthSound Sound;
    float Volume;
    bool Loop;
};

// Every effect the level's screens and phases play.
const std::map<std::string, Entry>& Table() {
    // Names sharing a sound, such as success and reward, keep separate entries so each can be
    // retuned alone. If a name were listed twice, the map would keep the first and silently drop
    // the second.
    static const std::map<std::string, Entry> table = {
        {"button", {SynthSound::Tap, 0.8f, false}},
        {"phase_enter", {SynthSound::Whoosh, 0.35f, false}},
        {"landing", {SynthSound::Thud, 0.8f, false}},
        {"bubble", {SynthSound::Pop, 0.7f, false}},
        {"fold", {SynthSound::RustleLoop, 0.6f, true}},
        {"tie", {SynthSound::Snap, 0.8f, false}},
        {"paint_start", {SynthSound::Squeeze, 0.7f, false}},
        {"paint_loop", {SynthSound::PourLoop, 0.55f, true}},
        {"paint_stop", {SynthSound::Drip, 0.7f, false}},
        {"splash", {SynthSound::Splash, 0.8f, false}},
        {"waves", {SynthSound::Waves, 0.6f, false}},
        {"drip", {SynthSound::Drips, 0.6f, false}},
        {"untie", {SynthSound::Snap, 0.7f, false}},
        {"unwrap", {SynthSound::Whoosh, 0.6f, false}},
        {"confetti", {SynthSound::Popper, 0.8f, false}},
        {"confetti_second", {SynthSound::Sparkle, 0.6f, false}},
        {"selfie_tap", {SynthSound::Shutter, 0.8f, false}},
        {"money_count", {SynthSound::Tick, 0.6f, false}},
        {"money_particles", {SynthSound::CoinShower, 0.7f, false}},
        {"coin", {SynthSound::Coin, 0.7f, false}},
        {"success", {SynthSound::Fanfare, 0.7f, false}},
        {"success_rv", {SynthSound::Fanfare, 0.7f, false}},
        {"reward", {SynthSound::Fanfare, 0.7f, false}},
        {"day_fill", {SynthSound::Chime, 0.7f, false}},
        {"vip_enter", {SynthSound::Sparkle, 0.7f, false}},
        {"merge", {SynthSound::Magic, 0.8f, false}},
        {"confirm_choice", {SynthSound::Chime, 0.6f, false}},
        {"box_open", {SynthSound::Popper, 0.8f, false}},
        {"show_vip_design", {SynthSound::Magic, 0.6f, false}},
        {"progress_fill", {SynthSound::Rise, 0.5f, false}},
        {"progress_end", {SynthSound::Chime, 0.7f, false}},
        {"progress_bar_100", {SynthSound::Chime, 0.7f, false}},
        {"swoosh", {SynthSound::Whoosh, 0.6f, false}},
        {"claim", {SynthSound::Sparkle, 0.7f, false}},
        {"top_star_1", {SynthSound::Star1, 0.7f, false}},
        {"top_star_2", {SynthSound::Star2, 0.7f, false}},
        {"top_star_3", {SynthSound::Star3, 0.7f, false}},
    };
    return table;
}
}  // namespace

namespace GameSounds {
// An unknown name gives a default SoundData, not an error, so a misspelling shows up only in the
// result. For example, "untie" gives the Snap clip at 0.7, not looped.
SoundData Find(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return {};
    return {Synth::Clip(it->second.Sound), it->second.Volume, it->second.Loop};
}

// Comes out in the map's alphabetical order, starting with "box_open", not in the order of the
// table's lines.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Table()) names.push_back(name);
    return names;
}

// The sound is looked up once, here; changing SoundName afterwards does not by itself refresh
// SoundData.
SoundPlay* MakePlayer(Transform* parent, const std::string& name) {
    auto* player = GameObject::Create(name + " sound", parent)->AddComponent<SoundPlay>();
    player->SoundName = name;
    player->SoundData = Find(name);
    return player;
}

const ThemedButtonData& ButtonLook() {
    // Static because themed buttons keep a pointer to it, so it must outlive them all.
    static const ThemedButtonData look = [] {
        ThemedButtonData d;
        d.DefaultSound = Find("button");
        return d;
    }();
    return look;
}

// Passes null through, so a missing button needs no check by the caller. Each call adds another
// ThemedButton, so call it once per button.
ThemedButton* Theme(Button* button) {
    if (!button) return nullptr;
    auto* themed = button->gameObject()->AddComponent<ThemedButton>();
    themed->ThemedButtonData = &ButtonLook();
    return themed;
}

GameObject* BuildAudio(Transform* parent) {
    GameObject* audio = GameObject::Create("Audio", parent);
    // The source has its clip, loop and volume before Music and Sound join the same object.
    auto* source = audio->AddComponent<AudioSource>();
    source->clip = Synth::Clip(SynthSound::Music);
    source->loop = true;
    source->volume = 0.45f;
    audio->AddComponent<Music>();
    audio->AddComponent<Sound>();
    return audio;
}
}  // namespace GameSounds
