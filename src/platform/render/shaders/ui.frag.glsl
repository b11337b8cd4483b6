in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaOnly;
uniform sampler2D u_mask;
uniform float u_masked;
uniform vec4 u_maskRect;
uniform vec4 u_maskUv;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    o_color = v_color * (u_alphaOnly > 0.5 ? vec4(1.0, 1.0, 1.0, t.r) : t);
    if (u_masked > 0.5) {
        vec2 f = clamp((gl_FragCoord.xy - u_maskRect.xy) / u_maskRect.zw, 0.0, 1.0);
        o_color.a *= texture(u_mask, mix(u_maskUv.xy, u_maskUv.zw, f)).a;
    }
}
