// Sprites and particles: the picture x vertex colour (the renderer's or particle's colour) x "_Color",
// alpha blended, unlit.
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma queue transparent
#pragma default _Color 1 1 1 1

#pragma vertex
uniform mat4 uModel;
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aTexCoord;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, vUv) * vColor * _Color; }
