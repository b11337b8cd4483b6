/*
 * Turns a vehicle source into a complete player template: the physics root comes first, the model
 * is built below it, and the components are added to the root. Later steps look parts up by name,
 * so they depend on the model being there and on its object names. Materials and meshes are saved
 * once the wheels and lamps are in place. A failed save ends the work with a null result, which
 * the caller has to check for.
 */
#include "tools/content/VehicleAssembly.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/EngineAudio.h"
#include "platform/core/Layers.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/Texture.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleEngineSound.h"
#include "tools/author/AssetTree.h"
#include "tools/content/VehicleCameraView.h"
#include "tools/content/VehicleControls.h"
#include "tools/content/VehicleLamps.h"
#include "vehicle/VehicleGenerator.h"
#include "vehicle/VehicleManager.h"
#include "vehicle/VehicleMod.h"
#include "vehicle/VehicleSuspension.h"

namespace ic::author {
namespace {

// The model's wheels take the place of the empty ones the physics hangs them on.
void HangModelWheels(SceneObject& root, Transform& model) {
    auto* controller = root.GetComponent<VehicleController>();
    // Needs a VehicleController on the root. A wheel whose name has no match in the model keeps
    // its empty object.
    for (VehicleWheel& wheel : controller->wheels) {
        if (!wheel.model) continue;
        // The search starts at the model, not at the root, because the empty wheel bears the same
        // name.
        Transform* drawn = VehicleGenerator::FindChildByName(model, wheel.model->name());
        if (!drawn) continue;
        // Kept aside because wheel.model is about to point at the drawn wheel, and the empty one
        // is destroyed only after that.
        Transform* empty = wheel.model.get();
        drawn->SetParent(&root.transform(), true);
        wheel.model = drawn;
        DestroyImmediate(&empty->sceneObject());
    }
}

// The body and glass materials become this vehicle's own assets, so a livery
// or a colour set on it paints nothing else.
bool InstanceLooks(VehicleMod& mod, const std::string& id, AssetTree& assets) {
    struct Role {
        const std::vector<Ref<MeshRenderer>>* renderers;
        const char* name;
    };
    for (const Role& role : {Role{&mod.MeshBodyList, "Body"}, Role{&mod.MeshGlassList, "Glass"}}) {
        // Keyed by the source material, so renderers that shared one material still share its
        // copy. The map starts afresh for each role: a material used by both body and glass gets
        // two copies.
        std::map<const Material*, std::shared_ptr<Material>> copies;
        for (const Ref<MeshRenderer>& renderer : *role.renderers) {
            std::vector<std::shared_ptr<Material>> materials = renderer->sharedMaterials();
            for (std::shared_ptr<Material>& material : materials) {
                if (!material) continue;
                // The lookup has already added the new entry when size() is read below, so the
                // first copy is named Body and the second Body2.
                auto& copy = copies[material.get()];
                if (!copy) {
                    copy = material->Clone();
                    const std::string suffix = copies.size() > 1 ? std::to_string(copies.size()) : "";
                    copy->SetName(std::string(role.name) + suffix);
                    if (!assets.SaveMaterial(copy, "Materials/Vehicles/" + id + "/" + copy->name())) return false;
                }
                material = copy;
            }
            // The loop changed a local list, so the renderer takes on the copies only here.
            renderer->SetSharedMaterials(materials);
        }
    }
    return true;
}

// Models built in code hold meshes and materials no file names yet: each is
// saved as this vehicle's own before the template refers to it.
bool SaveModelAssets(SceneObject& root, const std::string& id, AssetTree& assets) {
    // Holds the paths given out in this call, so that parts with equal names do not overwrite one
    // another.
    std::set<std::string> taken;
    const auto unique = [&taken](const std::string& folder, std::string name) {
        if (name.empty()) name = "Part";
        std::string candidate = folder + name;
        // insert() reports false for a path already taken, so three meshes called Door become
        // Door, Door2 and Door3.
        for (int n = 2; !taken.insert(candidate).second; ++n) candidate = folder + name + std::to_string(n);
        return candidate;
    };
    for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>(true)) {
        const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
        if (!mesh || !mesh->assetName().empty()) continue;
        // An unnamed mesh takes its object's name; if that is empty too, unique() falls back to
        // Part.
        const std::string name = mesh->name().empty() ? filter->sceneObject().name() : mesh->name();
        if (!assets.SaveMesh(mesh, unique("Meshes/Vehicles/" + id + "/", name))) return false;
    }
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
            if (!material || !material->assetName().empty()) continue;
            if (!assets.SaveMaterial(material, unique("Materials/Vehicles/" + id + "/", material->name()))) return false;
        }
    }
    return true;
}

