#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/MeshModifier.h"

namespace ic {

// Draws the graphic on its object four more times behind it, shifted by
// effectDistance diagonally each way, in effectColor.
class Outline final : public Component, public IMeshModifier {
    IC_COMPONENT(Outline)
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
    // The copies fade with the graphic's own alpha.
    bool useGraphicAlpha = true;

    void Fields(FieldVisitor& f) override;
    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace ic
