/*
 * Both public functions go through Start, which refuses a null owner and starts a routine on it
 * that waits on the chosen clock, then calls the action.
 */
#include "common/BehaviourRunDelayedExt.h"

#include <stdexcept>

namespace {
// The action is taken by value so the suspended coroutine keeps its own copy after the caller
// returns.
Routine Delayed(float delay, bool realtime, std::function<void()> action) {
    if (realtime) {
        co_await WaitSecondsRealtime(delay);
    } else {
        co_await WaitSeconds(delay);
    }
    if (action) action();
}

RoutineHandle Start(Behaviour* owner, float delay, bool realtime, std::function<void()> action) {
    if (!owner) throw std::invalid_argument("RunDelayed needs an owner");
    return owner->StartRoutine(Delayed(delay, realtime, std::move(action)));
}
}  // namespace

namespace BehaviourRunDelayedExt {
RoutineHandle RunDelayed(Behaviour* owner, float delay, std::function<void()> action) {
    return Start(owner, delay, false, std::move(action));
}

RoutineHandle RunDelayedRealtime(Behaviour* owner, float delay, std::function<void()> action) {
    return Start(owner, delay, true, std::move(action));
}
}  // namespace BehaviourRunDelayedExt
