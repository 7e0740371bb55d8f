#pragma once
// The game's sounds made from code: short effects and a music loop, synthesised at 44.1 kHz mono, so
// the game has sound without shipping recordings. The same sound is made once and shared.
#include <memory>
#include <string>
#include <vector>

class AudioClip;

enum class SynthSound {
    Tap,       // a soft button tap
    Pop,       // a bubbly pop (items appearing, bands snapping)
    Splash,    // water splash (the wash basin)
    PourLoop,  // a seamless loop of dye pouring
    Coin,      // one coin
    Fanfare,   // a short happy fanfare (level end, rewards)
    Whoosh,    // a panel sliding
    Music      // the background music, a seamless loop of about 8 seconds
};

namespace Synth {
constexpr int kSampleRate = 44100;
// The samples (-1..1) of a sound; deterministic.
std::vector<float> Generate(SynthSound sound);
// The sound as a clip, made on first use.
std::shared_ptr<AudioClip> Clip(SynthSound sound);
const char* Name(SynthSound sound);
}  // namespace Synth
