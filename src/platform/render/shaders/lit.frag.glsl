// After fog_modes.glsl and fog_compiled.glsl. Features are compiled in or
// out (see ShaderFeature): a software rasteriser runs both sides of a
// branch, so what a draw does not need must not be there.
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
#if defined(IC_SHADOWS)
    colour += Shade(n, v, u_toSun, u_sunColor * SunShadow(), diffuse, specular);
#elif !defined(IC_NO_SUN)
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
