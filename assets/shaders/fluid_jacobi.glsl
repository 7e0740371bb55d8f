// One Jacobi iteration of the pressure Poisson equation on a unit grid.
#include "fluid_common.glsl"
uniform sampler2D _Pressure;
uniform sampler2D _Divergence;
uniform float _Epsilon;
uniform float _Alpha;
uniform float _Beta;
in vec2 vUv;

void main() {
    Neighbours p = Around(_Pressure, vUv, _Epsilon);
    float divergence = texture(_Divergence, vUv).x;
    fragColor = vec4((p.l.x + p.r.x + p.b.x + p.t.x + _Alpha * divergence) * _Beta, 0.0, 0.0, 1.0);
}
