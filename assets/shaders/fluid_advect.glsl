// Semi-Lagrangian advection: follow the velocity back over the time step and take the field from there,
// filtered bilinearly, times _Dissipation (the share kept per step). Unconditionally stable, so any frame
// time is safe.
//
// The filtering is done here rather than by the sampler, so that a field that is the same all around a
// point (white cloth, still water) comes back exactly, frame after frame.
#include "fluid_common.glsl"
uniform sampler2D _Velocity;
uniform sampler2D _Field;
uniform float _Dissipation;
uniform float _Timestep;
in vec2 vUv;

vec4 Bilinear(sampler2D field, vec2 uv) {
    ivec2 size = textureSize(field, 0);
    vec2 texel = uv * vec2(size) - 0.5;
    vec2 base = floor(texel);
    vec2 f = texel - base;
    ivec2 i0 = clamp(ivec2(base), ivec2(0), size - 1);
    ivec2 i1 = clamp(ivec2(base) + 1, ivec2(0), size - 1);
    vec4 a = texelFetch(field, ivec2(i0.x, i0.y), 0);
    vec4 b = texelFetch(field, ivec2(i1.x, i0.y), 0);
    vec4 c = texelFetch(field, ivec2(i0.x, i1.y), 0);
    vec4 d = texelFetch(field, ivec2(i1.x, i1.y), 0);
    // a + (b - a) * f keeps equal neighbours exactly (mix() may not, and half-float targets can truncate
    // the last bit, which would darken white cloth a little every frame).
    vec4 bottom = a + (b - a) * f.x;
    vec4 top = c + (d - c) * f.x;
    return bottom + (top - bottom) * f.y;
}

// Below this displacement in texels per step the field stays put: the cloth holds dye that barely moves,
// and repeated sub-texel resampling would only blur it and accumulate rounding.
const float kRestTexels = 0.02;

void main() {
    vec2 velocity = TexelAt(_Velocity, ivec2(0)).xy;
    vec2 step = velocity * _Timestep;
    vec2 size = vec2(textureSize(_Field, 0));
    vec2 from = length(step * size) < kRestTexels ? vUv : vUv - step;
    fragColor = RoundToHalf(Bilinear(_Field, from) * _Dissipation);
}
