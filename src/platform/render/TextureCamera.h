#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace ic {

class Texture;

// Gives the camera on its object a small picture of its own to draw into,
// showing only the named layers: a minimap or a monitor costs a fraction of
// the main view.
class TextureCamera : public Component {
    IC_COMPONENT(TextureCamera)
public:
    int width = 256;
    int height = 256;
    // Layer names; none: every layer.
    std::vector<std::string> layers;

    void Fields(FieldVisitor& f) override;
    void Awake() override;

    // Made on creation; none before.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace ic
