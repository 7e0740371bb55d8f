// Rubber bands. A band is a thin tube in its colour ("_Color"), lit with a small sheen and shaded darker
// towards its silhouette, so that it stays round and visible on cloth of any colour, a white band on a
// white shirt included. "_Outline" 1 draws the band's rim instead: a flattened shell round the tube whose
// triangles face inwards, so only its far side shows, as a deep shade of the band's colour just outside
// the tube and where it presses into the cloth. Both are opaque and cheap: no texture, one light.
#pragma cull back
#pragma default _Color 1 1 1 1
#pragma default _Outline 0
#pragma default _RimLift 0

#pragma vertex
// The rim comes towards the eye by "_RimLift" (in the band's own units): its far side then stays in
// front of the cloth the band presses into, yet behind the near half of the tube.
uniform vec3 uCameraPosition;
uniform float _RimLift;
#define LIT_TOWARDS_EYE (_RimLift * length(uModel[2].xyz))
#include "lit_vertex.glsl"

#pragma fragment
uniform vec4 _Color;
uniform float _Outline;
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;

#include "lighting.glsl"

// How dark the rim is against the band's own colour, and the least it keeps of the colour on dark bands.
const float kRimShade = 0.56;
const float kRimFloor = 0.02;

void main() {
    if (_Outline > 0.5) {
        // Warm, as the shade in a fold of rubber is, never the cold grey of metal.
        fragColor = vec4(_Color.rgb * kRimShade * vec3(1.12, 1.0, 0.88) + kRimFloor, 1.0);
        return;
    }
    vec3 toCamera = ToCamera(vWorld);
    vec3 n = FacingNormal(vNormal, toCamera);
    float facing = max(dot(n, toCamera), 0.0);
    // Rubber is soft: the light wraps round the tube, which only dims a little at its sides.
    vec3 light = uAmbientColor + uLightColor * (dot(n, uLightDirection) * 0.5 + 0.5);
    float occlusion = mix(0.8, 1.0, facing);
    // A small, soft highlight: the satin sheen of rubber that tells a black band from its shadow on dark
    // cloth.
    vec3 halfway = normalize(uLightDirection + toCamera);
    float sheen = pow(max(dot(n, halfway), 0.0), 14.0) * 0.2;
    // Rubber is a little translucent: towards the tube's edges, where the eye looks through less of it,
    // the light comes through in a clearer, deeper tint of the band's colour.
    vec3 through = _Color.rgb * _Color.rgb * pow(1.0 - facing, 2.0) * 0.45 * uLightColor;
    // Light bands are milky rather than chalk white: the rubber takes a faint warm cast.
    float pale = smoothstep(0.6, 0.95, min(_Color.r, min(_Color.g, _Color.b)));
    vec3 rubber = _Color.rgb * mix(vec3(1.0), vec3(1.0, 0.95, 0.86), pale);
    vec3 lit = rubber * light * occlusion + through + uLightColor * sheen;
    fragColor = vec4(lit, _Color.a);
}
