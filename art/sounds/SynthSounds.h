#pragma once
// The game's sounds made from code: short effects and a music loop, synthesised at 44.1 kHz mono, so
// the game has sound without shipping recordings. The same sound is made once and shared.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

class AudioClip;

enum class SynthSound {
    Tap,       // a soft button tap
    Pop,       // a bubbly pop (items appearing, bands snapping)
    Splash,    // water splash (the wash basin)
    PourLoop,  // a seamless loop of dye pouring
    Coin,      // one coin
    Fanfare,   // a short happy fanfare (level end, rewards)
    Whoosh,    // a panel sliding
    Music,     // the background music, a seamless loop of about 8 seconds
    Thud,        // a soft landing on the table
    RustleLoop,  // a seamless loop of cloth being folded
    Snap,        // a rubber band snapping shut
    Squeeze,     // a squeeze bottle starting to pour
    Drip,        // one drop of dye
    Drips,       // a few drops falling from a wet shirt
    Waves,       // water lapping in the basin
    Chime,       // a bright two-note bell (progress, confirmations)
    Sparkle,     // a rising glitter of bells (rewards, the VIP customer)
    Popper,      // a party popper (confetti, gift boxes)
    CoinShower,  // coins raining down
    Tick,        // money being counted up
    Magic,       // a shimmering swell (the outfit and pattern merge)
    Rise,        // a bar filling up
    Shutter,     // a camera shutter
    Star1,       // the first, second and third star, each a step higher
    Star2,
    Star3
};

namespace Synth {
// Every sound, in declaration order.
std::vector<SynthSound> All();
// The samples (-1..1) of a sound; deterministic.
std::vector<float> Generate(SynthSound sound);
// The sound as a clip, made on first use; its samples are read or made when it first plays.
std::shared_ptr<AudioClip> Clip(SynthSound sound);
const char* Name(SynthSound sound);
}  // namespace Synth
