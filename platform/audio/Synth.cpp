#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "platform/audio/Audio.h"

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(Synth::kSampleRate);

// Deterministic white noise.
struct Noise {
    uint32_t state = 0x12345678u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// One-pole low-pass filter.
struct LowPass {
    float y = 0;
    float Step(float x, float cutoffHz) {
        float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / kRate);
        y += a * (x - y);
        return y;
    }
};

size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

float Sine(float phase) {
    return std::sin(2.0f * kPi * phase);
}
float Triangle(float phase) {
    float p = phase - std::floor(phase);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
}
// A square wave with softened edges (a few harmonics).
float SoftSquare(float phase) {
    return (Sine(phase) + Sine(3 * phase) / 3 + Sine(5 * phase) / 5) * 0.8f;
}

// Attack-decay envelope: linear rise over `attack` seconds, then exponential fall with time constant
// `decay`.
float Env(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Midi(int note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

void Normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

// Adds a plucked or sustained note to `out` at time `start`.
void AddNote(std::vector<float>& out, float start, float length, float freq, float gain, float attack,
             float decay, float (*wave)(float)) {
    size_t a = Samples(start), n = Samples(length);
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float release = std::min(1.0f, (length - t) / 0.03f);  // no click at the end
        out[a + i] += wave(freq * t) * gain * Env(t, attack, decay) * std::max(0.0f, release);
    }
}

std::vector<float> Tap() {
    std::vector<float> s(Samples(0.06f));
    Noise n;
    LowPass lp;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float body = Sine(900 * t - 2000 * t * t) * Env(t, 0.001f, 0.012f);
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
        float cutoff = 5000 * std::exp(-t / 0.25f) + 300;
        float x = lp2.Step(lp1.Step(n.Next(), cutoff), cutoff);
        // A few droplets after the hit.
        float drops = 0;
        for (int d = 0; d < 4; ++d) {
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
    std::vector<float> raw(Samples(length + fade));
    Noise n;
    LowPass lp, hp;
    for (size_t i = 0; i < raw.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float gurgle = 0.6f + 0.4f * Sine(5.5f * t) * Sine(1.3f * t + 0.2f);
        float cutoff = 900 + 500 * Sine(3.1f * t);
        float x = lp.Step(n.Next(), cutoff);
        float high = x - hp.Step(x, 120);
        raw[i] = high * gurgle;
    }
    std::vector<float> s(Samples(length));
    size_t f = Samples(fade);
    for (size_t i = 0; i < s.size(); ++i) s[i] = raw[i];
    for (size_t i = 0; i < f; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(f);
        s[i] = raw[i] * k + raw[s.size() + i] * (1 - k);
    }
    Normalize(s, 0.5f);
    return s;
}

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
    const size_t total = Samples(bar * 4);
    std::vector<float> s(total + Samples(2.0f), 0.0f);
    const std::array<std::array<int, 3>, 4> chords{{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    const std::array<int, 4> bass{36, 33, 29, 31};
    for (int b = 0; b < 4; ++b) {
        float t0 = bar * b;
        for (int n : chords[b]) AddNote(s, t0, bar, Midi(n), 0.10f, 0.25f, 2.5f, Triangle);
        for (int q = 0; q < 4; ++q)
            AddNote(s, t0 + beat * q, beat * 0.9f, Midi(bass[b] + 12 * (q % 2)), 0.22f, 0.005f, 0.25f, Sine);
    }
    // Melody: two notes per beat from the chord, in a friendly bouncing pattern.
    const int pattern[8] = {2, 1, 0, 1, 2, 1, 2, 0};
    for (int b = 0; b < 4; ++b)
        for (int e = 0; e < 8; ++e) {
            if ((b == 3 && e >= 6) || (e == 3)) continue;  // breathing room
            int n = chords[b][pattern[e]] + 12;
            AddNote(s, bar * b + beat * 0.5f * e, beat * 0.6f, Midi(n), 0.13f, 0.003f, 0.12f, SoftSquare);
        }
    Noise noise;
    LowPass lp;
    for (int k = 0; k < 32; ++k) {
        size_t a = Samples(beat * 0.5f * k);
        float gain = (k % 2) ? 0.05f : 0.025f;
        for (size_t i = 0; i < Samples(0.05f); ++i) {
            float t = static_cast<float>(i) / kRate;
            float x = noise.Next();
            float hi = x - lp.Step(x, 4000);
            s[a + i] += hi * gain * Env(t, 0.001f, 0.012f);
        }
    }
    std::vector<float> out(s.begin(), s.begin() + static_cast<long>(total));
    for (size_t i = total; i < s.size(); ++i) out[i - total] += s[i];
    Normalize(out, 0.55f);
    return out;
}
}  // namespace

namespace Synth {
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
    }
    return "sound";
}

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
    }
    return {};
}

std::shared_ptr<AudioClip> Clip(SynthSound sound) {
    static std::map<SynthSound, std::shared_ptr<AudioClip>> clips;
    auto& c = clips[sound];
    if (!c) c = AudioClip::FromSamples(Name(sound), Generate(sound), kSampleRate);
    return c;
}
}  // namespace Synth
