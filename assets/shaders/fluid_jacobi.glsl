// One Jacobi iteration of the pressure Poisson equation on a unit grid.
//
// Half of a frame step's passes are this one, so it reads as little as it can: only the channel it
// uses, and the neighbours through constant texel offsets of the point-filtered pressure (clamped at
// the edges by the sampler), which software renderers fetch fastest.
#include "fluid_common.glsl"
uniform sampler2D _Pressure;
uniform sampler2D _Divergence;
uniform float _Epsilon;  // one texel; the neighbours are read by texel offsets
uniform float _Alpha;
uniform float _Beta;
in vec2 vUv;

void main() {
    float l = textureOffset(_Pressure, vUv, ivec2(-1, 0)).x;
    float r = textureOffset(_Pressure, vUv, ivec2(1, 0)).x;
    float b = textureOffset(_Pressure, vUv, ivec2(0, -1)).x;
    float t = textureOffset(_Pressure, vUv, ivec2(0, 1)).x;
    float divergence = texture(_Divergence, vUv).x;
    fragColor = vec4((l + r + b + t + _Alpha * divergence) * _Beta, 0.0, 0.0, 1.0);
}
