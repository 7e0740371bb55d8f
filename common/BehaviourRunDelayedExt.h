#pragma once
// Runs an action once after a delay, as a routine of `owner`: it never runs if the owner's object is
// deactivated or destroyed first, and the returned handle can stop it.
#include <functional>

#include "platform/core/Scene.h"

namespace BehaviourRunDelayedExt {
// After `delay` seconds of scaled game time (paused while the time scale is zero).
RoutineHandle RunDelayed(Behaviour* owner, float delay, std::function<void()> action);
// After `delay` seconds of real time.
RoutineHandle RunDelayedRealtime(Behaviour* owner, float delay, std::function<void()> action);
}  // namespace BehaviourRunDelayedExt
