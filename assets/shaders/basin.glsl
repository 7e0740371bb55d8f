// The body of a wash basin: "_Style" 0 tin (brushed, with a rolled rim and rivets), 1 wood (staves with
// grain and iron hoops), 2 marble (white stone with grey veins); tinted by "_Color". World-space
// patterns, so the inside, the floor and the rim match. Lit from the side the camera sees.
#pragma cull off
#pragma queue 2451
#pragma default _Color 1 1 1 1
#pragma default _Style 0

#pragma vertex
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
in vec3 aPosition;
in vec3 aNormal;
out vec3 vWorld;
out vec3 vLocal;
out vec3 vNormal;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vLocal = aPosition;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}

#pragma fragment
uniform vec4 _Color;
uniform float _Style;
in vec3 vWorld;
in vec3 vLocal;
in vec3 vNormal;
out vec4 fragColor;

#include "lighting.glsl"

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
float Fbm(vec2 p) {
    float v = 0.0, a = 0.5;
    for (int i = 0; i < 4; ++i) { v += a * Noise(p); p *= 2.03; a *= 0.5; }
    return v;
}

void main() {
    vec3 toCamera = ToCamera(vWorld);
    vec3 n = FacingNormal(vNormal, toCamera);
    // Along the surface: horizontal faces by x and z, walls by their run and the height.
    vec2 s = abs(n.y) > 0.7 ? vLocal.xz : vec2(vLocal.x + vLocal.z, vLocal.y);

    vec3 albedo;
    float shine = 0.0;
    if (_Style < 0.5) {
        float brushed = Noise(vec2(s.x * 2.0, s.y * 160.0)) * 0.08;
        albedo = vec3(0.78, 0.8, 0.83) * (0.94 + brushed);
        float rivet = 1.0 - smoothstep(0.025, 0.035, length(fract(s * vec2(3.0, 4.0)) - 0.5));
        albedo *= 1.0 - 0.12 * rivet;
        shine = 0.55;
    } else if (_Style < 1.5) {
        float stave = fract(s.x * 3.2);
        float grain = sin(s.y * 40.0 + Fbm(s * vec2(3.0, 12.0)) * 8.0) * 0.5 + 0.5;
        albedo = mix(vec3(0.62, 0.4, 0.24), vec3(0.74, 0.5, 0.3), grain * 0.6 + Hash(vec2(floor(s.x * 3.2), 1.0)) * 0.4);
        albedo *= 1.0 - 0.35 * (1.0 - smoothstep(0.0, 0.04, stave)) ;
        float hoop = abs(n.y) < 0.7 ? 1.0 - smoothstep(0.04, 0.05, abs(fract(s.y * 1.4) - 0.5)) : 0.0;
        albedo = mix(albedo, vec3(0.3, 0.3, 0.33), hoop);
        shine = 0.12 + 0.4 * hoop;
    } else {
        float vein = Fbm(s * 2.5 + vec2(Fbm(s * 1.3) * 2.0));
        float lines = 1.0 - smoothstep(0.0, 0.06, abs(sin(vein * 9.0)));
        albedo = mix(vec3(0.95, 0.94, 0.92), vec3(0.55, 0.56, 0.6), lines * 0.7);
        albedo *= 0.96 + 0.04 * Noise(s * 20.0);
        shine = 0.35;
    }
    albedo *= _Color.rgb;

    float wrap = clamp((dot(n, uLightDirection) + 0.35) / 1.35, 0.0, 1.0);
    vec3 halfway = normalize(uLightDirection + toCamera);
    float spec = pow(max(dot(n, halfway), 0.0), 40.0) * shine;
    vec3 lit = albedo * (uAmbientColor + uLightColor * wrap * 0.6) + spec * uLightColor;
    fragColor = vec4(lit, 1.0);
}
