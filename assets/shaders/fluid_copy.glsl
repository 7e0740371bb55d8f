// Copies one texture (the floor the fluid step is measured against).
uniform sampler2D _MainTex;
in vec2 vUv;
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, vUv); }
