#pragma once
// Runs a tween to its end as a routine. A tween of no duration jumps to its end inside the call, so the
// routine is already finished when the call returns (an instant phase transition stays in one frame).
// Stopping the routine kills the tween.
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"

namespace PhaseMotion {
Routine Play(Tween tween, float duration);
}  // namespace PhaseMotion
