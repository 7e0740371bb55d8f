#pragma once
// Animator: plays the states of an AnimatorController on its object, one layer (layer 0).
//
// Each frame (in Update) it takes at most one transition whose conditions hold (AnyState transitions
// first, then those of the current state, in the order they were added; a trigger is used up by the
// transition that fires on it), then advances the current state and applies its clip: every track's
// value goes to the setter bound to that property name, and the clip's onSample runs.
//
// Normalised time counts one for each full play of the current state (so 1 = played once; a looping
// state keeps counting). A state entered this frame starts at 0. Setting parameters takes effect at the
// next evaluation, so a routine that sets a trigger and then waits a frame sees the new state.
// An animator without a controller or states reads as finished (normalised time is infinite), so
// nothing waits on it forever.
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorState.h"
#include "platform/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Animator : public Behaviour, public IAnimatorState {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;
    // Advance with real time instead of game time (for menus shown while the game is paused).
    bool unscaledTime = false;
    // Off: deactivating the object (or disabling the animator) forgets the play state, so the next
    // activation starts over from the default state with default parameters (a banner animates in
    // every time it is shown). On: it carries on where it stopped.
    bool keepAnimatorStateOnDisable = false;
    // Everything it plays is an idle loop (a customer breathing, blinking and waving while she waits):
    // a screen that waits for the player shows it at a reduced rate. A looping clip counts as one
    // anyway, except while it fades in.
    bool idleLoop = false;

    // Connects a clip track's property name to what it moves.
    void Bind(const std::string& property, std::function<void(float)> setter);

    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Back to the default state at time 0 with every parameter at its default, and the clip applied.
    void Rebind();
    // True once the animator has set itself up for its current controller (when its object first
    // became active, or by Rebind); false again after the controller is replaced.
    bool isInitialized() const { return controller && ready_ == controller.get(); }
    // Jumps to a state now (normalised time given).
    void Play(const std::string& state, float normalizedTime = 0.0f);

    const std::string& currentStateName() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    float CurrentStateNormalizedTime(int layer = 0) const override;
    // Runs one evaluation of `dt` seconds now (Update calls it with the frame's delta).
    void Evaluate(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnsureReady();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Enter(const std::string& state, float normalizedTime, float blend);
    void Apply();
    const AnimatorStateInfo* State() const;
    float Length(const AnimatorStateInfo& s) const;
    float* Parameter(const std::string& name, bool warn);

    const AnimatorController* ready_ = nullptr;  // the controller the values below belong to
    std::vector<float> values_;
    std::vector<std::string> warned_;
    std::string current_;
    float time_ = 0;  // seconds into the current state
    std::map<std::string, std::function<void(float)>> bindings_;
    // Cross-fade: track values when the transition fired, blended out over blendDuration_.
    std::map<std::string, float> blendFrom_;
    std::map<std::string, float> lastValues_;
    float blendDuration_ = 0, blendElapsed_ = 0;
    // What the last Apply showed, to tell a frame that moves from one that holds still.
    const AnimatorStateInfo* appliedState_ = nullptr;
    float appliedSeconds_ = -1, appliedBlend_ = -1;
};
