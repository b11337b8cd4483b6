#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/core/Layers.h"
#include "platform/render/AssetRef.h"
#include "platform/render/RenderSlot.h"
#include "platform/render/Texture.h"

namespace ic {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

template <>
struct FieldEnum<CameraClearFlags> : FieldEnumRange<CameraClearFlags::Skybox, CameraClearFlags::Nothing> {};

// A view of the scene. Enabled cameras are drawn every frame in `depth`
// order, into `targetTexture` when set, else into the window. Screen points
// are pixels from the bottom-left of what the camera draws into, with z the
// distance in front of the camera.
class Camera final : public Component {
    IC_COMPONENT(Camera)
public:
    ~Camera() override;
    // Listed with the render registry while enabled.
    void OnEnable() override;
    void OnDisable() override;

    struct Ray {
        glm::vec3 origin;
        glm::vec3 direction;
    };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask = -1;
    float depth = 0.0f;
    // Drawn on one frame in this many; a render texture keeps its picture in between.
    int drawEvery = 1;
    glm::vec4 rect{0, 0, 1, 1};  // viewport: x, y, width, height as fractions of the target
    AssetRef<Texture> targetTexture;

    // The enabled camera on an active object tagged "MainCamera"; none when there is none.
    static Camera* main();
    // Draws this camera now (mirrors, the minimap, on-demand views); nothing without a GL context.
    void Render();

    LayerMask layers() const { return {static_cast<uint32_t>(cullingMask)}; }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Set by the renderer to the size of the window it drew into last.
    void SetScreenSize(int width, int height);

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    void Fields(FieldVisitor& f) override;

private:
    int screenWidth_ = 1280;
    int screenHeight_ = 720;

    friend class RenderRegistry;
    RenderSlot renderSlot_;
};

}  // namespace ic
