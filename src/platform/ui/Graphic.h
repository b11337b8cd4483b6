#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace ic {

class Canvas;
class RectTransform;
class UiSystem;
struct UiMesh;

// What a widget needs to build its triangles.
struct UiMeshContext {
    UiSystem* ui = nullptr;      // fonts and textures; none in bare tests
    float pixelsPerUnit = 1.0f;  // window pixels per canvas unit
};

// A visible UI element: something that builds triangles in its rectangle and,
// with raycastTarget, takes touches there. Selectables tint it with
// CrossFadeColor, which multiplies `color` without changing it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void Fields(FieldVisitor& f) override;
    void Awake() override;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // The widget's triangles in its own space (the pivot is the origin).
    virtual void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) = 0;
    // Whether a screen point is on the widget: its rectangle unless told otherwise.
    virtual bool Raycast(glm::vec2 screen) const;

    // Fades the tint towards a colour, or the extra alpha towards a value, over
    // `duration` seconds (unscaled unless told otherwise); 0 is at once.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    // color times the tint and the extra alpha: what the widget is drawn with.
    Color drawColor() const;

private:
    struct Fade {
        Color from = Color::White();
        Color to = Color::White();
        double start = 0;
        float duration = 0;
        bool unscaled = true;
        Color Now() const;
        void Begin(const Color& target, float seconds, bool ignoreTimeScale);
    };
    Fade tint_;
    Fade alpha_;
    Ref<RectTransform> rect_;
};

}  // namespace ic
