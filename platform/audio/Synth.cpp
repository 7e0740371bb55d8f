/*
 * Builds sounds by adding notes, bells and drops into a float buffer that the caller has already
 * sized, then fades, normalises or loops the result. The adders mix with +=, so sounds may
 * overlap, and whatever runs past the buffer's end is dropped.
 */
#include "platform/audio/Synth.h"

#include <algorithm>

namespace Synth {
void Normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    // Silence has no peak to scale by; dividing by it would fill the buffer with NaN.
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

void AddNote(std::vector<float>& out, float start, float length, float freq, float gain, float attack,
             float decay, float (*wave)(float)) {
    size_t a = Samples(start), n = Samples(length);
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float release = std::min(1.0f, (length - t) / 0.03f);  // no click at the end
        out[a + i] += wave(freq * t) * gain * Env(t, attack, decay) * std::max(0.0f, release);
    }
}

// Six time constants leave the fundamental at about 0.25% when it is cut.
void AddBell(std::vector<float>& out, float start, float freq, float gain, float decay) {
    static const float partials[][2] = {{1.0f, 1.0f}, {2.01f, 0.35f}, {3.0f, 0.12f}, {4.23f, 0.06f}};
    size_t a = Samples(start), n = Samples(decay * 6);
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (const auto& p : partials) v += Sine(freq * p[0] * t) * p[1] * Env(t, 0.002f, decay / p[0]);
        out[a + i] += v * gain;
    }
}

void AddPlip(std::vector<float>& out, float start, float pitch, float gain) {
    size_t a = Samples(start), n = Samples(0.15f);
    float phase = 0;
    for (size_t i = 0; i < n && a + i < out.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float f = pitch * (600 + 1400 * (1 - std::exp(-t / 0.012f)));
        // The pitch glides from 600 towards 2000 times pitch, so phase is summed per sample; f * t
        // would bend it wrongly.
        phase += f / kRate;
        out[a + i] += Sine(phase) * Env(t, 0.001f, 0.028f) * gain;
    }
}

void FadeEdges(std::vector<float>& s, float in, float out) {
    size_t a = Samples(in), b = Samples(out);
    for (size_t i = 0; i < a && i < s.size(); ++i) s[i] *= static_cast<float>(i) / static_cast<float>(a);
    for (size_t i = 0; i < b && i < s.size(); ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(b);
}

std::vector<float> Finish(std::vector<float>& s, float fadeIn, float fadeOut, float peak) {
    // Fades come first, so the peak is measured on what remains. The caller's buffer is moved
    // from.
    FadeEdges(s, fadeIn, fadeOut);
    Normalize(s, peak);
    return std::move(s);
}

std::vector<float> Loop(const std::vector<float>& raw, float length, float fade) {
    std::vector<float> s(Samples(length));
    size_t f = Samples(fade);
    for (size_t i = 0; i < s.size(); ++i) s[i] = raw[i];
    for (size_t i = 0; i < f; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(f);
        // Sample 0 is raw[s.size()], which directly follows the loop's last sample. The fade must
        // not exceed length.
        s[i] = raw[i] * k + raw[s.size() + i] * (1 - k);
    }
    return s;
}
}  // namespace Synth
