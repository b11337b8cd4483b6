// The vertex stage of both the lit and the unlit program. Few outputs:
// llvmpipe spends its time on vertices and on interpolating what they pass
// on, so uv and colour go only to variants that use them, and what can be
// worked out per fragment (the shadow map position) is.
#if defined(IC_BASE_MAP) || defined(IC_EMISSION_MAP)
#define IC_UV 1
#endif
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
out vec3 v_worldPos;
out vec3 v_normal;
#ifdef IC_UV
out vec2 v_uv;
#endif
#ifdef IC_VERTEX_COLOR
out vec4 v_color;
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
#ifdef IC_UV
    v_uv = a_uv;
#endif
#ifdef IC_VERTEX_COLOR
    v_color = a_color;
#endif
    gl_Position = u_viewProj * world;
}
