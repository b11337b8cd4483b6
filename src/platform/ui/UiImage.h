#pragma once

#include "platform/core/FieldEnum.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace ic {

// A sprite (or a plain colour without one) drawn in the rectangle: whole,
// 9-sliced by the sprite's border, or filled part way (progress bars, pies).
class UiImage : public Graphic {
    IC_COMPONENT(UiImage)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin for each method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    // Sliced borders are drawn at one canvas unit per texture pixel divided by this.
    float pixelsPerUnitMultiplier = 1.0f;

    void Fields(FieldVisitor& f) override;
    void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) override;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
};

template <>
struct FieldEnum<UiImage::Type> : FieldEnumRange<UiImage::Type::Simple, UiImage::Type::Filled> {};

template <>
struct FieldEnum<UiImage::FillMethod>
    : FieldEnumRange<UiImage::FillMethod::Horizontal, UiImage::FillMethod::Radial360> {};

}  // namespace ic
