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
