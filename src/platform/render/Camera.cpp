/*
 * Describes a view of the scene and converts points between the world, the viewport and pixels.
 * The conversions share one view-projection matrix, built afresh from the transform and the public
 * fields, so changes to those take effect at once. Going to the screen multiplies by that matrix;
 * coming back casts a ray through its inverse and walks along it to the wanted depth. Enabling and
 * disabling the component adds it to and removes it from the render registry.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSystem.h"

namespace ic {

IC_REGISTER_COMPONENT(Camera);

// Leaves the registry here as well, so it cannot be left holding a destroyed camera.
Camera::~Camera() { RenderRegistry::Leave(*this); }

void Camera::OnEnable() { FindOrAddSystem<RenderRegistry>().Add(*this); }

void Camera::OnDisable() { RenderRegistry::Leave(*this); }

Camera* Camera::main() {
    for (SceneObject* o : FindObjectsWithTag("MainCamera")) {
        for (Camera* camera : o->GetComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

void Camera::Render() {
    if (RenderSystem* system = FindSystem<RenderSystem>()) system->RenderCamera(*this);
}

int Camera::pixelWidth() const {
    const int full = targetTexture ? targetTexture->width() : screenWidth_;
    // Adding 0.5 rounds to the nearest pixel: 1280 * 0.333 = 426.24 gives 426. The minimum of 1
    // keeps aspect() and the screen conversions from dividing by zero.
    return std::max(1, static_cast<int>(static_cast<float>(full) * rect.z + 0.5f));
}

int Camera::pixelHeight() const {
    const int full = targetTexture ? targetTexture->height() : screenHeight_;
    return std::max(1, static_cast<int>(static_cast<float>(full) * rect.w + 0.5f));
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

void Camera::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix() const {
    const float near = std::max(nearClipPlane, 1e-4f);
    // Far is kept beyond near, as equal planes would make the projection divide by zero.
    const float far = std::max(farClipPlane, near + 1e-3f);
    if (orthographic) {
        // The size is half the height: 5 with an aspect of 2 shows 20 by 10 units.
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, near, far);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), near, far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1.0f);
    // The returned z comes from view space, so it is a distance along the view axis in world units
    // and is negative behind the camera, unlike clip depth.
    const glm::vec3 view = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Ray ray = ScreenPointToRay(
        {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), 0.0f});
    const glm::vec3 forward = transform().forward();
    // The ray already starts on the near plane, so that distance is taken off: near 0.3 and z 10
    // move the point 9.7 forward.
    if (orthographic) return ray.origin + forward * (viewport.z - nearClipPlane);
    // z is measured along the view axis, not along the ray.
    return transform().position() + ray.direction * (viewport.z / glm::dot(ray.direction, forward));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

// Starts on the near plane.
Camera::Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    const glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
    // Maps pixels to the -1 to 1 range of clip space: x 960 of 1280 becomes 0.5.
    const float x = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float y = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    // Depth runs from -1 at the near plane to 1 at the far plane, matching the _NO projections
    // above; another depth convention would need other values here.
    glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
    // The inverse of a perspective matrix leaves w other than 1, so both points must be divided by
    // it before they are subtracted.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

void Camera::Fields(FieldVisitor& f) {
    // These strings are the names visitors see, so renaming one changes the key under which the
    // field is stored.
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("clearFlags", clearFlags);
    f("backgroundColor", backgroundColor);
    f("cullingMask", cullingMask);
    f("depth", depth);
    f("drawEvery", drawEvery);
    f("rect", rect);
    f("targetTexture", targetTexture);
}

}  // namespace ic
