// Divergence of the velocity, in texels of displacement per step (central differences one texel
// apart), scaled by _Rdx and _Density; the pressure solve then works on a unit grid.
#include "fluid_common.glsl"
uniform sampler2D _Velocity;
uniform float _Epsilon;
uniform float _Rdx;
uniform float _Density;
uniform float _Timestep;
in vec2 vUv;

void main() {
    Neighbours v = Around(_Velocity);
    float toGrid = SafeTimestep(_Timestep) / _Epsilon;
    float divergence = 0.5 * _Rdx * _Density * toGrid * ((v.r.x - v.l.x) + (v.t.y - v.b.y));
    fragColor = vec4(divergence, 0.0, 0.0, 1.0);
}
