/*
 * Turns a sprite or a plain colour into triangles for one widget. PopulateMesh takes the mesh part
 * for the sprite's texture, then hands the rectangle, UVs and colour to the image_geometry routine
 * that the type and fill method select. Without a texture the same path still emits geometry, so a
 * plain colour needs no branch of its own.
 */
#include "platform/ui/UiImage.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Texture.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace ic {

IC_REGISTER_COMPONENT(UiImage);

void UiImage::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("sprite", sprite);
    f("type", type);
    f("fillMethod", fillMethod);
    f("fillAmount", fillAmount);
    f("fillOrigin", fillOrigin);
    f("fillClockwise", fillClockwise);
    f("fillCenter", fillCenter);
    f("preserveAspect", preserveAspect);
    f("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

void UiImage::PopulateMesh(UiMesh& mesh, const UiMeshContext&) {
    const std::shared_ptr<Texture> texture = sprite.Resolve();
    const RectTransform& rt = rectTransform();
    UiRect rect = rt.rect();
    const glm::vec4 uv = sprite.uv();
    const Color colour = drawColor();
    UiMeshPart& part = mesh.PartFor(texture, false);
    // A sliced image without a texture or border falls through to Simple below and is stretched
    // whole; preserveAspect has no effect on it there either.
    if (type == Type::Sliced && texture && sprite.hasBorder()) {
        // The scale passed on is the reciprocal: a multiplier of 2 gives 0.5, so a 10 pixel border
        // takes 5 units. Zero and negative values count as 1, which also avoids dividing by zero.
        const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
        image_geometry::Sliced(part, rect, uv, sprite.border,
                               {static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                               1.0f / multiplier, fillCenter, colour);
        return;
    }
    if (preserveAspect && texture && type != Type::Sliced) {
        rect = image_geometry::PreserveAspect(rect, sprite.size(), rt.pivot());
    }
    if (type != Type::Filled) {
        image_geometry::Simple(part, rect, uv, colour);
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical:
            // The origin is a plain int here: 1 means Right or Top, and every other value acts as
            // Left or Bottom.
            image_geometry::FilledLinear(part, rect, uv, fillMethod == FillMethod::Horizontal, fillOrigin == 1,
                                         fillAmount, colour);
            break;
        case FillMethod::Radial360:
            image_geometry::FilledRadial360(part, rect, uv, fillOrigin, fillClockwise, fillAmount, colour);
            break;
    }
}

void UiImage::SetNativeSize() {
    if (sprite.empty()) return;
    RectTransform& rt = rectTransform();
    // The anchors are brought together first, so that the size delta alone sets the size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(sprite.size());
}

}  // namespace ic
