// The dye inside a see-through bottle: "_BottomColor" (the dye), darker towards the bottom through the
// mesh's vertex colours, lit like the sets.
#pragma cull off
#pragma default _BottomColor 1 1 1 1

#pragma vertex
#include "bottle_vertex.glsl"

#pragma fragment
uniform vec4 _BottomColor;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec3 n = normalize(vNormal);
    if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
    float diffuse = max(dot(n, uLightDirection), 0.0);
    vec3 albedo = vColor.rgb * _BottomColor.rgb;
    fragColor = vec4(albedo * (uAmbientColor + uLightColor * diffuse), 1.0);
}
