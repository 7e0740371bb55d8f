// Subtracts the pressure gradient from the velocity. The scale is the inverse of the divergence
// pass's, so _Rdx, _Density and the time step cancel and the result is divergence-free. The pressure
// is on the packed grid (see fluid_common.glsl); the velocity and this pass are full size.
#include "fluid_common.glsl"
uniform sampler2D _Pressure;
uniform sampler2D _Velocity;
uniform float _Epsilon;
uniform float _Rdx;
uniform float _Density;
uniform float _Timestep;
in vec2 vUv;

void main() {
    int cells = textureSize(_Velocity, 0).x;
    float l = CellAt(_Pressure, ivec2(-1, 0), cells);
    float r = CellAt(_Pressure, ivec2(1, 0), cells);
    float b = CellAt(_Pressure, ivec2(0, -1), cells);
    float t = CellAt(_Pressure, ivec2(0, 1), cells);
    vec4 velocity = TexelAt(_Velocity, ivec2(0));
    float scale = 0.5 * _Epsilon / (SafeTimestep(_Timestep) * max(_Rdx * _Density, 1e-6));
    velocity.xy -= scale * vec2(r - l, t - b);
    fragColor = velocity;
}
