// The vertex stage of the lit meshes (the sets, the shirts, the bottles): world position, normal,
// texture coordinate and vertex colour. What a fragment stage does not read is left unused. A shader that
// defines LIT_TOWARDS_EYE (a distance in world units; it then declares uCameraPosition) has its surface
// drawn that much nearer the camera, along the line of sight, so it keeps its place on screen.
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
in vec3 aPosition;
in vec3 aNormal;
in vec2 aTexCoord;
in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#ifdef LIT_TOWARDS_EYE
    world.xyz += normalize(uCameraPosition - world.xyz) * LIT_TOWARDS_EYE;
#endif
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
