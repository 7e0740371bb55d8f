/*
 * Computes the sound effects and the music loop sample by sample from sines, filtered noise, notes
 * and bells, with no recordings involved. A builder sizes its buffer in seconds through Samples,
 * mixes layers into it by adding, and ends with Normalize or Finish, whose last argument is the
 * peak level. Generate picks the builder for an enum value, and Clip wraps that call in a shared
 * clip that asks for samples later, through the content cache. The strings from Name form the
 * cache keys, so Name, Generate and the enum have to change together.
 */
#include "art/sounds/SynthSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/audio/Audio.h"
#include "platform/audio/Synth.h"
#include "platform/core/ContentCache.h"

namespace Synth {
namespace {
// Sine takes its phase in cycles, not radians, so f * t is a tone of f Hz and Sine(phase) works
// with a phase counted in whole turns.
std::vector<float> Tap() {
    std::vector<float> s(Samples(0.06f));
    Noise n;
    LowPass lp;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The frequency is the derivative of the phase, 900 - 4000 * t, so the tone slides from
        // 900 Hz down to 660 Hz at the end of the 0.06 s.
        float body = Sine(900 * t - 2000 * t * t) * Env(t, 0.001f, 0.012f);
        // The click dies away three times as fast as the body, so it colours just the onset.
        float click = lp.Step(n.Next(), 3000) * Env(t, 0.0005f, 0.004f);
        s[i] = body * 0.8f + click * 0.6f;
    }
    Normalize(s, 0.7f);
    return s;
}

std::vector<float> Pop() {
    std::vector<float> s(Samples(0.12f));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = 380 + 900 * (1 - std::exp(-t / 0.02f));  // rises quickly like a bubble
        // With a changing frequency the phase has to be summed step by step, f / kRate cycles per
        // sample. Sine(f * t) would also apply the change of f to the time already played and give
        // a wrong pitch.
        phase += f / kRate;
        s[i] = Sine(phase) * Env(t, 0.002f, 0.03f);
    }
    Normalize(s, 0.75f);
    return s;
}

std::vector<float> Splash() {
    std::vector<float> s(Samples(0.7f));
    Noise n;
    LowPass lp1, lp2;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The noise darkens as the splash settles: 5300 Hz at the start, about 2140 Hz after 0.25
        // s and about 600 Hz at the end.
        float cutoff = 5000 * std::exp(-t / 0.25f) + 300;
        // Two filters in a row cut the highs more steeply than one. Each has to be its own object
        // because it carries state from sample to sample.
        float x = lp2.Step(lp1.Step(n.Next(), cutoff), cutoff);
        // A few droplets after the hit.
        float drops = 0;
        for (int d = 0; d < 4; ++d) {
            // Time since this droplet began; the four start at 0.18, 0.29, 0.40 and 0.51 s. Their
            // base pitches climb from 700 to 1480 Hz, and the square term below makes each one
            // rise by 1800 Hz per second.
            float dt = t - (0.18f + 0.11f * d);
            if (dt > 0) drops += Sine((700 + 260 * d) * dt + 900 * dt * dt) * Env(dt, 0.002f, 0.025f) * 0.3f;
        }
        s[i] = x * Env(t, 0.01f, 0.18f) * 3.0f + drops;
    }
    Normalize(s, 0.8f);
    return s;
}

std::vector<float> PourLoop() {
    // A trickle of low noise with a slow gurgle; the last 0.2 s are crossfaded into the start so the loop
    // has no seam.
    const float length = 1.6f, fade = 0.2f;
    // The raw take is 1.8 s, longer than the loop by the fade, because Loop needs that extra
    // material for the crossfade.
    std::vector<float> raw(Samples(length + fade));
    Noise n;
    LowPass lp, hp;
    for (size_t i = 0; i < raw.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The product of the two sines stays within -1..1, so the loudness moves between 0.2 and
        // 1.0 and the trickle never falls silent.
        float gurgle = 0.6f + 0.4f * Sine(5.5f * t) * Sine(1.3f * t + 0.2f);
        float cutoff = 900 + 500 * Sine(3.1f * t);
        float x = lp.Step(n.Next(), cutoff);
        // Subtracting the low-passed copy leaves what lies above about 120 Hz, so `hp` is a
        // low-pass used to build a high-pass. It removes rumble from the pour.
        float high = x - hp.Step(x, 120);
        raw[i] = high * gurgle;
    }
    std::vector<float> s = Loop(raw, length, fade);
    Normalize(s, 0.5f);
    return s;
}

