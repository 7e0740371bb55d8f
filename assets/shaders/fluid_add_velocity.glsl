// Adds a drop's impulse to the velocity. The impulse pushes outward from _Center, strongest half-way to
// _Radius and zero at the centre and the rim; the noise turns the direction aside and varies its
// strength, so the spread is ragged and keeps some swirl after the pressure projection.
#include "fluid_common.glsl"
#include "fluid_noise.glsl"
uniform sampler2D _Field;
uniform vec2 _Center;
uniform float _Radius;
uniform float _Strength;
in vec2 vUv;

void main() {
    vec4 velocity = texture(_Field, vUv);
    float radius = max(_Radius, 1e-5);
    vec2 fromCenter = vUv - _Center;
    float len = length(fromCenter);
    float q = len / radius;
    if (q >= 1.0) {
        fragColor = velocity;
        return;
    }
    vec4 drop = DropNoise(fromCenter, radius, 2.0);
    float fall = 1.0 - q * q;
    float weight = 3.0 * q * fall * fall;
    float angle = (drop.a - 0.5) * 3.0;
    vec2 outward = fromCenter / max(len, 1e-6);
    vec2 dir = vec2(outward.x * cos(angle) - outward.y * sin(angle), outward.x * sin(angle) + outward.y * cos(angle));
    velocity.xy += _Strength * weight * (0.5 + drop.r) * dir;
    fragColor = velocity;
}
