in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaOnly;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    o_color = v_color * (u_alphaOnly > 0.5 ? vec4(1.0, 1.0, 1.0, t.r) : t);
}
