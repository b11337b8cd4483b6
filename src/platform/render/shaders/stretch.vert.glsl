// After screen_triangle.glsl. The screen's triangle, reading the picture
// stretched over it.
out vec2 v_uv;
void main() {
    vec2 p = ScreenTriangleCorner();
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
