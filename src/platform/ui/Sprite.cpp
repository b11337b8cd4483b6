/*
 * Resolves a sprite to a texture, by resource name or from one handed over in code, and works out
 * which part of it to draw. Both rectangle queries go through Resolve(), so asking for a size or
 * UVs can trigger the load.
 */
#include "platform/ui/Sprite.h"

#include "platform/core/FieldVisitor.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiSystem.h"

namespace ic {

void Sprite::Fields(FieldVisitor& f) {
    f("texture", texture);
    f("rect", rect);
    f("border", border);
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, glm::vec4 rect, glm::vec4 border) {
    Sprite sprite;
    sprite.rect = rect;
    sprite.border = border;
    sprite.loaded_ = std::move(texture);
    sprite.fromCode_ = true;
    return sprite;
}

std::shared_ptr<Texture> Sprite::Resolve() const {
    // A texture from code counts only while no name is set; naming one replaces it.
    if (fromCode_ && texture.empty()) return loaded_;
    if (texture != loadedName_) {
        loaded_ = texture.empty() ? nullptr : UiSystem::LoadTexture(texture);
        // Remembered even when the load gave nothing, so a failed name is not tried again until it
        // changes.
        loadedName_ = texture;
    }
    return loaded_;
}

UiRect Sprite::textureRect() const {
    const std::shared_ptr<Texture> t = Resolve();
    if (rect.z > 0.0f && rect.w > 0.0f) return {rect.x, rect.y, rect.z, rect.w};
    if (!t) return {};
    return {0.0f, 0.0f, static_cast<float>(t->width()), static_cast<float>(t->height())};
}

glm::vec4 Sprite::uv() const {
    const std::shared_ptr<Texture> t = Resolve();
    if (!t || t->width() <= 0 || t->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const UiRect r = textureRect();
    const float w = static_cast<float>(t->width());
    const float h = static_cast<float>(t->height());
    // A rect of x 64, y 0, 64 by 128 in a 256 by 128 texture gives 0.25, 0, 0.5, 1.
    return {r.x / w, r.y / h, r.xMax() / w, r.yMax() / h};
}

}  // namespace ic
