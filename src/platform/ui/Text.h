#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FieldEnum.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiRect.h"

namespace ic {

struct TextStyle;
class UiSystem;

// A label: UTF-8 text in a TrueType face, aligned in the rectangle, wrapped,
// optionally shrunk to fit, with <b> and <color=..> markup.
class Text : public Graphic {
    IC_COMPONENT(Text)
public:
    enum class FontStyle { Normal, Bold };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    std::string font;  // a fontconfig family; empty is the default sans
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void Fields(FieldVisitor& f) override;
    void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) override;

    // What the text wants for layout: its unwrapped width, and its height when
    // wrapped at the rectangle's current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size drawn: fontSize, or what best fit picked for the current rectangle.
    int shownFontSize() const;

private:
    // Everything the triangles depend on: labels mostly stay the same for
    // many frames, and laying text out is the costly part of drawing it.
    struct MeshKey {
        std::string text;
        std::string font;
        FontStyle fontStyle;
        int fontSize;
        float lineSpacing;
        bool supportRichText;
        TextAnchor alignment;
        HorizontalWrapMode horizontalOverflow;
        VerticalWrapMode verticalOverflow;
        bool resizeTextForBestFit;
        int resizeTextMinSize;
        int resizeTextMaxSize;
        UiRect bounds;
        Color colour;
        float pixelsPerUnit;
        const UiSystem* ui;
        uint64_t atlasGeneration;
        friend bool operator==(const MeshKey&, const MeshKey&) = default;
    };

    bool MakeStyle(UiSystem* ui, TextStyle& style) const;
    std::vector<StyledChar> Styled() const;

    std::optional<MeshKey> cachedKey_;
    UiMesh cachedMesh_;
};

template <>
struct FieldEnum<Text::FontStyle> : FieldEnumRange<Text::FontStyle::Normal, Text::FontStyle::Bold> {};

template <>
struct FieldEnum<Text::HorizontalWrapMode>
    : FieldEnumRange<Text::HorizontalWrapMode::Wrap, Text::HorizontalWrapMode::Overflow> {};

template <>
struct FieldEnum<Text::VerticalWrapMode>
    : FieldEnumRange<Text::VerticalWrapMode::Truncate, Text::VerticalWrapMode::Overflow> {};

}  // namespace ic
