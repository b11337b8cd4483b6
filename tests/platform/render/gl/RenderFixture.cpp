/*
 * Runs an engine that draws into a headless GL context and gives tests short calls for placing a
 * camera, a mesh and a lit material. The constructor makes the context first, because the render
 * system needs its target before it joins the engine. Frame then steps the engine and reads the
 * picture back.
 */
#include "platform/render/gl/RenderFixture.h"

#include <epoxy/gl.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace ic::test {

RenderFixture::RenderFixture(int width, int height) {
    std::string error;
    context_ = HeadlessGlContext::Create(width, height, &error);
    // A constructor can't end the test, so this only records the failure and leaves context_ and
    // render_ null; a test body has to check context_ itself.
    if (!context_) {
        ADD_FAILURE() << "no headless GL context: " << error;
        return;
    }
    engine_->AddSystem(std::make_unique<AssetLibrary>());
    auto system = std::make_unique<RenderSystem>();
    // Taken before the move below hands ownership to the engine, so render_ is a borrowed pointer
    // that lasts only as long as engine_.
    render_ = system.get();
    render_->SetFrameTarget(context_->target());
    engine_->AddSystem(std::move(system));
}

// The engine, with its render system, goes while the context is still current.
RenderFixture::~RenderFixture() {
    engine_.reset();
    context_.reset();
}

Image RenderFixture::Frame() {
    Step();
    // Asked before the read-back, so an error left by drawing is reported apart from ReadPixels.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return context_->ReadPixels();
}

SceneObject* RenderFixture::AddCamera(const glm::vec3& position, const glm::vec3& lookAt) {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    // Comes after SetPosition, since the direction depends on where the object stands.
    object->transform().LookAt(lookAt);
    object->AddComponent<Camera>();
    return object;
}

SceneObject* RenderFixture::AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh,
                                    std::shared_ptr<Material> material, const glm::vec3& position) {
    SceneObject* object = SceneObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

std::shared_ptr<Material> RenderFixture::LitMaterial(const Color& color) {
    std::shared_ptr<Material> material = Material::Create("Lit");
    material->SetColor("_BaseColor", color);
    material->SetFloat("_Smoothness", 0.1f);
    return material;
}

}  // namespace ic::test
