/*
 * Paints the radar's pictures as anti-aliased shapes and saves them as PNG files. Each drawing
 * function layers fills on its own Painter, where the order of the calls decides what ends up on
 * top. Build paints the whole set before it saves the first picture, and gives up at the first
 * save that fails.
 */
#include "tools/content/MinimapPictures.h"

#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Image.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/content/Painter.h"

namespace ic::author {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};

// Opaque inside the circle: the mask's shape and the radar's backing.
Image MaskDisc() {
    Painter p(256, 256);
    p.Fill(Disc(p.centre(), 126), kWhite);
    return p.ToImage();
}

Image Frame() {
    Painter p(256, 256);
    const glm::vec2 c = p.centre();
    p.Fill(Ring(c, 116, 127), glm::vec4(0.1f, 0.11f, 0.14f, 0.95f));
    // Overlaps the dark ring between 116 and 117, so no gap shows between the two.
    p.Fill(Ring(c, 113, 117), glm::vec4(0.85f, 0.87f, 0.9f, 0.9f));
    return p.ToImage();
}

// Range rings and a cross, faint over the camera's picture.
Image Rings() {
    Painter p(256, 256);
    const glm::vec2 c = p.centre();
    const glm::vec4 line{1, 1, 1, 0.22f};
    for (float r : {42.0f, 84.0f}) p.Fill(Ring(c, r - 1.5f, r + 1.5f), line);
    // Each fill is blended over the last, so where the two bars cross alpha rises to 0.22 + 0.22 *
    // 0.78 = 0.39.
    p.Fill(Capsule(c - glm::vec2(120, 0), c + glm::vec2(120, 0), 2.0f), line);
    p.Fill(Capsule(c - glm::vec2(0, 120), c + glm::vec2(0, 120), 2.0f), line);
    return p.ToImage();
}

// The player: an arrowhead pointing up, outlined so it reads on any ground.
Image Arrow() {
    Painter p(64, 64);
    // The notched arrowhead is not convex, as Polygon requires, so it is painted as two triangles.
    // They meet at x = 32, between the pixel centres 31.5 and 32.5, which leaves no soft seam.
    p.Fill(Polygon({{32, 62}, {4, 4}, {32, 16}}), glm::vec4(0.05f, 0.05f, 0.08f, 1));
    p.Fill(Polygon({{32, 62}, {32, 16}, {60, 4}}), glm::vec4(0.05f, 0.05f, 0.08f, 1));
    p.Fill(Polygon({{32, 54}, {11, 10}, {32, 20}}), glm::vec4(1.0f, 0.78f, 0.1f, 1));
    p.Fill(Polygon({{32, 54}, {32, 20}, {53, 10}}), glm::vec4(1.0f, 0.66f, 0.05f, 1));
    return p.ToImage();
}

// The badge the N letter sits on.
Image North() {
    Painter p(64, 64);
    p.Fill(Disc(p.centre(), 30), glm::vec4(0.75f, 0.1f, 0.1f, 1));
    p.Fill(Ring(p.centre(), 27, 30), kWhite);
    return p.ToImage();
}

Image City() {
    Painter p(64, 64);
    // Shrinking discs leave a dark rim 7 wide, a blue band and a white middle.
    p.Fill(Disc(p.centre(), 30), glm::vec4(0.05f, 0.05f, 0.08f, 1));
    p.Fill(Disc(p.centre(), 23), glm::vec4(0.2f, 0.6f, 1.0f, 1));
    p.Fill(Disc(p.centre(), 9), kWhite);
    return p.ToImage();
}

}  // namespace

bool MinimapPictures::Build(AuthoringContext& context) {
    const std::vector<std::pair<std::string, Image>> pictures = {
        {"Disc", MaskDisc()}, {"Frame", Frame()}, {"Rings", Rings()}, {"Arrow", Arrow()}, {"North", North()}, {"City", City()},
    };
    for (const auto& [name, image] : pictures) {
        if (!context.assets.SaveBytes("UI/Minimap/" + name + ".png", image.EncodePng())) return false;
    }
    return true;
}

}  // namespace ic::author