// The second note starts 10 ms before the first one's 0.08 s are over, which joins them into one
// gesture, and it ends at 0.45 s, exactly the buffer's length.
std::vector<float> Coin() {
    std::vector<float> s(Samples(0.45f));
    AddNote(s, 0.0f, 0.08f, Midi(83), 0.6f, 0.002f, 0.05f, SoftSquare);   // B5
    AddNote(s, 0.07f, 0.38f, Midi(88), 0.6f, 0.002f, 0.12f, SoftSquare);  // E6
    Normalize(s, 0.6f);
    return s;
}

std::vector<float> Fanfare() {
    std::vector<float> s(Samples(1.5f));
    const int notes[] = {72, 76, 79, 84};  // C E G C
    // The four notes enter one by one at 0, 0.12, 0.24 and 0.36 s. The same four then sound
    // together from 0.5 s to the end of the buffer, over a bass two octaves below the lowest.
    for (int i = 0; i < 4; ++i) AddNote(s, 0.12f * i, 0.3f, Midi(notes[i]), 0.5f, 0.005f, 0.12f, Triangle);
    for (int n : {72, 76, 79, 84}) AddNote(s, 0.5f, 1.0f, Midi(n), 0.3f, 0.01f, 0.45f, Triangle);
    AddNote(s, 0.5f, 1.0f, Midi(48), 0.4f, 0.01f, 0.5f, Sine);
    Normalize(s, 0.75f);
    return s;
}

std::vector<float> Whoosh() {
    std::vector<float> s(Samples(0.35f));
    Noise n;
    LowPass lp1, lp2;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // u runs from 0 to 1 over the sound, so sin(kPi * u) swells from nothing to full and back.
        // It drives both cutoff (300 to 2800 Hz and back) and loudness, and the ends need no
        // separate fade. The 0.35 must match the buffer length above.
        float u = t / 0.35f;
        float cutoff = 300 + 2500 * std::sin(kPi * u);
        s[i] = lp2.Step(lp1.Step(n.Next(), cutoff), cutoff) * std::sin(kPi * u);
    }
    Normalize(s, 0.5f);
    return s;
}

std::vector<float> Music() {
    // Four bars at 112 beats a minute: C, A minor, F, G; soft pads, a round bass, a plucked melody and a
    // light shaker. Notes that ring past the end wrap around to the start, so the loop is seamless.
    const float beat = 60.0f / 112.0f, bar = beat * 4;
    // A beat is about 0.536 s and a bar 2.143 s, so the loop lasts about 8.57 s.
    const size_t total = Samples(bar * 4);
    // The extra 2 s catch notes still ringing after the last bar; they are folded back to the
    // start below.
    std::vector<float> s(total + Samples(2.0f), 0.0f);
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    const std::array<int, 4> bass{36, 33, 29, 31};
    for (int b = 0; b < 4; ++b) {
        float t0 = bar * b;
        for (int n : chords[b]) AddNote(s, t0, bar, Midi(n), 0.10f, 0.25f, 2.5f, Triangle);
        // The bass plays the root on every beat, an octave higher on the second and fourth: 36,
        // 48, 36, 48 in the first bar.
        for (int q = 0; q < 4; ++q)
            AddNote(s, t0 + beat * q, beat * 0.9f, Midi(bass[b] + 12 * (q % 2)), 0.22f, 0.005f, 0.25f, Sine);
    }
    // Melody: two notes per beat from the chord, in a friendly bouncing pattern.
    const int pattern[8] = {2, 1, 0, 1, 2, 1, 2, 0};
    for (int b = 0; b < 4; ++b)
        for (int e = 0; e < 8; ++e) {
            // Leaves out the fourth eighth of every bar and the last two of the final bar, so the
            // tune pauses before the loop starts again.
            if ((b == 3 && e >= 6) || (e == 3)) continue;  // breathing room
            // The pattern holds indices into the bar's chord, and 12 semitones lift the note an
            // octave above the pad: in bar 0 the first entry, 2, picks 67 and plays 79.
            int n = chords[b][pattern[e]] + 12;
            AddNote(s, bar * b + beat * 0.5f * e, beat * 0.6f, Midi(n), 0.13f, 0.003f, 0.12f, SoftSquare);
        }
    Noise noise;
    LowPass lp;
    // One shaker hit per eighth note, 8 in each of 4 bars. Odd hits fall between the beats and are
    // twice as loud, which gives the swing its push.
    for (int k = 0; k < 32; ++k) {
        size_t a = Samples(beat * 0.5f * k);
        float gain = (k % 2) ? 0.05f : 0.025f;
        for (size_t i = 0; i < Samples(0.05f); ++i) {
            float t = static_cast<float>(i) / kRate;
            float x = noise.Next();
            // What the low-pass removes is the part wanted here: the hiss above about 4000 Hz.
            float hi = x - lp.Step(x, 4000);
            s[a + i] += hi * gain * Env(t, 0.001f, 0.012f);
        }
    }
    std::vector<float> out(s.begin(), s.begin() + static_cast<long>(total));
    // Sample total + n is added to sample n, so a tail crossing the end sounds on at the start of
    // the next pass. The tail must stay shorter than the loop, as 2 s against 8.57 s is, or the
    // index would run past `out`.
    for (size_t i = total; i < s.size(); ++i) out[i - total] += s[i];
    // Levels are set after the folding, since the added tail can raise the peak.
    Normalize(out, 0.55f);
    return out;
}

