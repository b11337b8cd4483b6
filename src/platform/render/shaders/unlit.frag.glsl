// After fog_modes.glsl and fog_compiled.glsl.
#ifdef IC_BASE_MAP
#define IC_UV 1
#endif
in vec3 v_worldPos;
in vec3 v_normal;
#ifdef IC_UV
in vec2 v_uv;
#endif
#ifdef IC_VERTEX_COLOR
in vec4 v_color;
#endif
uniform vec4 u_baseColor;
uniform vec3 u_cameraPos;
#ifdef IC_BASE_MAP
uniform sampler2D u_baseMap;
uniform vec4 u_baseST;
#endif
#ifdef IC_ALPHA_CLIP
uniform float u_cutoff;
#endif

out vec4 o_color;
void main() {
    vec4 base = u_baseColor;
#ifdef IC_VERTEX_COLOR
    base *= v_color;
#endif
#ifdef IC_BASE_MAP
    base *= texture(u_baseMap, v_uv * u_baseST.xy + u_baseST.zw);
#endif
#ifdef IC_ALPHA_CLIP
    if (base.a < u_cutoff) discard;
#endif
#if defined(IC_FOG_ONLY)
    // Wholly beyond the end of linear fog: what any shading would end as.
    vec3 colour = u_fogColor;
#elif defined(IC_FOG)
    vec3 colour = mix(u_fogColor, base.rgb, FogVisibility(length(u_cameraPos - v_worldPos)));
#else
    vec3 colour = base.rgb;
#endif
    o_color = vec4(colour, base.a);
}
