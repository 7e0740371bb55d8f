// The vertex stage of the bottles' shaders: world position, normal and vertex colour for lighting.
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}