// A struck sound: a sine gliding from `from` to `to` Hz (time constant `glide`) under an attack-decay
// envelope, over a burst of low-passed noise.
struct Strike {
    // Thud and Snap fill these fields by position, so reordering them would silently change both
    // sounds. Note that `to` comes before `from`. Times are in seconds and cutoffs in Hz.
    float seconds, to, from, glide, attack, decay, noiseCutoff, noiseDecay, noiseGain, fadeOut, peak;
};
std::vector<float> Struck(const Strike& k) {
    std::vector<float> s(Samples(k.seconds));
    Noise n;
    LowPass lp;
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The distance to `to` shrinks to about 37% in every `glide` seconds. Thud starts at 145
        // Hz and is near 88 Hz after 0.04 s, on its way to 55 Hz.
        phase += (k.to + (k.from - k.to) * std::exp(-t / k.glide)) / kRate;
        float body = Sine(phase) * Env(t, k.attack, k.decay);
        float noise = lp.Step(n.Next(), k.noiseCutoff) * Env(t, 0.001f, k.noiseDecay);
        s[i] = body + noise * k.noiseGain;
    }
    return Finish(s, 0.0005f, k.fadeOut, k.peak);
}

std::vector<float> Thud() {
    return Struck({0.3f, 55, 145, 0.04f, 0.004f, 0.08f, 400, 0.03f, 1.5f, 0.03f, 0.7f});
}

std::vector<float> RustleLoop() {
    const float length = 1.4f, fade = 0.2f;
    std::vector<float> raw(Samples(length + fade));
    Noise n;
    LowPass high, low;
    for (size_t i = 0; i < raw.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = n.Next();
        // Both filters are low-passes and must see the same noise sample: what passes below 3500
        // Hz less what passes below 700 Hz leaves the band between them.
        float band = high.Step(x, 3500) - low.Step(x, 700);
        // As in the pour, two slow sines multiplied give an uneven movement, here between 0.1 and
        // 1.0.
        float grain = 0.55f + 0.45f * Sine(1.7f * t) * Sine(4.9f * t + 0.4f);
        raw[i] = band * grain;
    }
    std::vector<float> s = Loop(raw, length, fade);
    Normalize(s, 0.4f);
    return s;
}

std::vector<float> Snap() {
    return Struck({0.18f, 180, 880, 0.015f, 0.001f, 0.035f, 5000, 0.003f, 0.8f, 0.02f, 0.65f});
}

