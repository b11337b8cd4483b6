/*
 * Draws one texture as a single quad, taking the texture set from code or else loading it by name
 * through UiSystem.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiSystem.h"

namespace ic {

IC_REGISTER_COMPONENT(RawImage);

void RawImage::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("texture", textureName);
    f("uvRect", uvRect);
}

std::shared_ptr<Texture> RawImage::texture() const {
    if (texture_) return texture_;
    return textureName.empty() ? nullptr : UiSystem::LoadTexture(textureName);
}

void RawImage::PopulateMesh(UiMesh& mesh, const UiMeshContext&) {
    // AddQuad gets corners, not a size: a uvRect of (0.25, 0, 0.5, 1) becomes 0.25, 0, 0.75, 1.
    mesh.PartFor(texture(), false)
        .AddQuad(rectTransform().rect(), {uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w}, drawColor());
}

}  // namespace ic
