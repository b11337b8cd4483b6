// After fog_modes.glsl and fog_by_uniform.glsl.
in vec2 v_disc;
in vec4 v_color;
in vec3 v_worldPos;
uniform sampler2D u_cookie;
uniform float u_textured;
uniform vec3 u_cameraPos;

out vec4 o_color;
void main() {
    float shape;
    if (u_textured > 0.5) {
        shape = texture(u_cookie, v_disc * 0.5 + 0.5).r;
    } else {
        float d = length(v_disc);
        shape = (1.0 - smoothstep(0.0, 1.0, d)) * step(d, 1.0);
    }
    float visibility = FogVisibility(length(u_cameraPos - v_worldPos));
    o_color = vec4(v_color.rgb * (shape * visibility), 1.0);
}
