// The fog mode read from u_fog.x, for the programs that draw little.
float FogVisibility(float d) {
    if (u_fog.x < 0.5) return 1.0;
    if (u_fog.x < 1.5) return LinearFog(d);
    if (u_fog.x < 2.5) return ExpFog(d);
    return Exp2Fog(d);
}
