#include "content/VehicleTemplates.h"

#include "author/AssetTree.h"
#include "author/AuthoringStep.h"
#include "platform/core/Engine.h"
#include "platform/audio/EngineAudio.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleEngineSound.h"
#include "platform/vehicle/VehicleKeyboardInput.h"
#include "platform/vehicle/VehicleRecipe.h"

namespace ic::author {

std::vector<std::string> VehicleTemplates::Paths() { return {"Vehicles/Sedan"}; }

bool VehicleTemplates::Build(AuthoringContext& context) {
    for (const std::string& path : Paths()) {
        VehicleRecipe recipe;
        recipe.name = "Sedan";
        SceneObject* root = BuildVehicle(recipe);
        root->SetTag("Player");
        root->AddComponent<VehicleKeyboardInput>();
        auto* exterior = root->AddComponent<EngineAudio>();
        exterior->cylinders = 4;
        exterior->seed = 11;
        root->AddComponent<VehicleEngineSound>();
        SceneObject* adopted = context.engine.TemplateStore().Adopt(path, *root);
        if (!adopted || !context.assets.SaveTemplate(*adopted, path)) return false;
    }
    return true;
}

}  // namespace ic::author
