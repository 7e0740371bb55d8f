/*
 * Stores keyframe tracks in time order and computes a track's value at a given time.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

AnimationClip& AnimationClip::AddTrack(std::string property, std::vector<Key> keys,
                                       Interpolation interpolation) {
    // Evaluate searches by time and needs this order. The sort is stable, so keys of equal time
    // stay as given and the value jumps to the last of them.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    tracks_.push_back({std::move(property), std::move(keys), interpolation});
    return *this;
}

float AnimationClip::Evaluate(const Track& track, float seconds) {
    const auto& k = track.keys;
    if (k.empty()) return 0.0f;
    if (seconds <= k.front().time) return k.front().value;
    if (seconds >= k.back().time) return k.back().value;
    auto next =
        std::upper_bound(k.begin(), k.end(), seconds, [](float s, const Key& key) { return s < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    float u = span > 0 ? (seconds - a.time) / span : 1.0f;
    switch (track.interpolation) {
        case Interpolation::Step:
            u = 0;
            break;
        case Interpolation::Smooth:
            // At 0.1 s between the keys (0, 0) and (0.25, 1.2), u is 0.4, smoothing makes it 0.352
            // and the result is about 0.42.
            u = u * u * (3 - 2 * u);
            break;
        case Interpolation::Linear:
            break;
    }
    return a.value + (b.value - a.value) * u;
}
