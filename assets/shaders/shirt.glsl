// The shirt: dye soaked into knitted cotton. "_MainTex" is the dye (white where none has landed),
// "_OverlayMap" the pale marks the bands and creases left (alpha = strength), shown at
// "_OverlayOpacity". The knit is drawn in texture space (columns of small V stitches), so it bends
// with the cloth; dye gathers a little deeper between the stitches. Soft wrap-around light, lit from
// the side the camera sees (cloth has no inside), and a faint fuzzy sheen at grazing angles.
#pragma cull off
#pragma default _OverlayOpacity 0
#pragma default _KnitScale 150 190 0 0

#pragma vertex
#include "lit_vertex.glsl"

#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _OverlayMap;
uniform float _OverlayOpacity;
uniform vec4 _KnitScale;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

#include "lighting.glsl"

// 1 on a stitch's raised loop, 0 in the groove between stitches.
float Knit(vec2 uv) {
    vec2 p = uv * _KnitScale.xy;
    vec2 cell = fract(p) - 0.5;
    // Two slanted loops make the V of a knit stitch.
    float side = cell.x < 0.0 ? 1.0 : -1.0;
    vec2 q = vec2(cell.x + side * 0.25, cell.y + abs(cell.x) * 0.55 - 0.1);
    float loop = 1.0 - smoothstep(0.12, 0.32, length(q * vec2(2.2, 1.0)));
    // Fade the stitches out where they get smaller than a pixel, so they never shimmer.
    float size = length(fwidth(p));
    return mix(loop, 0.55, smoothstep(0.35, 0.9, size));
}

void main() {
    vec3 toCamera = ToCamera(vWorld);
    vec3 n = FacingNormal(vNormal, toCamera);

    float knit = Knit(vUv);
    vec3 dye = texture(_MainTex, vUv).rgb;
    // How much dye there is: white cloth takes none.
    float amount = clamp(1.0 - min(dye.r, min(dye.g, dye.b)), 0.0, 1.0);
    // Dye pools in the grooves; plain cotton shows its knit only faintly.
    vec3 cloth = dye * mix(0.94 + 0.06 * knit, 0.84 + 0.16 * knit, amount);

    // After the wash: the loose dye is rinsed out a little and the resist marks show.
    float lum = dot(cloth, vec3(0.3, 0.59, 0.11));
    cloth = mix(cloth, mix(cloth, vec3(lum), 0.08) * 0.96 + 0.05, _OverlayOpacity);
    vec4 overlay = texture(_OverlayMap, vUv);
    float resist = overlay.a * _OverlayOpacity;
    cloth = mix(cloth, overlay.rgb * (0.95 + 0.05 * knit), resist);

    // Soft light that wraps round the folds; cotton scatters, so even the shade stays light and warm.
    float wrap = clamp((dot(n, normalize(uLightDirection)) + 0.5) / 1.5, 0.0, 1.0);
    vec3 light = uAmbientColor * vec3(1.1, 1.07, 1.0) + uLightColor * wrap * 0.7;
    float sheen = Rim(n, toCamera, 2.5, 0.08);
    vec3 lit = cloth * light * vec3(1.0, 0.99, 0.97) + sheen * vec3(1.0, 0.98, 0.95);
    fragColor = vec4(lit, 1.0);
}