std::vector<float> Squeeze() {
    std::vector<float> s(Samples(0.32f));
    Noise n;
    LowPass lp;
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The pitch climbs from 220 Hz to about 476 Hz over the 0.32 s, with a wobble of 12 Hz
        // either way, 30 times a second.
        phase += (220 + 800 * t + 12 * Sine(30 * t)) / kRate;
        float tone = Sine(phase) * Env(t, 0.02f, 0.1f);
        float breath = lp.Step(n.Next(), 1200) * Env(t, 0.01f, 0.08f);
        s[i] = tone + breath * 0.9f;
    }
    return Finish(s, 0.002f, 0.04f, 0.55f);
}

std::vector<float> Drip() {
    std::vector<float> s(Samples(0.16f));
    AddPlip(s, 0, 1.0f, 1.0f);
    return Finish(s, 0.0005f, 0.02f, 0.6f);
}

std::vector<float> Drips() {
    std::vector<float> s(Samples(1.4f));
    // Parallel lists: entry i of each describes one drop, so they must keep the same length as the
    // loop below.
    const float times[] = {0.0f, 0.35f, 0.62f, 1.05f}, pitches[] = {1.0f, 1.15f, 0.9f, 1.25f},
                gains[] = {1.0f, 0.7f, 0.8f, 0.55f};
    for (int i = 0; i < 4; ++i) AddPlip(s, times[i], pitches[i], gains[i]);
    return Finish(s, 0.0005f, 0.05f, 0.55f);
}

std::vector<float> Waves() {
    std::vector<float> s(Samples(2.6f));
    Noise n;
    LowPass lp1, lp2;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Starts at 0, peaks at 1 after 0.65 s and is back at 0 after 1.3 s, so the 2.6 s hold two
        // whole swells. The 0.25 added to the loudness keeps the water audible between them.
        float swell = 0.5f - 0.5f * std::cos(2 * kPi * t / 1.3f);
        float cutoff = 350 + 700 * swell;
        s[i] = lp2.Step(lp1.Step(n.Next(), cutoff), cutoff) * (0.25f + swell);
    }
    return Finish(s, 0.3f, 0.5f, 0.5f);
}

std::vector<float> Chime() {
    std::vector<float> s(Samples(1.0f));
    AddBell(s, 0.0f, Midi(84), 0.6f, 0.18f);  // C6
    AddBell(s, 0.09f, Midi(91), 0.7f, 0.3f);  // G6
    return Finish(s, 0.0005f, 0.05f, 0.6f);
}

std::vector<float> Sparkle() {
    std::vector<float> s(Samples(1.1f));
    const int notes[] = {84, 88, 91, 96, 100};
    // Bells start 55 ms apart and each is softer than the one before, from 0.7 down to 0.38, so
    // the top notes do not dominate.
    for (int i = 0; i < 5; ++i) AddBell(s, 0.055f * i, Midi(notes[i]), 0.7f - 0.08f * i, 0.22f);
    return Finish(s, 0.0005f, 0.05f, 0.55f);
}

std::vector<float> Popper() {
    std::vector<float> s(Samples(1.1f));
    Noise n;
    LowPass lp;
    // The bang, a noise burst over a 90 Hz thump, fills just the first 0.2 s; the bells are then
    // added on top and overlap its end.
    for (size_t i = 0; i < Samples(0.2f); ++i) {
        float t = static_cast<float>(i) / kRate;
        s[i] += lp.Step(n.Next(), 2500) * Env(t, 0.001f, 0.02f) * 2.0f + Sine(90 * t) * Env(t, 0.002f, 0.05f);
    }
    // The notes share a float declaration with the times, hence the cast back to int for Midi; the
    // small whole numbers survive it exactly.
    const float times[] = {0.12f, 0.21f, 0.33f, 0.47f}, notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) AddBell(s, times[i], Midi(static_cast<int>(notes[i])), 0.25f, 0.15f);
    return Finish(s, 0.0005f, 0.05f, 0.7f);
}

