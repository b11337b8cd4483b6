#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Image.h"
#include "platform/render/demo/DemoScene.h"
#include "platform/render/demo/Pictures.h"
#include "platform/render/gl/HeadlessGlContext.h"
#include "support/EngineFixture.h"

namespace ic {
class Camera;
class Material;
class Mesh;
class RenderSystem;
class SceneObject;
}  // namespace ic

namespace ic::test {

// An engine with an asset library and a render system drawing into a
// headless GL context of its own. Render settings start from their defaults.
class RenderFixture : public EngineFixture {
protected:
    static constexpr int kWidth = DemoScene::kWidth;
    static constexpr int kHeight = DemoScene::kHeight;

    explicit RenderFixture(int width = kWidth, int height = kHeight);
    ~RenderFixture() override;

    // One frame of the engine, then the picture.
    Image Frame();
    static void Keep(const Image& image, const std::string& name) { KeepPicture(image, name); }

    SceneObject* AddCamera(const glm::vec3& position, const glm::vec3& lookAt);
    SceneObject* AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                         const glm::vec3& position);
    static std::shared_ptr<Material> LitMaterial(const Color& color);

    std::unique_ptr<HeadlessGlContext> context_;
    RenderSystem* render_ = nullptr;
};

}  // namespace ic::test
