// Dye bottles: glossy plastic. The body is "_Color" (tinted with the dye, or a plain plastic colour)
// at "_Color"'s alpha; see-through bodies draw after the dye inside them. A soft highlight from the
// light and a rim keep the round shapes readable from above.
#pragma cull off
#pragma blend alpha
#pragma queue transparent
#pragma default _Color 1 1 1 1
#pragma default _Gloss 0.6

#pragma vertex
#include "lit_vertex.glsl"

#pragma fragment
uniform vec4 _Color;
uniform float _Gloss;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;

#include "lighting.glsl"

void main() {
    vec3 toCamera = ToCamera(vWorld);
    vec3 n = FacingNormal(vNormal, toCamera);
    vec3 halfway = normalize(uLightDirection + toCamera);
    float highlight = pow(max(dot(n, halfway), 0.0), 40.0) * _Gloss;
    float rim = Rim(n, toCamera, 3.0, 0.2);
    vec4 albedo = vColor * _Color;
    vec3 lit = albedo.rgb * Light(n) + vec3(highlight + rim);
    fragColor = vec4(lit, clamp(albedo.a + highlight, 0.0, 1.0));
}
