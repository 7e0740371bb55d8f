// Subtracts the pressure gradient from the velocity. The scale is the inverse of the divergence
// pass's, so _Rdx, _Density and the time step cancel and the result is divergence-free.
#include "fluid_common.glsl"
uniform sampler2D _Pressure;
uniform sampler2D _Velocity;
uniform float _Epsilon;
uniform float _Rdx;
uniform float _Density;
uniform float _Timestep;
in vec2 vUv;

void main() {
    Neighbours p = Around(_Pressure);
    vec4 velocity = TexelAt(_Velocity, ivec2(0));
    float scale = 0.5 * _Epsilon / (SafeTimestep(_Timestep) * max(_Rdx * _Density, 1e-6));
    velocity.xy -= scale * vec2(p.r.x - p.l.x, p.t.x - p.b.x);
    fragColor = velocity;
}
