// How the splat and impulse passes read the noise texture. Its channels (a tiling texture):
//   r  large soft blobs (outline of a drop)
//   g  fine grain of the cloth
//   b  the weave: threads along both axes
//   a  a second set of blobs, independent of r (direction of the creep)
uniform sampler2D _Noise;
uniform float _Random;

// A changing offset from the time in seconds, so drops on the same spot are shaped differently.
vec2 NoiseOffset() {
    return fract(vec2(_Random * 0.7548777, _Random * 0.5698403) * 13.0);
}

// Noise that belongs to the drop: scales with its radius (`detail` noise cells per radius, about) and
// moves with _Random.
vec4 DropNoise(vec2 fromCenter, float radius, float detail) {
    return texture(_Noise, fromCenter / radius * (0.055 * detail) + NoiseOffset());
}

// Noise that belongs to the cloth: fixed in texture space.
vec4 ClothNoise(vec2 uv) { return texture(_Noise, uv * 2.5); }
