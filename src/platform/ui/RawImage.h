#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "platform/ui/Graphic.h"

namespace ic {

class Texture;

// A whole texture (or the uvRect part of it) stretched over the rectangle:
// render targets, pictures loaded at run time.
class RawImage : public Graphic {
    IC_COMPONENT(RawImage)
public:
    std::string textureName;                   // resource name, for scenes
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in uv units

    void Fields(FieldVisitor& f) override;
    void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) override;

    // A texture from code wins over textureName.
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    std::shared_ptr<Texture> texture() const;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace ic
