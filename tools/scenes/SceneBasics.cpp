#include "scenes/SceneBasics.h"

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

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

SceneObject* AddCanvas() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->SetLayer(Layers::UI);
    return canvas;
}

SceneObject* AddGroup(const std::string& name, const std::string& tag) {
    SceneObject* group = SceneObject::Create(name);
    group->SetTag(tag);
    return group;
}

}  // namespace ic::author
