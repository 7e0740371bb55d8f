// A finished shirt worn by a customer: the dye texture "_MainTex" with the washed pattern overlay
// "_OverlayMap" laid over it by its alpha at "_OverlayOpacity", shaded smooth like the rest of her.
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _OverlayOpacity 0

#pragma vertex
#include "lit_vertex.glsl"

#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _OverlayMap;
uniform float _OverlayOpacity;
uniform vec4 _Color;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

#include "lighting.glsl"

void main() {
    vec3 toCamera = ToCamera(vWorld);
    vec3 n = FacingNormal(vNormal, toCamera);
    vec3 dye = texture(_MainTex, vUv).rgb;
    vec4 overlay = texture(_OverlayMap, vUv);
    vec3 albedo = mix(dye, overlay.rgb, clamp(overlay.a * _OverlayOpacity, 0.0, 1.0)) * vColor.rgb * _Color.rgb;
    fragColor = vec4(albedo * Light(n) + Rim(n, toCamera, 3.0, 0.15), 1.0);
}
