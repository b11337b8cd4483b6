/*
 * Holds the GLSL text of the built-in programs, which ShaderLibrary pairs into vertex and fragment
 * stages. The mesh sources are cut down by the #define lines of the requested variant, while the
 * others choose at run time through uniforms. Shared pieces such as fog and the screen triangle
 * are macros that expand to string literals, so the compiler joins them with the raw strings
 * around them. Inputs and outputs are matched by name between stages, and attribute locations have
 * to agree with the vertex layouts the passes set up.
 */
#include "platform/render/ShaderSources.h"

namespace ic::shader_sources {

// Fog: u_fog.x is the mode (0 none, 1 linear, 2 exponential, 3 squared
// exponential), y the density, z the start and w the end distance.
#define IC_FOG_MODES                                                     \
    "uniform vec4 u_fog;\n"                                              \
    "uniform vec3 u_fogColor;\n"                                         \
    "float LinearFog(float d) { return clamp((u_fog.w - d) / max(u_fog.w - u_fog.z, 1e-4), 0.0, 1.0); }\n" \
    "float ExpFog(float d) { return clamp(exp(-u_fog.y * d), 0.0, 1.0); }\n" \
    "float Exp2Fog(float d) { float k = u_fog.y * d; return clamp(exp(-k * k), 0.0, 1.0); }\n"

// Picks the mode at run time, for the particle and light pool programs, which have a single form.
// The limits lie halfway between the whole mode numbers, so float rounding can't select the wrong
// one. The result is 1 for a clear view and 0 for full fog. Linear fog from 10 to 60 gives (60 -
// 35) / 50 = 0.5 at distance 35. With a density of 0.02 both exponential forms give about 0.37 at
// distance 50, but at 100 the plain one gives 0.14 and the squared one 0.02.
#define IC_FOG_FUNCTION                                                  \
    IC_FOG_MODES                                                         \
    "float FogVisibility(float d) {\n"                                   \
    "    if (u_fog.x < 0.5) return 1.0;\n"                               \
    "    if (u_fog.x < 1.5) return LinearFog(d);\n"                      \
    "    if (u_fog.x < 2.5) return ExpFog(d);\n"                         \
    "    return Exp2Fog(d);\n"                                           \
    "}\n"

// The same with the mode compiled in (IC_FOG_LINEAR, IC_FOG_EXP or
// IC_FOG_EXP2), for the mesh programs that shade most of the screen.
#define IC_FOG_VARIANT_FUNCTION                                          \
    IC_FOG_MODES                                                         \
    "float FogVisibility(float d) {\n"                                   \
    "#if defined(IC_FOG_LINEAR)\n"                                       \
    "    return LinearFog(d);\n"                                         \
    "#elif defined(IC_FOG_EXP)\n"                                        \
    "    return ExpFog(d);\n"                                            \
    "#else\n"                                                            \
    "    return Exp2Fog(d);\n"                                           \
    "#endif\n"                                                           \
    "}\n"

// One triangle that covers the screen: its corners in clip space, by vertex number.
#define IC_SCREEN_TRIANGLE \
    "vec2 ScreenTriangleCorner() { return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0); }\n"

// Few outputs: llvmpipe spends its time on vertices and on interpolating
// what they pass on, so uv and colour go only to variants that use them, and
// what can be worked out per fragment (the shadow map position) is.
const std::string_view kLitVertex = R"(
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
)";

// Features are compiled in or out (see ShaderFeature): a software rasteriser
// runs both sides of a branch, so what a draw does not need must not be there.
const std::string_view kLitFragment = R"(
#if defined(IC_BASE_MAP) || defined(IC_EMISSION_MAP)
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
uniform float u_smoothness;
uniform float u_metallic;
uniform float u_shininess;
uniform float u_highlightScale;
uniform vec3 u_cameraPos;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
uniform vec3 u_reflectSky;
uniform vec3 u_reflectGround;
#ifdef IC_BASE_MAP
uniform sampler2D u_baseMap;
uniform vec4 u_baseST;
#endif
#ifdef IC_ALPHA_CLIP
uniform float u_cutoff;
#endif
#ifdef IC_EMISSION
uniform vec3 u_emission;
#endif
#ifdef IC_EMISSION_MAP
uniform sampler2D u_emissionMap;
uniform vec4 u_emissionST;
#endif
#ifdef IC_SHADOWS
uniform mat4 u_shadowMatrix;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;
#endif
#ifdef IC_LIGHT_COUNT
uniform vec4 u_lightPos[IC_LIGHT_COUNT];
uniform vec4 u_lightColor[IC_LIGHT_COUNT];
uniform vec4 u_lightSpot[IC_LIGHT_COUNT];
#endif
)" IC_FOG_VARIANT_FUNCTION R"(
out vec4 o_color;

#ifdef IC_SHADOWS
float SunShadow() {
    vec3 p = (u_shadowMatrix * vec4(v_worldPos, 1.0)).xyz;
    // Outside the map nothing is known to be in shadow.
    float inside = step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0) * step(p.z, 1.0);
    // Soft shadows come from the map's filtering (four texels compared and blended).
    float lit = texture(u_shadowMap, p);
    return 1.0 - u_shadowStrength * inside * (1.0 - lit);
}
#endif

