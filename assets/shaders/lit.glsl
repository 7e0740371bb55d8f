// Lit surfaces of the 3-D sets: "_MainTex" x vertex colour x "_Color", one directional light and an
// ambient term. "_Flat" 1 shades each triangle flat (faceted look); 0 uses the mesh normals. Both
// sides of a surface are lit as seen from the camera (cloth has no inside).
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _Flat 1

#pragma vertex
#include "lit_vertex.glsl"

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Flat;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

#include "lighting.glsl"

void main() {
    vec3 toCamera = ToCamera(vWorld);
    vec3 n = FacingNormal(_Flat > 0.5 ? FlatNormal(vWorld) : vNormal, toCamera);
    // A soft rim keeps silhouettes readable against the bright set.
    float rim = Rim(n, toCamera, 3.0, 0.15);
    vec4 albedo = texture(_MainTex, vUv) * vColor * _Color;
    vec3 lit = albedo.rgb * Light(n) + rim;
    fragColor = vec4(lit, albedo.a);
}
