#pragma once
// The shared description of an animator: parameters, states and transitions. Animators that use the
// same controller each keep their own parameters and play state.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddTrigger("Tie");
//   c->AddState("Idle", idleClip);
//   c->AddState("Tie", tieClip);
//   c->AddTransition("Idle", "Tie").When("Tie");
//   c->AddTransition("Tie", "Idle").AfterExitTime(1.0f);
//   c->AddTransition(AnimatorController::AnyState, "Wave").When("Pose", Condition::Equals, 3);
#include "platform/animation/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // ints and bools are stored as floats (0/1)
};

struct AnimatorCondition {
    enum Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // AnimatorController::AnyState for transitions from every state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of `from` at which the transition may fire
    // Seconds over which track values blend from the previous state; the new state is current at once.
    float duration = 0.0f;
    bool canTransitionToSelf = false;  // for AnyState transitions

    using Condition = AnimatorCondition;
    AnimatorTransition& When(std::string parameter, AnimatorCondition::Mode mode = AnimatorCondition::If,
                             float threshold = 0);
    AnimatorTransition& AfterExitTime(float normalizedTime);
    AnimatorTransition& Blend(float seconds);
};

struct AnimatorStateInfo {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be none: an empty state of length 1 s
    float speed = 1.0f;
    // When set, the state does not advance by itself: its normalised time is this float parameter.
    std::string timeParameter;
};

class AnimatorController {
public:
    static constexpr const char* AnyState = "Any State";
    using Condition = AnimatorCondition;

    void AddFloat(std::string name, float value = 0);
    void AddInt(std::string name, int value = 0);
    void AddBool(std::string name, bool value = false);
    void AddTrigger(std::string name);

    // The first state added is the default (entry) state.
    AnimatorStateInfo& AddState(std::string name, std::shared_ptr<AnimationClip> clip = nullptr,
                                float speed = 1.0f);
    AnimatorTransition& AddTransition(std::string from, std::string to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::deque<AnimatorStateInfo>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    int FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;
    const std::string& defaultState() const;

private:
    void AddParameter(std::string name, AnimatorParameterType type, float value);
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorStateInfo> states_;  // references handed out stay valid
    std::deque<AnimatorTransition> transitions_;
};
