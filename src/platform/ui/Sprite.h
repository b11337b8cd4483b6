#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/UiRect.h"

namespace ic {

class FieldVisitor;
class Texture;

// A picture, or a part of one, that an image draws. Scenes name the picture
// in the resource store; code may hand over a texture it made.
struct Sprite {
    std::string texture;     // resource name ("UI/Panel"); empty: none, or a texture from code
    glm::vec4 rect{0.0f};    // x, y, width, height in pixels from the bottom-left; zero size: all of it
    glm::vec4 border{0.0f};  // for 9-slicing: left, bottom, right, top, in pixels

    void Fields(FieldVisitor& f);

    static Sprite FromTexture(std::shared_ptr<Texture> texture, glm::vec4 rect = glm::vec4(0.0f),
                              glm::vec4 border = glm::vec4(0.0f));

    // The picture, loaded through the UI's texture cache on first use; none for an empty sprite.
    std::shared_ptr<Texture> Resolve() const;
    bool empty() const { return !Resolve(); }
    // In the texture's pixels.
    UiRect textureRect() const;
    glm::vec2 size() const { return textureRect().size(); }
    // u0, v0, u1, v1 of the sprite's part of the texture.
    glm::vec4 uv() const;
    bool hasBorder() const { return border != glm::vec4(0.0f); }

private:
    mutable std::shared_ptr<Texture> loaded_;
    mutable std::string loadedName_;
    bool fromCode_ = false;
};

}  // namespace ic
