// The fog mode compiled in (IC_FOG_LINEAR, IC_FOG_EXP or IC_FOG_EXP2), for
// the mesh programs that shade most of the screen.
float FogVisibility(float d) {
#if defined(IC_FOG_LINEAR)
    return LinearFog(d);
#elif defined(IC_FOG_EXP)
    return ExpFog(d);
#else
    return Exp2Fog(d);
#endif
}
