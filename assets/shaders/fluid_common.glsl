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

// A field's texel at this fragment, moved by `offset` texels and clamped at the edges. Every pass draws
// into a target of its fields' size, so this reads exactly the texel a texture coordinate at the
// texel's centre would, whatever the texture's filtering and however the coordinate was interpolated.
vec4 TexelAt(sampler2D field, ivec2 offset) {
    ivec2 size = textureSize(field, 0);
    return texelFetch(field, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), size - 1), 0);
}

// The four neighbours one texel away: left, right, bottom, top.
struct Neighbours {
    vec4 l, r, b, t;
};

Neighbours Around(sampler2D field) {
    Neighbours n;
    n.l = TexelAt(field, ivec2(-1, 0));
    n.r = TexelAt(field, ivec2(1, 0));
    n.b = TexelAt(field, ivec2(0, -1));
    n.t = TexelAt(field, ivec2(0, 1));
    return n;
}

// The pressure solve works on a packed grid: each texel of the divergence and pressure textures holds a
// 2x2 block of cells, so those textures are half the side of the others (rounded up; on an odd side the
// last column and row of blocks hold one cell each, the rest is padding). The channels of the block
// whose lower-left cell is (x, y): r (x, y), g (x + 1, y), b (x, y + 1), a (x + 1, y + 1).

// The cell of packed `field` at this full-size fragment, moved by `offset` cells and clamped at the
// edges of a grid of `cells` cells a side: the value an unpacked field would give at TexelAt.
float CellAt(sampler2D field, ivec2 offset, int cells) {
    ivec2 cell = clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), ivec2(cells - 1));
    vec4 block = texelFetch(field, cell >> 1, 0);
    ivec2 odd = cell & 1;
    if (odd.y == 0) return odd.x == 0 ? block.r : block.g;
    return odd.x == 0 ? block.b : block.a;
}
