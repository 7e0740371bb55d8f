#pragma once
// A finger held on the shirt in the paint phase, circling round the shirt's centre as `angle` moves on:
// the dye pours all the time. The benchmarks of the paint phase drive the paint tool with it.
#include "level/PaintPhase.h"
#include "shirt/tools/FluidPaintTool.h"

#include <cmath>
#include <utility>

struct CirclingFinger {
    float angle = 0;
    bool press = true;  // a press still to be reported (set again to put the finger down anew)

    void Hold(FluidPaintTool* tool, PaintPhase* paint, Vec3 centre) {
        tool->MouseDown = [this](bool) { return std::exchange(press, false); };
        tool->MouseUp = [](bool) { return false; };
        tool->MousePosition = [this, paint, centre] {
            const Vec3 at = centre + Vec3(0.35f * std::cos(angle), 0, 0.2f * std::sin(angle));
            return Vec3(paint->PointerToPourAt(at).value_or(Vec2(270, 480)), 0);
        };
    }
};
