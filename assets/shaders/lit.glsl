// Lit surfaces of the 3-D sets: "_MainTex" x vertex colour x "_Color", one directional light and an
// ambient term. "_Flat" 1 shades each triangle flat (faceted look); 0 uses the mesh normals. Both
// sides of a surface are lit as seen from the camera (cloth has no inside).
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _Flat 1

#pragma vertex
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
in vec3 aPosition;
in vec3 aNormal;
in vec2 aTexCoord;
in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Flat;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec3 n = _Flat > 0.5 ? cross(dFdx(vWorld), dFdy(vWorld)) : vNormal;
    n = length(n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    if (dot(n, toCamera) < 0.0) n = -n;
    float diffuse = max(dot(n, uLightDirection), 0.0);
    // A soft rim keeps silhouettes readable against the bright set.
    float rim = pow(1.0 - max(dot(n, toCamera), 0.0), 3.0) * 0.15;
    vec4 albedo = texture(_MainTex, vUv) * vColor * _Color;
    vec3 lit = albedo.rgb * (uAmbientColor + uLightColor * diffuse) + rim;
    fragColor = vec4(lit, albedo.a);
}
