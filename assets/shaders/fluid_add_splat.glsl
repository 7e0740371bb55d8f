// Lays dye over the colour field around _Center. The outline is shaped by the noise (soft blobs of the
// drop, the cloth's grain and weave), the edge fades the dye out towards a pale tint, and dye meeting
// other dye mixes the way pigments do (a blend of reflectances in log space and in linear space).
#include "fluid_common.glsl"
#include "fluid_noise.glsl"
uniform sampler2D _Field;
uniform vec2 _Center;
uniform float _Radius;
uniform vec4 _Color;
in vec2 vUv;

const float kMinReflectance = 0.004;

vec3 MixDye(vec3 cloth, vec3 dye, float amount) {
    vec3 a = max(cloth, vec3(kMinReflectance));
    vec3 b = max(dye, vec3(kMinReflectance));
    vec3 pigment = exp(mix(log(a), log(b), amount));
    vec3 linear = mix(cloth, dye, amount);
    return mix(pigment, linear, 0.35 * clamp(amount * (1.0 - amount) * 4.0, 0.0, 1.0));
}

void main() {
    vec4 field = texture(_Field, vUv);
    float radius = max(_Radius, 1e-5);
    vec2 fromCenter = vUv - _Center;
    float dist = length(fromCenter) / radius;
    // Beyond this the wet halo has faded out whatever the noise (its threshold 1.4 over the smallest noise
    // factor 0.7, plus the largest noise offset 0.2): an earlier cut would leave a hard ring.
    if (dist > 2.3) {
        fragColor = field;
        return;
    }
    vec4 drop = DropNoise(fromCenter, radius, 4.0);
    vec4 cloth = ClothNoise(vUv);
    // Distance to the outline, pushed in and out by the noise.
    float edge = dist * (1.0 - 0.6 * (drop.r - 0.5)) - 0.3 * (cloth.g - 0.5) - 0.12 * (cloth.b - 0.5);
    // Inside the outline the cloth takes the dye unevenly (mottled by the grain); more dye on the same
    // spot evens it out.
    float core = (1.0 - smoothstep(0.6, 1.0, edge)) * (0.84 + 0.16 * cloth.g);
    // A pale wet halo where the dye wicks along the threads beyond the outline.
    float halo = dist * (1.0 - 0.6 * (drop.a - 0.5)) - 0.15 * (cloth.b - 0.5) - 0.25 * (cloth.g - 0.5);
    float rim = (1.0 - smoothstep(0.9, 1.4, halo)) * (0.14 + 0.12 * cloth.b);
    // Dye gathers where it stops spreading: a slightly deeper tide line just inside the outline.
    float tide = smoothstep(0.5, 0.85, edge) * (1.0 - smoothstep(0.85, 1.0, edge));
    float amount = clamp(max(core * (1.0 + 0.18 * tide), rim), 0.0, 1.15);
    // Dye landing on dye mixes with it rather than covering it.
    float dyed = 1.0 - min(field.r, min(field.g, field.b));
    amount *= mix(1.0, 0.6, dyed * (1.0 - 0.5 * drop.g));
    fragColor = vec4(clamp(MixDye(field.rgb, _Color.rgb, amount), 0.0, 1.0), mix(field.a, _Color.a, min(amount, 1.0)));
}
