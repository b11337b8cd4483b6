/*
 * Turns a label's string into triangles and measures it for layout. Drawing, measuring and best
 * fit all start from the same two helpers: one gathers face and settings into a TextStyle, the
 * other decodes the string and applies its markup. Drawing keeps its last mesh with a key of the
 * inputs and lays out again only when the key differs, while measuring is worked out anew on each
 * call.
 */
#include "platform/ui/Text.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextGenerator.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace ic {

IC_REGISTER_COMPONENT(Text);

void Text::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("text", text);
    f("font", font);
    f("fontStyle", fontStyle);
    f("fontSize", fontSize);
    f("lineSpacing", lineSpacing);
    f("supportRichText", supportRichText);
    f("alignment", alignment);
    f("horizontalOverflow", horizontalOverflow);
    f("verticalOverflow", verticalOverflow);
    f("resizeTextForBestFit", resizeTextForBestFit);
    f("resizeTextMinSize", resizeTextMinSize);
    f("resizeTextMaxSize", resizeTextMaxSize);
}

std::vector<StyledChar> Text::Styled() const {
    std::vector<StyledChar> styled = ParseRichText(utf8::Decode(text), supportRichText);
    // Set after the markup is parsed, so the whole label turns bold; with Normal, the runs marked
    // bold in the text stay as they are.
    if (fontStyle == FontStyle::Bold) {
        for (StyledChar& c : styled) c.bold = true;
    }
    return styled;
}

// On false the style may be half filled and must not be used. A missing bold face is no failure,
// as a TextStyle may go without one.
bool Text::MakeStyle(UiSystem* ui, TextStyle& style) const {
    if (!ui) return false;
    style.regular = ui->fonts().Face(font, false);
    if (!style.regular) return false;
    style.bold = ui->fonts().Face(font, true);
    style.fontSize = static_cast<float>(fontSize);
    style.lineSpacing = lineSpacing;
    style.alignment = alignment;
    style.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    style.clipVertically = verticalOverflow == VerticalWrapMode::Truncate;
    style.colour = drawColor();
    return true;
}

int Text::shownFontSize() const {
    if (!resizeTextForBestFit) return fontSize;
    TextStyle style;
    if (!MakeStyle(FindSystem<UiSystem>(), style)) return fontSize;
    return BestFitSize(Styled(), style, rectTransform().rect(), resizeTextMinSize, resizeTextMaxSize);
}

void Text::PopulateMesh(UiMesh& mesh, const UiMeshContext& context) {
    if (text.empty() || !context.ui) return;
    const UiRect bounds = rectTransform().rect();
    GlyphAtlas& atlas = context.ui->fonts().atlas();
    // The values must stand in MeshKey's field order. Anything new that changes the triangles has
    // to join the key, or a stale mesh goes on being drawn.
    MeshKey key{text,
                font,
                fontStyle,
                fontSize,
                lineSpacing,
                supportRichText,
                alignment,
                horizontalOverflow,
                verticalOverflow,
                resizeTextForBestFit,
                resizeTextMinSize,
                resizeTextMaxSize,
                bounds,
                drawColor(),
                context.pixelsPerUnit,
                context.ui,
                atlas.generation()};
    if (cachedKey_ != key) {
        // No key is held during a rebuild, so after the early return below the next call starts
        // over.
        cachedKey_.reset();
        TextStyle style;
        if (!MakeStyle(context.ui, style)) return;
        const std::vector<StyledChar> styled = Styled();
        if (resizeTextForBestFit) {
            style.fontSize =
                static_cast<float>(BestFitSize(styled, style, bounds, resizeTextMinSize, resizeTextMaxSize));
        }
        const TextLayout layout = LayoutText(styled, style, bounds);
        cachedMesh_ = UiMesh{};
        EmitText(layout, style.fontSize, context.pixelsPerUnit, atlas, cachedMesh_);
        // A glyph added on the way may have grown the atlas under the ones before
        // it; once all are in, a second pass places every one where it now is.
        if (atlas.generation() != key.atlasGeneration) {
            cachedMesh_ = UiMesh{};
            EmitText(layout, style.fontSize, context.pixelsPerUnit, atlas, cachedMesh_);
            // If the generation went from 3 to 4 during the first pass, the key must say 4, or the
            // next call would rebuild for nothing.
            key.atlasGeneration = atlas.generation();
        }
        cachedKey_ = std::move(key);
    }
    mesh = cachedMesh_;
}

// Measured at fontSize even when best fit would draw another size; the same goes for
// preferredHeight.
float Text::preferredWidth() const {
    TextStyle style;
    if (!MakeStyle(FindSystem<UiSystem>(), style)) return 0.0f;
    return MeasureText(Styled(), style, 0.0f).x;
}

float Text::preferredHeight() const {
    TextStyle style;
    if (!MakeStyle(FindSystem<UiSystem>(), style)) return 0.0f;
    const float width = style.wrap ? rectTransform().rect().width : 0.0f;
    // Zero asks for no wrapping, so a rectangle without a positive width is measured unwrapped.
    return MeasureText(Styled(), style, width > 0.0f ? width : 0.0f).y;
}

}  // namespace ic
