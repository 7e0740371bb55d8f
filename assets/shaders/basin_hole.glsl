// The mouth of a basin sunk into the table: drawn before the basin's inside (and after the table), it
// leaves the picture as it is and pushes the depth back to the far plane, so the inside, the shirt and the
// water below the table top can show there while the table still hides them everywhere else.
#pragma cull off
#pragma blend premultiplied
#pragma ztest always
#pragma queue 2450

#pragma vertex
uniform mat4 uModel;
uniform mat4 uViewProjection;
in vec3 aPosition;

void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}

#pragma fragment
out vec4 fragColor;

void main() {
    fragColor = vec4(0.0);
    gl_FragDepth = 1.0;
}
