// Copies a texture of the target's size texel for texel.
uniform sampler2D _MainTex;
out vec4 fragColor;

void main() { fragColor = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }
