#pragma once
// A small synthesiser for sounds made from code at 44.1 kHz mono: oscillators, envelopes, noise and
// filters, and helpers that add notes, bells and drops into a buffer and finish one-shots and loops.
// Every piece is deterministic, so the same recipe always gives the same samples.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace Synth {
constexpr int kSampleRate = 44100;
constexpr float kRate = static_cast<float>(kSampleRate);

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

inline size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

inline float Sine(float phase) {
    return std::sin(2.0f * kPi * phase);
}
inline float Triangle(float phase) {
    float p = phase - std::floor(phase);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
}
// A square wave with softened edges (a few harmonics).
inline float SoftSquare(float phase) {
    return (Sine(phase) + Sine(3 * phase) / 3 + Sine(5 * phase) / 5) * 0.8f;
}

// Attack-decay envelope: linear rise over `attack` seconds, then exponential fall with time constant
// `decay`.
inline float Env(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

inline float Midi(int note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

void Normalize(std::vector<float>& s, float peak);
// Adds a plucked or sustained note to `out` at time `start`.
void AddNote(std::vector<float>& out, float start, float length, float freq, float gain, float attack,
             float decay, float (*wave)(float));
// A bell: a few inharmonic partials, the higher ones dying sooner.
void AddBell(std::vector<float>& out, float start, float freq, float gain, float decay);
// A water drop: a short sine that glides upwards.
void AddPlip(std::vector<float>& out, float start, float pitch, float gain);
// Short fades at both ends, so a one-shot never starts or stops with a click.
void FadeEdges(std::vector<float>& s, float in, float out);
// A finished one-shot: faded at both ends and normalised to `peak`.
std::vector<float> Finish(std::vector<float>& s, float fadeIn, float fadeOut, float peak);
// The first `length` seconds of `raw`, with what follows crossfaded into the start, so it loops without a
// seam (raw must run at least `fade` seconds longer).
std::vector<float> Loop(const std::vector<float>& raw, float length, float fade);
}  // namespace Synth
