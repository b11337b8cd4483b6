// Fog: u_fog.x is the mode (0 none, 1 linear, 2 exponential, 3 squared
// exponential), y the density, z the start and w the end distance.
uniform vec4 u_fog;
uniform vec3 u_fogColor;
float LinearFog(float d) { return clamp((u_fog.w - d) / max(u_fog.w - u_fog.z, 1e-4), 0.0, 1.0); }
float ExpFog(float d) { return clamp(exp(-u_fog.y * d), 0.0, 1.0); }
float Exp2Fog(float d) { float k = u_fog.y * d; return clamp(exp(-k * k), 0.0, 1.0); }
