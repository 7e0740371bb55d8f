// Fills the whole target with one colour.
uniform vec4 _Color;
in vec2 vUv;
out vec4 fragColor;

void main() { fragColor = _Color; }
