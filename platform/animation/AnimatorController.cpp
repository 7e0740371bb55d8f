/*
 * Fills in and searches the description that animators play from. Parameters, states and
 * transitions are appended in call order, and that order matters: the first state is the entry
 * state, and a lookup takes the first name that matches. AddTransition hands back the stored
 * transition, and its chained calls edit that same object in place. Nothing here checks that the
 * names used by a transition exist.
 */
#include "platform/animation/AnimatorController.h"

AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorCondition::Mode mode,
                                             float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Blend(float seconds) {
    duration = seconds;
    return *this;
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float value) {
    // The lookup must come before name is moved from. Adding a known name again overwrites its
    // type and default in place, so its index and the indices after it do not shift.
    const int i = FindParameter(name);
    if (i >= 0)
        parameters_[static_cast<size_t>(i)] = {std::move(name), type, value};
    else
        parameters_.push_back({std::move(name), type, value});
}

void AnimatorController::AddFloat(std::string name, float value) {
    AddParameter(std::move(name), AnimatorParameterType::Float, value);
}
void AnimatorController::AddInt(std::string name, int value) {
    AddParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(value));
}
void AnimatorController::AddBool(std::string name, bool value) {
    AddParameter(std::move(name), AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
void AnimatorController::AddTrigger(std::string name) {
    AddParameter(std::move(name), AnimatorParameterType::Trigger, 0.0f);
}

AnimatorStateInfo& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                                float speed) {
    states_.push_back({std::move(name), std::move(clip), speed, {}});
    return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// State names are not kept unique; with two of the same name the later one is never found here.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& AnimatorController::defaultState() const {
    // The function returns a reference, so the case without states needs a string that outlives
    // the call.
    static const std::string none;
    return states_.empty() ? none : states_.front().name;
}
