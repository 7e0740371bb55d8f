// The water of a wash basin, on a flat grid lying in its object's xy plane (facing -z, which the basin
// turns upwards). The surface rolls with small ripples, rises in a wave by "_WaveSize", tilts with the
// slosh of "_WobbleX"/"_WobbleZ" and takes on the dye: "_ColorOveride" (0 plain .. 3 fully dyed) mixes in
// swirls of "_BaseColor1" and "_BaseColor2" (a transparent second colour: the first one alone).
#pragma cull off
#pragma blend alpha
#pragma zwrite off
#pragma queue transparent
#pragma default _WaveSize 0.02
#pragma default _ColorOveride 0
#pragma default _BaseColor1 1 1 1 0
#pragma default _BaseColor2 0 0 0 0
#pragma default _WaterColor 0.45 0.82 0.9 0.62
#pragma default _Size 2.6 2.0 0 0

uniform float _WaveSize;
uniform float _WobbleX;
uniform float _WobbleZ;
uniform vec4 _Size;
uniform float uTime;

// Height of the surface over the local point p (object units), towards -z.
float Height(vec2 p) {
    float ripples = sin(p.x * 7.0 + uTime * 2.3) * 0.35 + sin(p.y * 9.0 - uTime * 1.9) * 0.3 +
                    sin((p.x + p.y) * 5.0 + uTime * 1.4) * 0.35;
    // The wave rolls out from the middle, where the shirt goes in.
    float r = length(p / max(_Size.xy, vec2(0.01)));
    float ring = cos(r * 14.0 - uTime * 7.0) * (1.0 - smoothstep(0.0, 0.6, r));
    float slosh = (_WobbleX * p.x / max(_Size.x, 0.01) + _WobbleZ * p.y / max(_Size.y, 0.01)) * 6.0;
    return 0.012 * ripples + _WaveSize * (0.35 + 0.65 * ring) * 0.8 + slosh;
}

#pragma vertex
uniform mat4 uModel;
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aTexCoord;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vLocal;

void main() {
    vec2 p = aPosition.xy;
    float h = Height(p);
    float e = 0.02;
    float hx = (Height(p + vec2(e, 0.0)) - Height(p - vec2(e, 0.0))) / (2.0 * e);
    float hy = (Height(p + vec2(0.0, e)) - Height(p - vec2(0.0, e))) / (2.0 * e);
    vec4 world = uModel * vec4(p, aPosition.z - h, 1.0);
    vWorld = world.xyz;
    // The local normal of the raised surface (towards -z), into world space.
    vNormal = normalize(mat3(uModel) * vec3(hx, hy, -1.0));
    vLocal = p;
    gl_Position = uViewProjection * world;
}

#pragma fragment
uniform float _ColorOveride;
uniform vec4 _BaseColor1;
uniform vec4 _BaseColor2;
uniform vec4 _WaterColor;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uAmbientColor;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vLocal;
out vec4 fragColor;

void main() {
    vec3 n = normalize(vNormal);
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    if (dot(n, toCamera) < 0.0) n = -n;

    // Swirls of the two dyes spreading through the water.
    vec2 q = vLocal * 1.3;
    float swirl = sin(q.x * 1.7 + sin(q.y * 2.3 + uTime * 0.5) * 1.2 + uTime * 0.3) *
                      sin(q.y * 1.9 + sin(q.x * 1.4 - uTime * 0.4) * 1.1) * 0.5 + 0.5;
    vec3 second = _BaseColor2.a > 0.0 ? _BaseColor2.rgb : _BaseColor1.rgb;
    vec3 dye = mix(_BaseColor1.rgb, second, smoothstep(0.2, 0.8, swirl));
    float dyed = clamp(_ColorOveride / 3.0, 0.0, 1.0);
    dyed = dyed * (2.0 - dyed);
    // Dyed water stays water: a little of its own colour shows through, and so does what is in it.
    vec3 base = mix(_WaterColor.rgb, mix(dye, _WaterColor.rgb, 0.18), dyed);
    float alpha = mix(_WaterColor.a, 0.74, dyed);

    // Light through the surface, a bright glint and the sky at grazing angles.
    float diffuse = clamp(dot(n, uLightDirection) * 0.5 + 0.5, 0.0, 1.0);
    vec3 halfway = normalize(uLightDirection + toCamera);
    float glint = pow(max(dot(n, halfway), 0.0), 90.0) * 0.9;
    float fresnel = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0);
    // Thin bright caustic lines drifting over the surface.
    vec2 c = vLocal * 6.0 + vec2(sin(vLocal.y * 4.0 + uTime * 0.9), cos(vLocal.x * 3.0 - uTime * 0.7)) * 0.6;
    float web = abs(sin(c.x) + sin(c.y) + sin((c.x + c.y) * 0.7));
    float caustic = (1.0 - smoothstep(0.0, 0.35, web)) * 0.16;
    vec3 color = base * (0.72 + 0.4 * diffuse) + caustic * (1.0 - 0.6 * dyed);
    color = mix(color, vec3(0.92, 0.97, 1.0), fresnel * 0.35) + glint;
    fragColor = vec4(color, clamp(alpha + fresnel * 0.2 + glint, 0.0, 1.0));
}
