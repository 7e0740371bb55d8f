#pragma once
// How big the dye drops of the paint tool are: chosen per outfit and tie.
struct ToolIntensityData {
    // Radius of each colour splat, in texture coordinates of the fluid.
    float PaintRadius = 0.05f;
    // Gentle: a drop on a folded shirt pushes on every layer under it, and dye on cotton wicks only a
    // little past where it fell, so a strong push would wash the fold's pattern out of the texture.
    float ImpulseStrength = 0.06f;
    float ImpulseRadius = 0.07f;
};
