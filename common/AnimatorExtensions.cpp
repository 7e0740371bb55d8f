#include "common/AnimatorExtensions.h"

#include <memory>

#include "platform/core/Object.h"

namespace AnimatorExtensions {
Routine WaitForCompletion(const IAnimatorState* animator, float targetNormalizedTime) {
    // A scene animator reads as none once its object is gone.
    const auto* object = dynamic_cast<const Object*>(animator);
    std::weak_ptr<int> life = object ? std::weak_ptr<int>(object->Lifetime()) : std::weak_ptr<int>();
    co_await NextFrame{};
    while (animator && !(object && life.expired()) &&
           animator->CurrentStateNormalizedTime(0) < targetNormalizedTime)
        co_await NextFrame{};
}
}  // namespace AnimatorExtensions
