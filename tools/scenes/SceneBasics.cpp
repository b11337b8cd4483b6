/*
 * Builds the objects a scene starts from, hangs meshes with materials under a parent, and stores
 * button clicks as calls by name. The Add functions return the object they create, so a caller can
 * parent more to it or fetch its components. Meshes and materials are looked up by name through
 * Looks.
 */
#include "tools/scenes/SceneBasics.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tools/content/Looks.h"

namespace ic::author {

SceneObject* AddMainCamera(const glm::vec3& position, const glm::vec3& eulerDegrees) {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(position);
    camera->transform().SetEulerAngles(eulerDegrees);
    auto* lens = camera->AddComponent<Camera>();
    lens->fieldOfView = 55.0f;
    lens->farClipPlane = 1500.0f;
    return camera;
}

SceneObject* AddSun(const glm::vec3& eulerDegrees, bool fog) {
    SceneObject* sun = SceneObject::Create("Directional Light");
    sun->transform().SetEulerAngles(eulerDegrees);
    auto* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->color = Color(1.0f, 0.96f, 0.88f, 1.0f);
    light->intensity = 1.1f;
    light->shadows = LightShadows::Soft;
    auto* look = sun->AddComponent<SceneRenderSettings>();
    // Points at the light made just above, so the light has to be added before the settings.
    look->sun = light;
    look->skybox = Looks::GetMaterial("Materials/Sky");
    look->ambientMode = AmbientMode::Trilight;
    look->ambientSkyColor = Color(0.55f, 0.62f, 0.72f, 1.0f);
    look->ambientEquatorColor = Color(0.42f, 0.44f, 0.44f, 1.0f);
    look->ambientGroundColor = Color(0.22f, 0.21f, 0.18f, 1.0f);
    // Only this flag depends on the argument; colour, mode and distances are filled in even when
    // fog is off.
    look->fog = fog;
    look->fogColor = Color(0.70f, 0.78f, 0.88f, 1.0f);
    look->fogMode = FogMode::Linear;
    // Linear fog is half thick at 675, as (675 - 150) / (1200 - 150) = 0.5. It is complete at
    // 1200, short of the main camera's far plane at 1500, so distant objects fade before they are
    // clipped.
    look->fogStartDistance = 150.0f;
    look->fogEndDistance = 1200.0f;
    return sun;
}

SceneObject* AddVisual(Transform& parent, const std::string& name, const std::string& mesh,
                       const std::string& material, const glm::vec3& localPosition, const glm::vec3& localScale) {
    SceneObject* visual = SceneObject::Create(name, &parent);
    // The layer is read from the parent now, so give the parent its layer before adding visuals to
    // it.
    visual->SetLayer(parent.sceneObject().layer());
    visual->transform().SetLocalPosition(localPosition);
    visual->transform().SetLocalScale(localScale);
    visual->AddComponent<MeshFilter>()->SetSharedMesh(Looks::GetMesh(mesh));
    visual->AddComponent<MeshRenderer>()->SetSharedMaterial(Looks::GetMaterial(material));
    return visual;
}

SceneObject* AddEventSystem() {
    SceneObject* events = SceneObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    return events;
}

SceneObject* AddGroup(const std::string& name, const std::string& tag) {
    SceneObject* group = SceneObject::Create(name);
    group->SetTag(tag);
    return group;
}

void BindClick(Button& button, Component& target, const std::string& method) {
    PersistentCall call;
    call.target = &target;
    call.method = method;
    // Calls are appended, so binding the same method twice stores two calls. The method is plain
    // text, so the compiler does not notice when it is renamed.
    button.onClick.persistentCalls.push_back(call);
}

}  // namespace ic::author
