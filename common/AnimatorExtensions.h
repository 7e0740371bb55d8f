#pragma once
// Waiting for an animation inside a routine:
//   co_await AnimatorExtensions::WaitForCompletion(animator, 1.0f);
#include "platform/animation/AnimatorState.h"
#include "platform/core/Routine.h"

namespace AnimatorExtensions {
// Waits one frame without looking; then, that frame and every later one, ends when the animator is none
// (or its object has been deleted) or when the current state on layer 0 has reached
// `targetNormalizedTime` (1 = played through once; 0.8 ends a little before the end).
Routine WaitForCompletion(const IAnimatorState* animator, float targetNormalizedTime);
}  // namespace AnimatorExtensions