// A body drawn in plain paint still gets a base map, all white, for a livery to replace.
void GivePaintABaseMap(SceneObject& model, const std::shared_ptr<Texture>& plain) {
    // The shared material itself is changed, not a copy. This runs before InstanceLooks, so the
    // clones are made from materials that already have the map.
    for (MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>(true)) {
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials()) {
            if (material && material->name().starts_with("Body") && !material->GetTexture("_BaseMap")) {
                material->SetTexture("_BaseMap", plain);
            }
        }
    }
}

void AddEngineSound(SceneObject& root, int cylinders) {
    auto* exterior = root.AddComponent<EngineAudio>();
    exterior->cylinders = cylinders;
    exterior->seed = 11;
    root.AddComponent<VehicleEngineSound>();
}

}  // namespace

SceneObject* AssemblePlayerVehicle(const VehicleSource& source, int vehicleId, const std::shared_ptr<Texture>& plainPaint,
                                   AssetTree& assets) {
    // A copy, so that the source's id can replace the recipe's own name while the source stays
    // unchanged.
    VehicleRecipe recipe = source.recipe;
    recipe.name = source.id;
    SceneObject* root = BuildVehicle(recipe);
    root->SetTag("Player");
    SceneObject* model = source.buildModel(root->transform());
    GivePaintABaseMap(*model, plainPaint);
    auto* generator = root->AddComponent<VehicleGenerator>();
    generator->PlayerModel = model;

    // The generator's steps, in the order an imported model needs them. The
    // models are built in code with their transforms already clean, so the
    // grandchild reset is left out: it would undo the parts' own sizes.
    generator->HandleMods(&model->transform());
    generator->CreateBodyBoxCollider(&model->transform());
    // Callipers are handled while the wheels are still below the model. HangModelWheels then moves
    // the matched wheels out, so the body layer set on the model after it does not reach them.
    VehicleGenerator::ReparentCallipers(model->transform());
    HangModelWheels(*root, model->transform());
    VehicleGenerator::ChangeLayerRecursive(*model, Layers::VehicleBody);
    VehicleGenerator::UpdateShadowSettings(root->transform());
    VehicleGenerator::SetWheelColliderLayer(&root->transform());

    AddVehicleControls(*root);
    // A torque of exactly 400 still gives four cylinders.
    AddEngineSound(*root, recipe.peakTorque > 400 ? 6 : 4);
    AddVehicleLamps(*root, recipe);
    AddVehicleCameraView(*root, recipe, source.view);

    auto* mod = root->AddComponent<VehicleMod>();
    mod->HasCustomRims = true;
    // InstanceLooks reads the body and glass lists of this new component, so Generate has to run
    // before it.
    mod->Generate();
    mod->VehicleID = vehicleId;
    // InstanceLooks goes first: its copies replace the body and glass materials before
    // SaveModelAssets looks for materials without an asset name.
    if (!InstanceLooks(*mod, source.id, assets) || !SaveModelAssets(*root, source.id, assets)) return nullptr;
    // Run again because the renderers now hold the copied materials. The id is set once more after
    // it, so the caller's value is what remains.
    mod->Generate();
    mod->VehicleID = vehicleId;

    auto* suspension = root->AddComponent<VehicleSuspension>();
    // These are the groups AddLampLenses makes; for a model without them the suspension's lamp
    // fields are not set here.
    if (Transform* front = VehicleGenerator::FindChildByName(root->transform(), "LampFront")) {
        suspension->LampFront = &front->sceneObject();
    }
    if (Transform* rear = VehicleGenerator::FindChildByName(root->transform(), "LampRear")) {
        suspension->LampRear = &rear->sceneObject();
    }

    SceneObject* probeHolder = SceneObject::Create("ReflectionProbe", &root->transform());
    auto* probe = probeHolder->AddComponent<ReflectionProbe>();
    // Twice the body each way, centred at half its height: a body 1.4 high gets a box from -0.7 to
    // 2.1.
    probe->size = recipe.bodySize * 2.0f;
    probe->center = {0, recipe.bodySize.y / 2, 0};
    auto* manager = root->AddComponent<VehicleManager>();
    manager->vehicleReflectionProbe = probe;
    return root;
}

}  // namespace ic::author
