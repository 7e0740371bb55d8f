// A finished shirt worn by a customer: the dye texture "_MainTex" with the washed pattern overlay
// "_OverlayMap" laid over it by its alpha at "_OverlayOpacity", lit flat like the rest of the set.
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _OverlayOpacity 0

#pragma vertex
uniform mat4 uModel;
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}

#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _OverlayMap;
uniform float _OverlayOpacity;
uniform vec4 _Color;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec3 n = cross(dFdx(vWorld), dFdy(vWorld));
    n = length(n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    if (dot(n, toCamera) < 0.0) n = -n;
    float diffuse = max(dot(n, uLightDirection), 0.0);
    float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * 0.15;
    vec3 dye = texture(_MainTex, vUv).rgb;
    vec4 overlay = texture(_OverlayMap, vUv);
    vec3 albedo = mix(dye, overlay.rgb, clamp(overlay.a * _OverlayOpacity, 0.0, 1.0)) * vColor.rgb * _Color.rgb;
    fragColor = vec4(albedo * (uAmbientColor + uLightColor * diffuse) + rim, 1.0);
}
