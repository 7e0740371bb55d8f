// Divergence of the velocity, in texels of displacement per step (central differences one texel
// apart), scaled by _Rdx and _Density; the pressure solve then works on a unit grid. Written to the
// packed grid of the pressure solve (see fluid_common.glsl): each fragment computes the four cells of
// its block from the twelve velocity texels around them.
#include "fluid_common.glsl"
uniform sampler2D _Velocity;
uniform float _Epsilon;
uniform float _Rdx;
uniform float _Density;
uniform float _Timestep;
in vec2 vUv;

// The velocity `offset` texels from the block's lower-left cell, clamped at the edges.
vec2 VelocityAt(ivec2 first, ivec2 offset) {
    ivec2 size = textureSize(_Velocity, 0);
    return texelFetch(_Velocity, clamp(first + offset, ivec2(0), size - 1), 0).xy;
}

void main() {
    ivec2 first = 2 * ivec2(gl_FragCoord.xy);
    // The two rows of the block, one texel beyond it on either side.
    float x0l = VelocityAt(first, ivec2(-1, 0)).x, x1l = VelocityAt(first, ivec2(-1, 1)).x;
    vec2 v00 = VelocityAt(first, ivec2(0, 0)), v10 = VelocityAt(first, ivec2(1, 0));
    vec2 v01 = VelocityAt(first, ivec2(0, 1)), v11 = VelocityAt(first, ivec2(1, 1));
    float x0r = VelocityAt(first, ivec2(2, 0)).x, x1r = VelocityAt(first, ivec2(2, 1)).x;
    // The two columns, one texel beyond the block below and above.
    float y0b = VelocityAt(first, ivec2(0, -1)).y, y1b = VelocityAt(first, ivec2(1, -1)).y;
    float y0t = VelocityAt(first, ivec2(0, 2)).y, y1t = VelocityAt(first, ivec2(1, 2)).y;
    // Right minus left and top minus bottom of each cell, in the block's channel order.
    vec4 dx = vec4(v10.x - x0l, x0r - v00.x, v11.x - x1l, x1r - v01.x);
    vec4 dy = vec4(v01.y - y0b, v11.y - y1b, y0t - v00.y, y1t - v10.y);
    float toGrid = SafeTimestep(_Timestep) / _Epsilon;
    fragColor = 0.5 * _Rdx * _Density * toGrid * (dx + dy);
}
