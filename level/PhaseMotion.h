#pragma once
// Eased moves of one world axis of a transform, as routines. A duration of 0 moves at once and the routine
// is finished when the call returns.
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace PhaseMotion {
Routine MoveWorldAxis(Ref<GameObject> target, int axis, float to, float duration);
inline Routine MoveWorldX(Transform* t, float to, float duration) {
    return MoveWorldAxis(t->gameObject(), 0, to, duration);
}
inline Routine MoveWorldY(Transform* t, float to, float duration) {
    return MoveWorldAxis(t->gameObject(), 1, to, duration);
}
}  // namespace PhaseMotion
