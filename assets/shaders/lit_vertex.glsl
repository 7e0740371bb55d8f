// The vertex stage of the lit meshes (the sets, the shirts, the bottles): world position, normal,
// texture coordinate and vertex colour. What a fragment stage does not read is left unused.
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
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aTexCoord;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
