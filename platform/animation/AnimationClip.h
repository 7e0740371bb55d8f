#pragma once
// What an animator state plays: tracks of keyframes for named float properties (bound to setters by
// the Animator), and optionally a function of the normalised time for anything else (bending a mesh,
// moving several transforms). A clip is shared; it holds no play state.
//
//   auto tie = std::make_shared<AnimationClip>("Tie", 0.4f);
//   tie->AddTrack("scale", {{0, 0}, {0.25f, 1.2f}, {0.4f, 1}});
//   tie->onSample = [](Animator& a, float t) { ... };
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Animator;

class AnimationClip {
public:
    struct Key {
        float time;  // seconds from the start of the clip
        float value;
    };
    enum class Interpolation { Linear, Smooth, Step };
    struct Track {
        std::string property;
        std::vector<Key> keys;  // sorted by time
        Interpolation interpolation = Interpolation::Smooth;
    };

    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length = 1.0f;  // seconds for one play
    bool loop = false;
    // Called on every evaluation with the clip time in 0..1 (wrapped when looping, held at 1 when not).
    std::function<void(Animator&, float clipTime)> onSample;

    AnimationClip& AddTrack(std::string property, std::vector<Key> keys,
                            Interpolation interpolation = Interpolation::Smooth);
    const std::vector<Track>& tracks() const { return tracks_; }

    // A track's value at `seconds` from the clip's start (clamped to its keys).
    static float Evaluate(const Track& track, float seconds);

private:
    std::vector<Track> tracks_;
};
