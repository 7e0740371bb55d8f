// The user interface: textured, vertex-coloured triangles in screen pixels, optionally greyed out.
#pragma blend alpha
#pragma zwrite off
#pragma ztest always
#pragma cull off
#pragma queue overlay

uniform mat4 uProjection;
uniform sampler2D _MainTex;
uniform float uGrey;

#pragma vertex
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition.xy, 0.0, 1.0);
}

#pragma fragment
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 c = texture(_MainTex, vUv) * vColor;
    // Greyed out: desaturated towards a soft, slightly darker grey.
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(l * 0.8 + 0.06), uGrey);
    fragColor = c;
}
