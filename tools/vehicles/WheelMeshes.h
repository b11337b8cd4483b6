#pragma once

namespace ic::author {

class MeshBuilder;

// A tyre with its rim about the wheel's centre, the axle along X. The rim is
// drawn white for its material's colour to tint; the rubber stays dark under any tint.
void BuildWheel(MeshBuilder& mesh, float radius, float width);
// A brake calliper gripping the disc behind the spokes, at the wheel's centre.
void BuildCalliper(MeshBuilder& mesh, float radius, float width);

}  // namespace ic::author
