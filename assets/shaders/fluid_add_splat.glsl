// Lays dye over the colour field around _Center. The outline is shaped by the noise (soft blobs of the
// drop, the cloth's grain and weave), the edge wicks out along the knit's columns in uneven feathers
// towards a pale tint, and dye meeting other dye mixes the way dyes do on cotton.
//
// How dyes mix: each colour is an absorbance (-log of its reflectance); dyes on the same fibres add
// their absorbances, weighted by how much of each the fibres took. The cloth only holds so much: alpha
// keeps the room left in it (1 bare cotton .. 0 full, kCapacity dyes' worth). One dye alone fills only
// kOwnShare of the room and shows exactly its own colour however long it is poured; a second dye takes
// the room left and the two blend (yellow and blue give green, yellow and red orange), the later one a
// little ahead as it lies outermost on the fibres; no amount poured on top replaces the first. Alpha
// never reaches the picture: the painted texture is read back without it.
#include "fluid_common.glsl"
#include "fluid_noise.glsl"
uniform sampler2D _Field;
uniform vec2 _Center;
uniform float _Radius;
uniform vec4 _Color;
in vec2 vUv;

const float kMinReflectance = 0.004;
// Dyes' worth the cloth holds, and the share one dye alone takes of it.
const float kCapacity = 2.2;
const float kOwnShare = 1.0;
// The share of the grey of two dyes' overlap that does not show.
const float kClear = 0.75;

float Least(vec3 v) {
    return min(v.r, min(v.g, v.b));
}
vec3 Absorbance(vec3 reflectance) {
    return -log(max(reflectance, vec3(kMinReflectance)));
}
// The absorbance shown for `units` of dye that add up to `sum`: past one dye's worth the colour is the
// dyes' weighted blend, a little deeper where they overlap.
float Shown(float units) {
    return max(units, 1.0) / (1.0 + 0.2 * max(units - 1.0, 0.0));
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
    // The dye the fibres take from this drop: what it brings, at most the room left.
    float units = kCapacity * (1.0 - clamp(field.a, 0.0, 1.0));
    // The same dye again (by the colour one unit of what is there would give, so a pale tint of it
    // counts): it only deepens the spot up to its own share.
    vec3 held = Absorbance(field.rgb) * Shown(units);
    vec3 dye = Absorbance(_Color.rgb);
    float apart = length(held / max(units, 1e-3) - dye) / max(length(dye), 0.05);
    float same = units < 0.02 ? 1.0 : 1.0 - smoothstep(0.12, 0.35, apart);
    float take = clamp(mix(kCapacity, kOwnShare, same) - units, 0.0, amount);
    vec3 sum = held + take * dye;
    // Where two dyes meet, each still passes the light the other does: take out most of the grey that
    // adding them makes beyond what each brought, so the blend stays as clear as dyes blend on cotton
    // (a bright green of yellow and blue, not an olive).
    float mud = max(Least(sum) - Least(held) - take * Least(dye), 0.0);
    sum -= kClear * mud;
    float after = units + take;
    vec3 dyed = exp(-sum / max(Shown(after), 1e-4));
    fragColor = vec4(clamp(dyed, 0.0, 1.0), 1.0 - after / kCapacity);
}
