// One triangle that covers the screen: its corners in clip space, by vertex number.
vec2 ScreenTriangleCorner() { return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0); }
