/*
 * On waking, creates a render target of the configured size, at least 1x1, and makes it the target
 * of the camera on the same object. If layer names are given, they also replace the camera's
 * culling mask.
 */
#include "platform/render/TextureCamera.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace ic {

IC_REGISTER_COMPONENT(TextureCamera);

void TextureCamera::Fields(FieldVisitor& f) {
    f("width", width);
    f("height", height);
    f("layers", layers);
}

void TextureCamera::Awake() {
    auto* camera = GetComponent<Camera>();
    if (!camera) {
        Log::Warning("[TextureCamera] " + sceneObject().name() + " has no camera to draw with.");
        // `texture()` stays null in this case.
        return;
    }
    texture_ = Texture::RenderTarget(std::max(1, width), std::max(1, height), true, sceneObject().name());
    texture_->SetWrap(WrapMode::Clamp);
    camera->targetTexture.Set(texture_);
    // Without names the camera keeps the culling mask it already has.
    if (layers.empty()) return;
    LayerMask mask;
    for (const std::string& name : layers) mask = mask | LayerMask::Of(Layers::NameToLayer(name));
    camera->cullingMask = static_cast<int>(mask.value);
}

}  // namespace ic
