// Each particle is four vertices at its centre; the corner moves them out
// along the camera's right and up axes.
layout(location = 0) in vec3 a_center;
layout(location = 1) in vec3 a_cornerSize;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProj;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
    vec3 world = a_center + (u_cameraRight * a_cornerSize.x + u_cameraUp * a_cornerSize.y) * (0.5 * a_cornerSize.z);
    v_corner = a_cornerSize.xy;
    v_color = a_color;
    v_worldPos = world;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