std::vector<float> CoinShower() {
    std::vector<float> s(Samples(1.1f));
    const float times[] = {0.0f, 0.09f, 0.2f, 0.27f, 0.4f, 0.52f, 0.66f};
    for (int i = 0; i < 7; ++i) {
        // Shifts successive coins by 0, 2 and 4 semitones and starts over, so the shower does not
        // repeat one pitch. Each coin is the same pair of notes as Coin, while the gain falls from
        // 0.5 to 0.26.
        int up = (i % 3) * 2;
        float gain = 0.5f - 0.04f * i;
        AddNote(s, times[i], 0.06f, Midi(83 + up), gain, 0.002f, 0.04f, SoftSquare);
        AddNote(s, times[i] + 0.05f, 0.3f, Midi(88 + up), gain, 0.002f, 0.09f, SoftSquare);
    }
    return Finish(s, 0.0005f, 0.05f, 0.5f);
}

std::vector<float> Tick() {
    std::vector<float> s(Samples(1.0f));
    Noise n;
    for (int k = 0; k < 14; ++k) {
        // Ticks start every 1/14 s, about 71 ms, and rise from 1800 to 2320 Hz. The bound on a + i
        // below keeps a tick inside the buffer if the count or length is changed.
        size_t a = Samples(k / 14.0f);
        float f = 1800 + 40.0f * k;
        for (size_t i = 0; i < Samples(0.03f) && a + i < s.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            s[a + i] += (Sine(f * t) + n.Next() * 0.15f) * Env(t, 0.0005f, 0.006f) * 0.5f;
        }
    }
    return Finish(s, 0.0005f, 0.02f, 0.45f);
}

std::vector<float> Magic() {
    std::vector<float> s(Samples(1.5f));
    for (int note : {72, 76, 79, 83}) {
        // Phase restarts for each note and the notes are summed into the same buffer. The vibrato
        // bends the pitch by 0.4% either way, five times a second.
        float f = Midi(note), phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            phase += f * (1 + 0.004f * Sine(5 * t)) / kRate;
            s[i] += Sine(phase) * 0.2f * Env(t, 0.35f, 0.6f);
        }
    }
    const int sparkle[] = {84, 88, 91, 95, 96};
    // The bells begin at 0.45 s, after the chord's 0.35 s attack, and follow every 0.12 s.
    for (int i = 0; i < 5; ++i) AddBell(s, 0.45f + 0.12f * i, Midi(sparkle[i]), 0.18f, 0.2f);
    return Finish(s, 0.01f, 0.3f, 0.55f);
}

std::vector<float> Rise() {
    std::vector<float> s(Samples(0.6f));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // The exponent goes from 0 to 1 over the sound, so the pitch climbs one octave in even
        // musical steps: 440 Hz, about 622 Hz halfway, 880 Hz at the end.
        phase += 440 * std::pow(2.0f, t / 0.6f) / kRate;
        // The overtone uses twice the same phase, so it stays exactly an octave above throughout
        // the glide. The ramp over the first 0.05 s avoids a click.
        s[i] = (Sine(phase) + 0.3f * Sine(2 * phase)) * std::min(1.0f, t / 0.05f);
    }
    return Finish(s, 0.002f, 0.15f, 0.4f);
}

std::vector<float> Shutter() {
    std::vector<float> s(Samples(0.25f));
    Noise n;
    LowPass high, low;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float x = n.Next();
        float band = high.Step(x, 6000) - low.Step(x, 1500);
        // Two clicks 70 ms apart, like a shutter opening and closing. The condition keeps the
        // second envelope from being evaluated at negative times.
        float clicks = Env(t, 0.0005f, 0.008f) + (t > 0.07f ? Env(t - 0.07f, 0.0005f, 0.01f) : 0.0f);
        s[i] = band * clicks + Sine(300 * t) * Env(t, 0.001f, 0.015f) * 0.4f;
    }
    return Finish(s, 0.0005f, 0.03f, 0.6f);
}

// A bell with a quieter one an octave below it for warmth. Generate passes 88, 91 and 96 (E6, G6,
// C7), so three stars in a row climb through a chord.
std::vector<float> Star(int note) {
    std::vector<float> s(Samples(0.9f));
    AddBell(s, 0.0f, Midi(note), 0.8f, 0.25f);
    AddBell(s, 0.0f, Midi(note - 12), 0.25f, 0.3f);
    return Finish(s, 0.0005f, 0.05f, 0.6f);
}
}  // namespace

