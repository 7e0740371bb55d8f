/*
 * Turns a shared controller description into one object's motion. Play state is set up lazily:
 * public calls pass through EnsureReady, which resets everything when the controller pointer
 * differs from the one last prepared. Evaluate picks a transition or advances the clock, Enter
 * switches state and captures the pose to fade from, and Apply samples the clip into the bound
 * setters. Parameters of all types share one float array, indexed like the controller's parameter
 * list.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

void Animator::Bind(const std::string& property, std::function<void(float)> setter) {
    bindings_[property] = std::move(setter);
}

// Comparing raw pointers makes this cheap to call from everywhere, and lets others force a fresh
// setup by setting ready_ to null. Applies no pose; callers that need one shown call Apply
// afterwards.
void Animator::EnsureReady() {
    if (ready_ == controller.get()) return;
    ready_ = controller.get();
    values_.clear();
    current_.clear();
    time_ = 0;
    blendFrom_.clear();
    blendDuration_ = blendElapsed_ = 0;
    if (!controller) return;
    // One slot per controller parameter in the same order, so an index from FindParameter fits
    // both lists.
    for (const AnimatorParameter& p : controller->parameters()) values_.push_back(p.defaultValue);
    current_ = controller->defaultState();
}

// Returns null for an unknown name or a missing controller. With warn set, a name is reported once
// per animator, so a call made each frame does not flood the log.
float* Animator::Parameter(const std::string& name, bool warn) {
    EnsureReady();
    const int i = controller ? controller->FindParameter(name) : -1;
    if (i < 0) {
        if (warn && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.push_back(name);
            Debug::LogWarning("Animator has no parameter '" + name + "'", this);
        }
        return nullptr;
    }
    return &values_[static_cast<size_t>(i)];
}

void Animator::SetFloat(const std::string& name, float value) {
    if (float* p = Parameter(name, true)) *p = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    SetFloat(name, static_cast<float>(value));
}
void Animator::SetBool(const std::string& name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}
void Animator::SetTrigger(const std::string& name) {
    SetFloat(name, 1.0f);
}
void Animator::ResetTrigger(const std::string& name) {
    SetFloat(name, 0.0f);
}

// The cast is needed because a read may be the first use, which sets up the values, and may record
// a warned name.
float Animator::GetFloat(const std::string& name) const {
    float* p = const_cast<Animator*>(this)->Parameter(name, true);
    return p ? *p : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    // Rounds instead of truncating, so a stored 2.9999 reads as 3.
    return static_cast<int>(std::lround(GetFloat(name)));
}
bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0.0f;
}
bool Animator::HasParameter(const std::string& name) const {
    return controller && controller->FindParameter(name) >= 0;
}

const AnimatorStateInfo* Animator::State() const {
    if (!controller) return nullptr;
    const int i = controller->FindState(current_);
    return i < 0 ? nullptr : &controller->states()[static_cast<size_t>(i)];
}

// A missing clip or a length of zero or less counts as one second, which keeps the division in
// CurrentStateNormalizedTime valid.
float Animator::Length(const AnimatorStateInfo& s) const {
    return s.clip && s.clip->length > 0 ? s.clip->length : 1.0f;
}

float Animator::CurrentStateNormalizedTime(int layer) const {
    const_cast<Animator*>(this)->EnsureReady();
    const AnimatorStateInfo* s = State();
    if (layer != 0 || !s) return std::numeric_limits<float>::infinity();
    // A parameter-driven state ignores time_ altogether. Otherwise 0.2 s into a 0.4 s clip gives
    // 0.5.
    if (!s->timeParameter.empty()) return GetFloat(s->timeParameter);
    return time_ / Length(*s);
}

// All conditions must hold, and one naming an unknown parameter blocks the transition. An empty
// list holds, which is how transitions with just an exit time fire.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = controller->FindParameter(c.parameter);
        if (i < 0) return false;
        const float v = values_[static_cast<size_t>(i)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::If:
                ok = v != 0;
                break;
            case AnimatorCondition::IfNot:
                ok = v == 0;
                break;
            case AnimatorCondition::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Less:
                ok = v < c.threshold;
                break;
            case AnimatorCondition::Equals:
                ok = std::abs(v - c.threshold) < 1e-4f;
                break;
            case AnimatorCondition::NotEqual:
                ok = std::abs(v - c.threshold) >= 1e-4f;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Enter(const std::string& state, float normalizedTime, float blend) {
    // The fade starts from the values last sent out, not from the old state's clip, so a
    // transition that interrupts another fade continues from the pose on screen.
    blendFrom_ = blend > 0 ? lastValues_ : std::map<std::string, float>{};
    blendDuration_ = blend;
    blendElapsed_ = 0;
    current_ = state;
    const AnimatorStateInfo* s = State();
    time_ = s ? normalizedTime * Length(*s) : 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    EnsureReady();
    if (!controller || controller->FindState(state) < 0) {
        Debug::LogWarning("Animator has no state '" + state + "'", this);
        return;
    }
    Enter(state, normalizedTime, 0);
    Apply();
}

void Animator::Rebind() {
    ready_ = nullptr;
    appliedState_ = nullptr;
    EnsureReady();
    lastValues_.clear();
    Apply();
}

void Animator::Evaluate(float dt) {
    EnsureReady();
    if (!controller || current_.empty()) return;
    // One transition per evaluation.
    const float nt = CurrentStateNormalizedTime(0);
    // Pass 0 looks at AnyState transitions and pass 1 at those of the current state, so an
    // AnyState match wins whatever the order of adding.
    for (int pass = 0; pass < 2; ++pass) {
        const AnimatorTransition* fired = nullptr;
        for (const AnimatorTransition& t : controller->transitions()) {
            const bool any = t.from == AnimatorController::AnyState;
            if ((pass == 0) != any) continue;
            if (!any && t.from != current_) continue;
            if (any && t.to == current_ && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && nt < t.exitTime) continue;
            if (t.conditions.empty() && !t.hasExitTime) continue;  // would fire every frame
            if (!ConditionsHold(t)) continue;
            fired = &t;
            break;
        }
        if (!fired) continue;
        for (const AnimatorCondition& c : fired->conditions) {
            const int i = controller->FindParameter(c.parameter);
            // Clears the triggers this transition tested and no others. A trigger that no fired
            // transition used stays set until one does or it is reset.
            if (i >= 0 &&
                controller->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
                values_[static_cast<size_t>(i)] = 0;
        }
        Enter(fired->to, 0, fired->duration);
        Apply();
        return;  // the new state starts at 0 this frame
    }
    // Both speeds multiply: 0.02 s at animator speed 2 and state speed 0.5 advances 0.02 s. The
    // cross-fade below runs on plain dt, so its duration does not depend on either speed.
    if (const AnimatorStateInfo* s = State(); s && s->timeParameter.empty()) time_ += dt * speed * s->speed;
    blendElapsed_ += dt;
    Apply();
}

void Animator::Apply() {
    const AnimatorStateInfo* s = State();
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    const float nt = CurrentStateNormalizedTime(0);
    // Looping keeps the fraction, so 2.25 becomes 0.25; otherwise 2.25 is held at 1.
    float clipTime = clip.loop ? nt - std::floor(nt) : std::clamp(nt, 0.0f, 1.0f);
    // A parameter resting on a whole number above zero means the end of the clip. Without this,
    // driving a looping clip from 0 to 1 would jump back to its first pose on reaching 1.
    if (clip.loop && nt > 0 && clipTime == 0 && !s->timeParameter.empty()) clipTime = 1;
    const float seconds = clipTime * Length(*s);
    const float blend = blendDuration_ > 0 ? std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f) : 1.0f;
    // A pose held still (a clip played to its end) changes nothing on screen; a looping clip without a
    // cross-fade is an idle loop (breathing), shown at a reduced rate while the player does nothing.
    if (s != appliedState_ || seconds != appliedSeconds_ || blend != appliedBlend_) {
        appliedState_ = s;
        appliedSeconds_ = seconds;
        appliedBlend_ = blend;
        World& world = gameObject()->world();
        if (idleLoop || (clip.loop && blend >= 1))
            world.MarkIdleLoopChanged();
        else
            world.MarkChanged();
    }
    for (const AnimationClip::Track& track : clip.tracks()) {
        float value = AnimationClip::Evaluate(track, seconds);
        if (blend < 1) {
            auto from = blendFrom_.find(track.property);
            // With a captured value of 2, a clip value of 4 and blend 0.25 the result is 2.5. A
            // property that had no earlier value takes the clip's value at once.
            if (from != blendFrom_.end()) value = from->second + (value - from->second) * blend;
        }
        // Stored after blending and even without a bound setter, since the next Enter fades from
        // these values.
        lastValues_[track.property] = value;
        auto b = bindings_.find(track.property);
        if (b != bindings_.end() && b->second) b->second(value);
    }
    if (clip.onSample) clip.onSample(*this, clipTime);
}

void Animator::Awake() {
    EnsureReady();
    Apply();
}

void Animator::OnEnable() {
    // After a reset on disable: the default state, applied before the first frame shows.
    if (!isInitialized()) {
        EnsureReady();
        lastValues_.clear();
        Apply();
    }
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) ready_ = nullptr;  // set up afresh at the next use
}

void Animator::Update() {
    Evaluate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}
