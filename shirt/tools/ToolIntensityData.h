#pragma once
// How big the dye drops of the paint tool are: chosen per outfit and tie.
struct ToolIntensityData {
    // Radius of each colour splat, in texture coordinates of the fluid.
    float PaintRadius = 0.05f;
    float ImpulseStrength = 0.3f;
    float ImpulseRadius = 0.07f;
};
