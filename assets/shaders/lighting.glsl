// The light of the 3-D sets, for fragment stages: one directional light (uLightDirection points
// towards it) with its colour, an ambient term, and the camera that sees the surface.
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;

// From the surface towards the camera, unit length.
vec3 ToCamera(vec3 world) { return normalize(uCameraPosition - world); }

// The normal of the triangle under this fragment, for a faceted look (not unit length).
vec3 FlatNormal(vec3 world) { return cross(dFdx(world), dFdy(world)); }

// Unit length and turned towards the camera, so both sides of a surface are lit as seen (cloth and
// thin plastic have no inside); straight up where the mesh gives no normal.
vec3 FacingNormal(vec3 n, vec3 toCamera) {
    n = length(n) > 0.0 ? normalize(n) : vec3(0.0, 1.0, 0.0);
    return dot(n, toCamera) < 0.0 ? -n : n;
}

// The ambient term plus the directional light falling on a surface of unit normal n.
vec3 Light(vec3 n) { return uAmbientColor + uLightColor * max(dot(n, uLightDirection), 0.0); }

// Brighter towards grazing angles, which keeps round shapes and silhouettes readable.
float Rim(vec3 n, vec3 toCamera, float power, float strength) {
    return pow(1.0 - max(dot(n, toCamera), 0.0), power) * strength;
}
