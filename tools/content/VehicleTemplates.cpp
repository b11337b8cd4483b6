#include "tools/content/VehicleTemplates.h"

#include "tools/content/VehicleCameraView.h"
#include "tools/content/VehicleControls.h"
#include "tools/content/VehicleLamps.h"

#include "platform/audio/EngineAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleEngineSound.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/scenes/SceneBasics.h"

namespace ic::author {

namespace {

// A body, a cabin and four tyres: enough to see the car drive.
void AddLook(SceneObject& root, const VehicleRecipe& recipe) {
    Transform& car = root.transform();
    const glm::vec3 size = recipe.bodySize;
    const float bodyHeight = size.y * 0.55f;
    AddVisual(car, "BodyMesh", "Meshes/Cube", "Materials/CarPaint",
              {0.0f, recipe.groundClearance + bodyHeight / 2, 0.0f}, {size.x, bodyHeight, size.z});
    AddVisual(car, "CabinMesh", "Meshes/Cube", "Materials/Glass",
              {0.0f, recipe.groundClearance + bodyHeight + size.y * 0.2f, -size.z * 0.05f},
              {size.x * 0.9f, size.y * 0.4f, size.z * 0.5f});
    const float tyre = recipe.wheelRadius * 2.0f;
    for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
        Transform* model = car.Find(wheel);
        if (model) AddVisual(*model, "Tyre", "Meshes/Sphere", "Materials/Tyre", {0, 0, 0}, {0.28f, tyre, tyre});
    }
}

}  // namespace

std::vector<std::string> VehicleTemplates::Paths() { return {"Vehicles/Sedan"}; }

bool VehicleTemplates::Build(AuthoringContext& context) {
    for (const std::string& path : Paths()) {
        VehicleRecipe recipe;
        recipe.name = "Sedan";
        SceneObject* root = BuildVehicle(recipe);
        root->SetTag("Player");
        AddVehicleControls(*root);
        auto* exterior = root->AddComponent<EngineAudio>();
        exterior->cylinders = 4;
        exterior->seed = 11;
        root->AddComponent<VehicleEngineSound>();
        AddLook(*root, recipe);
        AddVehicleLamps(*root, recipe);
        AddVehicleCameraView(*root, recipe);
        SceneObject* adopted = context.engine.TemplateStore().Adopt(path, *root);
        if (!adopted || !context.assets.SaveTemplate(*adopted, path)) return false;
    }
    return true;
}

}  // namespace ic::author
