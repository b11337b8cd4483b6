// After fog_modes.glsl and fog_by_uniform.glsl.
in vec2 v_corner;
in vec4 v_color;
in vec3 v_worldPos;
uniform sampler2D u_baseMap;
uniform vec4 u_baseColor;
uniform float u_textured;
uniform float u_additive;
uniform vec3 u_cameraPos;

out vec4 o_color;
void main() {
    vec4 c = v_color * u_baseColor;
    if (u_textured > 0.5) {
        c *= texture(u_baseMap, v_corner * 0.5 + 0.5);
    } else {
        c.a *= 1.0 - smoothstep(0.4, 1.0, length(v_corner));
    }
    float visibility = FogVisibility(length(u_cameraPos - v_worldPos));
    if (u_additive > 0.5) {
        o_color = vec4(c.rgb * c.a * visibility, 1.0);
    } else {
        o_color = vec4(mix(u_fogColor, c.rgb, visibility), c.a);
    }
}
