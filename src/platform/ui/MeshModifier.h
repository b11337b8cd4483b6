#pragma once

namespace ic {

struct UiMesh;

// Implemented by effect components (Outline) that change the triangles of the
// graphic on their object before it is drawn.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace ic
