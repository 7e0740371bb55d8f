// The dye inside a see-through bottle: "_BottomColor" (the dye), darker towards the bottom through the
// mesh's vertex colours, lit like the sets.
#pragma cull off
#pragma default _BottomColor 1 1 1 1

#pragma vertex
#include "lit_vertex.glsl"

#pragma fragment
uniform vec4 _BottomColor;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;

#include "lighting.glsl"

void main() {
    vec3 n = FacingNormal(vNormal, ToCamera(vWorld));
    vec3 albedo = vColor.rgb * _BottomColor.rgb;
    fragColor = vec4(albedo * Light(n), 1.0);
}
