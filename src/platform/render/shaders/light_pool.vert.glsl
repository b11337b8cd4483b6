// A pool is a square on its object's horizontal plane; v_disc runs -1..1 across it.
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_disc;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_disc;
out vec4 v_color;
out vec3 v_worldPos;
void main() {
    v_disc = a_disc;
    v_color = a_color;
    v_worldPos = a_position;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
