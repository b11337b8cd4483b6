#include "scenes/SceneBasics.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace ic::author {

SceneObject* AddMainCamera(const glm::vec3& position, const glm::vec3& eulerDegrees) {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(position);
    camera->transform().SetEulerAngles(eulerDegrees);
    return camera;
}

SceneObject* AddSun(const glm::vec3& eulerDegrees) {
    SceneObject* sun = SceneObject::Create("Directional Light");
    sun->transform().SetEulerAngles(eulerDegrees);
    return sun;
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
    button.onClick.persistentCalls.push_back(call);
}

}  // namespace ic::author
