/*
 * Maps vertical finger movement to the holder's height and latches two milestones. Each dragging
 * frame adds the movement to CurrentPosition01, interpolates the height from it and then tests the
 * milestones, the second only once the first is set.
 */
#include "shirt/tools/MoveTool.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Equal up to float rounding (a relative 1e-6, or a few of the smallest floats near zero).
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                      std::numeric_limits<float>::denorm_min() * 8);
}
}  // namespace

void MoveTool::Update() {
    if (PressBegan(true)) {
        IsDragging = true;
        PreviousMousePosition = Pointer();
    } else if (Released(false)) {
        IsDragging = false;
    } else if (IsDragging && TShirtHolder) {
        Vec2 p = Pointer();
        const Vec3 s = StartingTShirtPosition ? StartingTShirtPosition() : Vec3(0.0f);
        // Pointer y grows upwards, so a finger going down by 0.07 adds 0.07 / 0.35 = 0.2.
        CurrentPosition01 =
            std::clamp(CurrentPosition01 + (PreviousMousePosition.y - p.y) / MoveDistance, 0.0f, 1.0f);
        PreviousMousePosition = p;
        const float y = s.y + (EndY - s.y) * CurrentPosition01;
        TShirtHolder->transform()->SetPosition({s.x, y, s.z});
        // At position 1 the interpolated height can miss EndY by a rounding error.
        if (!hasReachedEnd_ && Approximately(y, EndY)) hasReachedEnd_ = true;
        if (hasReachedEnd_ && y >= TopEndY) hasReachedStartingBack_ = true;
    }
}

void MoveTool::Reset() {
    IsDragging = false;
    hasReachedEnd_ = hasReachedStartingBack_ = false;
    CurrentPosition01 = 0;
}