vec3 Ambient(vec3 n) {
    return mix(u_ambientEquator, n.y >= 0.0 ? u_ambientSky : u_ambientGround, abs(n.y));
}

// Diffuse plus a normalised Blinn-Phong highlight.
vec3 Shade(vec3 n, vec3 v, vec3 l, vec3 radiance, vec3 diffuse, vec3 specular) {
    float ndl = max(dot(n, l), 0.0);
#ifdef IC_SPECULAR
    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), u_shininess) * u_highlightScale;
    return (diffuse + specular * highlight) * radiance * ndl;
#else
    return diffuse * radiance * ndl;
#endif
}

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
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    // One square root serves the view direction and the fog distance.
    vec3 toCamera = u_cameraPos - v_worldPos;
    float cameraDistance2 = max(dot(toCamera, toCamera), 1e-8);
    float toCameraScale = inversesqrt(cameraDistance2);
    vec3 v = toCamera * toCameraScale;
    vec3 diffuse = base.rgb * (1.0 - u_metallic);
    vec3 specular = mix(vec3(0.04), base.rgb, u_metallic) * u_smoothness;

    vec3 colour = Ambient(n) * diffuse;
#ifdef IC_SHADOWS
    colour += Shade(n, v, u_toSun, u_sunColor * SunShadow(), diffuse, specular);
#else
    colour += Shade(n, v, u_toSun, u_sunColor, diffuse, specular);
#endif
#ifdef IC_LIGHT_COUNT
    // A constant count unrolls: a software rasteriser steps every lane through
    // a loop until the last one leaves it.
    for (int i = 0; i < IC_LIGHT_COUNT; ++i) {
        vec3 toLight = u_lightPos[i].xyz - v_worldPos;
        float d2 = max(dot(toLight, toLight), 1e-4);
        vec3 l = toLight * inversesqrt(d2);
        float window = clamp(1.0 - d2 * d2 * u_lightPos[i].w * u_lightPos[i].w, 0.0, 1.0);
        float attenuation = window * window / d2;
        if (u_lightSpot[i].w > -1.5) {
            float cosOuter = u_lightSpot[i].w;
            attenuation *= smoothstep(cosOuter, mix(cosOuter, 1.0, 0.2), dot(-l, u_lightSpot[i].xyz));
        }
        colour += Shade(n, v, l, u_lightColor[i].rgb * attenuation, diffuse, specular);
    }
#endif
#ifdef IC_SPECULAR
    vec3 r = reflect(-v, n);
    vec3 environment = mix(u_reflectGround, u_reflectSky, clamp(r.y * 0.5 + 0.5, 0.0, 1.0));
    float facing = 1.0 - max(dot(n, v), 0.0);
    float fresnel = facing * facing;
    fresnel *= fresnel * facing;
    colour += environment * mix(specular, vec3(u_smoothness), fresnel) * u_smoothness;
#endif
#ifdef IC_EMISSION
    vec3 emission = u_emission;
#ifdef IC_EMISSION_MAP
    emission *= texture(u_emissionMap, v_uv * u_emissionST.xy + u_emissionST.zw).rgb;
#endif
    colour += emission;
#endif
#ifdef IC_FOG
    colour = mix(u_fogColor, colour, FogVisibility(cameraDistance2 * toCameraScale));
#endif
    o_color = vec4(colour, base.a);
}
)";

// Paired with kLitVertex, so its inputs have to follow the same conditions as that shader's
// outputs: v_uv and v_color exist only in variants that use them. The alpha test runs before the
// fog choice, so cut-out shapes keep their holes even where only the fog colour is drawn.
// IC_FOG_ONLY is tested first and wins when a fog mode is set too. Fog changes the colour and
// leaves alpha alone: red (1, 0, 0) in grey fog of 0.5 at visibility 0.5 becomes (0.75, 0.25,
// 0.25). Without fog FogVisibility is still compiled, but nothing calls it.
const std::string_view kUnlitFragment = R"(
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
)" IC_FOG_VARIANT_FUNCTION R"(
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
)";

// Needs only the position, so meshes can be drawn into the shadow map without their other
// attributes. The model matrix is applied first, then the light's, as the latter expects world
// positions. No uv is passed on and nothing is clipped by alpha, so a surface with cut-out holes
// casts a solid shadow through this program.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProj;
void main() {
    gl_Position = u_lightViewProj * (u_model * vec4(a_position, 1.0));
}
)";

// Empty on purpose: the rasteriser writes the depth, including any polygon offset, without help
// from the shader, and no colour output is declared. Writing gl_FragDepth here would bypass that
// offset.
const std::string_view kShadowFragment = R"(
void main() {
}
)";

