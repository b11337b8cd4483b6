#include "content/VehicleTemplates.h"

#include "author/AssetTree.h"
#include "author/AuthoringStep.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

namespace ic::author {

std::vector<std::string> VehicleTemplates::Paths() { return {"Vehicles/Sedan"}; }

bool VehicleTemplates::Build(AuthoringContext& context) {
    for (const std::string& path : Paths()) {
        SceneObject* root = SceneObject::Create("Sedan");
        root->SetTag("Player");
        root->SetLayer(Layers::Player);
        SceneObject* body = SceneObject::Create("Body", &root->transform());
        body->SetLayer(Layers::VehicleBody);
        body->transform().SetLocalPosition({0.0f, 0.7f, 0.0f});
        SceneObject* adopted = context.engine.TemplateStore().Adopt(path, *root);
        if (!adopted || !context.assets.SaveTemplate(*adopted, path)) return false;
    }
    return true;
}

}  // namespace ic::author
