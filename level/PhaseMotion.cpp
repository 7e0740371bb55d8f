#include "level/PhaseMotion.h"

#include "platform/Time.h"

namespace {
void SetAxis(Transform* t, int axis, float value) {
    Vec3 p = t->position();
    p[axis] = value;
    t->SetPosition(p);
}
}  // namespace

Routine PhaseMotion::MoveWorldAxis(Ref<GameObject> target, int axis, float to, float duration) {
    if (!target) co_return;
    float from = target->transform()->position()[axis];
    if (duration <= 0) {
        SetAxis(target->transform(), axis, to);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < duration) {
        co_await NextFrame{};
        if (!target) co_return;
        elapsed += Time::deltaTime();
        float u = std::min(elapsed / duration, 1.0f);
        float eased = 1.0f - (1.0f - u) * (1.0f - u);  // out-quad
        SetAxis(target->transform(), axis, from + (to - from) * eased);
    }
}
