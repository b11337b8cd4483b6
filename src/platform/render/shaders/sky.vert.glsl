// After screen_triangle.glsl. The screen's triangle at the far plane. The
// far plane's points are an affine function of the screen position, so the
// view direction is worked out per corner and only normalised per fragment.
uniform mat4 u_inverseViewProj;
uniform vec3 u_cameraPos;
out vec3 v_dir;
void main() {
    vec2 p = ScreenTriangleCorner();
    vec4 far = u_inverseViewProj * vec4(p, 1.0, 1.0);
    v_dir = far.xyz / far.w - u_cameraPos;
    gl_Position = vec4(p, 1.0, 1.0);
}
