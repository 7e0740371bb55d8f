// Shared helpers of the fluid passes. Velocities are in texture coordinates per second; the grid
// spacing is one texel (_Epsilon) in the same units.
out vec4 fragColor;

// A short time step never reaches zero, so the pressure passes can divide by it.
float SafeTimestep(float dt) { return max(dt, 1e-5); }

// The nearest half-float value. Fields are stored in half floats; storing a value that is already
// representable leaves nothing to the device's rounding, which on some drivers truncates. A field that
// is resampled every frame would otherwise drift down by a unit in the last place per frame.
float RoundToHalf(float x) {
    float magnitude = abs(x);
    if (magnitude < 6.1035156e-05) return round(x * 16777216.0) / 16777216.0;  // subnormal: steps of 2^-24
    float ulp = exp2(floor(log2(magnitude)) - 10.0);
    return round(x / ulp) * ulp;
}

vec4 RoundToHalf(vec4 v) { return vec4(RoundToHalf(v.x), RoundToHalf(v.y), RoundToHalf(v.z), RoundToHalf(v.w)); }

// The four neighbours one texel (eps) away: left, right, bottom, top.
struct Neighbours {
    vec4 l, r, b, t;
};

Neighbours Around(sampler2D field, vec2 uv, float eps) {
    Neighbours n;
    n.l = texture(field, uv - vec2(eps, 0.0));
    n.r = texture(field, uv + vec2(eps, 0.0));
    n.b = texture(field, uv - vec2(0.0, eps));
    n.t = texture(field, uv + vec2(0.0, eps));
    return n;
}
