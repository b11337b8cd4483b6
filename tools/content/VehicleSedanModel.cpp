/*
 * Builds a simple car from scaled cubes and spheres, with its main sizes worked out from the
 * recipe. The origin lies on the ground in the middle of the car, with y up and the front at
 * positive z. Other code finds wheels, lamp groups, driver and camera anchors by their object
 * names, so a renamed part is no longer matched.
 */
#include "tools/content/VehicleSedanModel.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tools/content/VehicleLamps.h"
#include "tools/scenes/SceneBasics.h"

namespace ic::author {

const std::vector<SedanDesign>& SedanDesigns() {
    // Built once and kept until the program ends: the builders made by SourcesOf hold references
    // to the designs, so the list must outlive them.
    static const std::vector<SedanDesign> designs = [] {
        SedanDesign sedan{"Sedan", "Sedan", {}};
        sedan.recipe.name = "Sedan";
        return std::vector<SedanDesign>{sedan};
    }();
    return designs;
}

SceneObject* BuildSedanModel(const SedanDesign& design, Transform& parent) {
    const VehicleRecipe& recipe = design.recipe;
    SceneObject* model = SceneObject::Create(design.id + "Model", &parent);
    Transform& car = model->transform();
    const glm::vec3 size = recipe.bodySize;
    const float clearance = recipe.groundClearance;
    // Body and cabin together take 0.95 of the height: for 1.4 and a clearance of 0.2 they are
    // 0.77 and 0.56 high, and the roof is at 1.53.
    const float bodyHeight = size.y * 0.55f;
    const float cabinHeight = size.y * 0.4f;
    const float roofTop = clearance + bodyHeight + cabinHeight;

    AddVisual(car, "Body", "Meshes/Cube", "Materials/CarPaint", {0.0f, clearance + bodyHeight / 2, 0.0f},
              {size.x, bodyHeight, size.z});
    AddVisual(car, "Glass", "Meshes/Cube", "Materials/Glass",
              {0.0f, clearance + bodyHeight + cabinHeight / 2, -size.z * 0.05f}, {size.x * 0.9f, cabinHeight, size.z * 0.5f});
    AddVisual(car, "Dashboard", "Meshes/Cube", "Materials/Tyre",
              {0.0f, clearance + bodyHeight + 0.05f, size.z * 0.17f}, {size.x * 0.85f, 0.1f, 0.3f});
    AddVisual(car, "Shadow", "Meshes/Cube", "Materials/Tyre", {0.0f, 0.02f, 0.0f}, {size.x, 0.02f, size.z});

    const float tyre = recipe.wheelRadius * 2.0f;
    for (const char* corner : {"FL", "FR", "RL", "RR"}) {
        const std::string name(corner);
        // The corner RL, for example, gives x = -track/2 and z = -wheelbase/2.
        const float x = (name[1] == 'L' ? -1.0f : 1.0f) * recipe.track / 2;
        const float z = (name[0] == 'F' ? 1.0f : -1.0f) * recipe.wheelbase / 2;
        // HangModelWheels matches these names with those of the physics wheels.
        SceneObject* wheel = SceneObject::Create("Wheel" + name, &car);
        // At this height the tyre just touches the ground at y = 0.
        wheel->transform().SetLocalPosition({x, recipe.wheelRadius, z});
        AddVisual(wheel->transform(), "Tyre", "Meshes/Sphere", "Materials/Tyre", {0, 0, 0}, {0.28f, tyre, tyre});
        // Slightly wider than the tyre, so the rim shows at its sides.
        AddVisual(wheel->transform(), "Rim", "Meshes/Sphere", "Materials/Rims", {0, 0, 0},
                  {0.3f, tyre * 0.62f, tyre * 0.62f});
        // Shifted towards the middle of the car on either side.
        AddVisual(wheel->transform(), "Calliper" + name, "Meshes/Cube", "Materials/Tyre",
                  {x < 0 ? 0.05f : -0.05f, 0.08f, 0.0f}, {0.06f, 0.16f, 0.2f});
    }

    SceneObject* mods = SceneObject::Create("Mods", &car);
    const float front = size.z / 2;
    const float rear = -size.z / 2;
    AddVisual(mods->transform(), "Bumper_0", "Meshes/Cube", "Materials/CarPaint", {0.0f, clearance + 0.12f, front + 0.06f},
              {size.x * 0.96f, 0.22f, 0.12f});
    // Takes up the same space as Bumper_0 and more, so that one is hidden when both are drawn.
    AddVisual(mods->transform(), "Bumper_1", "Meshes/Cube", "Materials/Tyre", {0.0f, clearance + 0.08f, front + 0.14f},
              {size.x, 0.3f, 0.28f});
    AddVisual(mods->transform(), "Spoiler_1", "Meshes/Cube", "Materials/CarPaint",
              {0.0f, clearance + bodyHeight + 0.12f, rear + 0.15f}, {size.x * 0.9f, 0.05f, 0.25f});
    AddVisual(mods->transform(), "Spoiler_2", "Meshes/Cube", "Materials/Tyre", {0.0f, roofTop + 0.03f, -size.z * 0.28f},
              {size.x * 0.8f, 0.04f, 0.2f});
    AddVisual(mods->transform(), "RoofRack_1", "Meshes/Cube", "Materials/Tyre", {0.0f, roofTop + 0.08f, -size.z * 0.05f},
              {size.x * 0.8f, 0.06f, size.z * 0.4f});

    AddLampLenses(car, recipe);

    const float seatX = size.x * 0.22f;
    AddVisual(car, "Spion", "Meshes/Cube", "Materials/Glass", {0.0f, roofTop - 0.1f, size.z * 0.18f}, {0.25f, 0.07f, 0.02f});
    AddVisual(car, "Driver", "Meshes/Sphere", "Materials/Tyre", {seatX, clearance + bodyHeight + 0.2f, -0.1f},
              {0.25f, 0.3f, 0.25f});
    AddVisual(car, "Steer", "Meshes/Sphere", "Materials/Tyre", {seatX, clearance + bodyHeight + 0.12f, size.z * 0.12f},
              {0.35f, 0.35f, 0.04f});
    // No position is set, so it stays at the model's origin.
    SceneObject::Create("DriverPosition", &car);
    // Eyes a little below the roof, over the right-hand seat.
    SceneObject::Create("DriverCam", &car)->transform().SetLocalPosition({seatX, clearance + size.y * 0.8f, 0.0f});
    // AddVehicleCameraView takes DriverCam and CenterView instead of its own fallbacks; this one
    // sits at the height the fallback would have.
    SceneObject::Create("CenterView", &car)->transform().SetLocalPosition({0.0f, clearance + size.y * 0.5f, 0.0f});
    return model;
}

}  // namespace ic::author