// The screen's triangle at the far plane. The far plane's points
// are an affine function of the screen position, so the view direction is
// worked out per corner and only normalised per fragment.
const std::string_view kSkyVertex = IC_SCREEN_TRIANGLE R"(
uniform mat4 u_inverseViewProj;
uniform vec3 u_cameraPos;
out vec3 v_dir;
void main() {
    vec2 p = ScreenTriangleCorner();
    vec4 far = u_inverseViewProj * vec4(p, 1.0, 1.0);
    v_dir = far.xyz / far.w - u_cameraPos;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The square root makes the gradient change fastest near the horizon: at dir.y = 0.25 the sky is
// already half zenith colour. Below it the ground colour is complete at dir.y = -0.125, and half
// mixed at -0.03125. The first value of u_sunDisc has to be the smaller, since smoothstep is
// undefined otherwise. toSun is cut at 0 before the squarings, because an even power would light
// the side opposite the sun as well. The last squaring also scales the glow, which peaks at 0.35.
// The step hides disc and glow just below the horizon.
const std::string_view kSkyFragment = R"(
in vec3 v_dir;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec2 u_sunDisc;  // cosines of the disc's blurred edge and its solid part
out vec4 o_color;
void main() {
    vec3 dir = normalize(v_dir);
    vec3 colour;
    if (dir.y >= 0.0) {
        colour = mix(u_horizon, u_zenith, sqrt(dir.y));
    } else {
        colour = mix(u_horizon, u_ground, clamp(sqrt(-dir.y * 8.0), 0.0, 1.0));
    }
    float toSun = dot(dir, u_toSun);
    float disc = smoothstep(u_sunDisc.x, u_sunDisc.y, toSun);
    // The glow falls off as toSun to the 64th power.
    float glow = max(toSun, 0.0);
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow * 0.35;
    colour += u_sunColor * (disc + glow) * step(-0.02, dir.y);
    o_color = vec4(colour, 1.0);
}
)";

// The screen's triangle, reading the picture stretched over it.
const std::string_view kStretchVertex = IC_SCREEN_TRIANGLE R"(
out vec2 v_uv;
void main() {
    vec2 p = ScreenTriangleCorner();
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Across the visible part of the triangle v_uv runs from 0 to 1; the corners beyond the screen
// reach 2 but are clipped away. Smoothing between texels is left to the texture's own filter.
// Alpha is copied along with the colour.
const std::string_view kStretchFragment = R"(
in vec2 v_uv;
uniform sampler2D u_picture;
out vec4 o_color;
void main() {
    o_color = texture(u_picture, v_uv);
}
)";

// Each particle is four vertices at its centre; the corner moves them out
// along the camera's right and up axes.
const std::string_view kParticleVertex = R"(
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
)";

const std::string_view kParticleFragment = R"(
in vec2 v_corner;
in vec4 v_color;
in vec3 v_worldPos;
uniform sampler2D u_baseMap;
uniform vec4 u_baseColor;
uniform float u_textured;
uniform float u_additive;
uniform vec3 u_cameraPos;
)" IC_FOG_FUNCTION R"(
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
)";

// A pool is a square on its object's horizontal plane; v_disc runs -1..1 across it.
const std::string_view kLightPoolVertex = R"(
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
)";

// Only the picture's red channel is read, as the strength of the light; its other channels and the
// alpha of v_color have no effect. Without a picture the strength falls smoothly from 1 at the
// centre to 0 at the rim, passing 0.5 halfway, and stays 0 in the square's corners. A colour of
// (1, 0.8, 0.6) halfway out in clear air gives (0.5, 0.4, 0.3). Fog scales the light down to black
// and doesn't mix in its own colour, so a distant pool fades out.
const std::string_view kLightPoolFragment = R"(
in vec2 v_disc;
in vec4 v_color;
in vec3 v_worldPos;
uniform sampler2D u_cookie;
uniform float u_textured;
uniform vec3 u_cameraPos;
)" IC_FOG_FUNCTION R"(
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
)";

// Positions share the unit of u_screen, with the origin at the bottom left and y going up. On a
// 1280x720 screen (0, 0) maps to (-1, -1) and (640, 360) to the centre. Both parts of u_screen
// have to be above zero, as they are divisors. All vertices get the same depth, so what lies on
// top is settled by drawing order.
const std::string_view kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With u_alphaOnly set, the red channel is taken as coverage and the colour comes from the
// vertices alone: red 0.5 under an opaque red vertex colour gives (1, 0, 0, 0.5). Otherwise the
// texel is tinted by the vertex colour, and a white texture leaves that colour as it is, which
// allows plain filled shapes through the same program.
const std::string_view kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_alphaOnly;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    o_color = v_color * (u_alphaOnly > 0.5 ? vec4(1.0, 1.0, 1.0, t.r) : t);
}
)";

#undef IC_FOG_MODES
#undef IC_FOG_FUNCTION
#undef IC_FOG_VARIANT_FUNCTION

}  // namespace ic::shader_sources