// These strings also end up in the cache keys built by Clip, so two sounds must not share one:
// they would be looked up under the same key.
const char* Name(SynthSound sound) {
    switch (sound) {
        case SynthSound::Tap:
            return "tap";
        case SynthSound::Pop:
            return "pop";
        case SynthSound::Splash:
            return "splash";
        case SynthSound::PourLoop:
            return "pour";
        case SynthSound::Coin:
            return "coin";
        case SynthSound::Fanfare:
            return "fanfare";
        case SynthSound::Whoosh:
            return "whoosh";
        case SynthSound::Music:
            return "music";
        case SynthSound::Thud:
            return "thud";
        case SynthSound::RustleLoop:
            return "rustle";
        case SynthSound::Snap:
            return "snap";
        case SynthSound::Squeeze:
            return "squeeze";
        case SynthSound::Drip:
            return "drip";
        case SynthSound::Drips:
            return "drips";
        case SynthSound::Waves:
            return "waves";
        case SynthSound::Chime:
            return "chime";
        case SynthSound::Sparkle:
            return "sparkle";
        case SynthSound::Popper:
            return "popper";
        case SynthSound::CoinShower:
            return "coin_shower";
        case SynthSound::Tick:
            return "tick";
        case SynthSound::Magic:
            return "magic";
        case SynthSound::Rise:
            return "rise";
        case SynthSound::Shutter:
            return "shutter";
        case SynthSound::Star1:
            return "star1";
        case SynthSound::Star2:
            return "star2";
        case SynthSound::Star3:
            return "star3";
    }
    return "sound";
}

// Counts through the enum's values, so it relies on them running from 0 without gaps and on Star3
// being last. A sound declared after Star3 would be left out.
std::vector<SynthSound> All() {
    std::vector<SynthSound> all;
    for (int i = 0; i <= static_cast<int>(SynthSound::Star3); ++i) all.push_back(static_cast<SynthSound>(i));
    return all;
}

// Computes the samples afresh on every call; Clip is the way to share them. A value outside the
// enum gives an empty buffer.
std::vector<float> Generate(SynthSound sound) {
    switch (sound) {
        case SynthSound::Tap:
            return Tap();
        case SynthSound::Pop:
            return Pop();
        case SynthSound::Splash:
            return Splash();
        case SynthSound::PourLoop:
            return PourLoop();
        case SynthSound::Coin:
            return Coin();
        case SynthSound::Fanfare:
            return Fanfare();
        case SynthSound::Whoosh:
            return Whoosh();
        case SynthSound::Music:
            return Music();
        case SynthSound::Thud:
            return Thud();
        case SynthSound::RustleLoop:
            return RustleLoop();
        case SynthSound::Snap:
            return Snap();
        case SynthSound::Squeeze:
            return Squeeze();
        case SynthSound::Drip:
            return Drip();
        case SynthSound::Drips:
            return Drips();
        case SynthSound::Waves:
            return Waves();
        case SynthSound::Chime:
            return Chime();
        case SynthSound::Sparkle:
            return Sparkle();
        case SynthSound::Popper:
            return Popper();
        case SynthSound::CoinShower:
            return CoinShower();
        case SynthSound::Tick:
            return Tick();
        case SynthSound::Magic:
            return Magic();
        case SynthSound::Rise:
            return Rise();
        case SynthSound::Shutter:
            return Shutter();
        case SynthSound::Star1:
            return Star(88);
        case SynthSound::Star2:
            return Star(91);
        case SynthSound::Star3:
            return Star(96);
    }
    return {};
}

std::shared_ptr<AudioClip> Clip(SynthSound sound) {
    static std::map<SynthSound, std::shared_ptr<AudioClip>> clips;
    // The first request for a sound inserts an empty pointer, which is filled just below; later
    // requests get the same clip. The static map holds a reference, so clips live until the
    // program ends.
    auto& c = clips[sound];
    if (!c)
        c = AudioClip::Deferred(
            Name(sound),
            [sound] {
                // The outer function keeps its own copy of `sound` because it runs after Clip has
                // returned. Generate is handed over as a callback, leaving it to the cache whether
                // the samples must be computed.
                return ContentCache::GetFloats(std::string("sound-") + Name(sound), [&] { return Generate(sound); });
            },
            kSampleRate, std::string("sound-") + Name(sound));
    return c;
}
}  // namespace Synth
