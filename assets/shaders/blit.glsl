// Draws a texture over the whole target with the texture's own filtering.
uniform sampler2D _MainTex;
in vec2 vUv;
out vec4 fragColor;

void main() { fragColor = texture(_MainTex, vUv); }
