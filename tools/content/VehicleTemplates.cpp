/*
 * Builds a template for every vehicle design and the JSON list that names them. Build saves the
 * shared rim material and the paint texture first, then assembles, adopts and saves the vehicles
 * one by one, and writes the list last, so a failed step ends the run before a new list appears.
 * Vehicle ids are positions in Sources(), which keeps the list, the paths and the assembled
 * vehicles in one order.
 */
#include "tools/content/VehicleTemplates.h"

#include "platform/core/Engine.h"
#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/content/VehicleAssembly.h"
#include "tools/vehicles/VehicleDesigns.h"
#include "vehicle/PlayerVehicles.h"

namespace ic::author {
namespace {

// The template store, the saved template and the list entry use this same path, so the three stay
// in step.
std::string PathOf(const VehicleSource& source) { return "Vehicles/" + source.id; }

constexpr const char* kPlainPaint = "Textures/Vehicles/PlainPaint";

// The picture has to be written before it can be loaded; the file name has ".png" and the load
// path does not. A failed write gives null.
std::shared_ptr<Texture> SavePlainPaint(AssetTree& assets) {
    if (!assets.SaveBytes(std::string(kPlainPaint) + ".png", Image::Filled(4, 4, Rgba8{255, 255, 255, 255}).EncodePng())) {
        return nullptr;
    }
    return FindSystem<AssetLibrary>()->LoadTexture(kPlainPaint);
}

bool SaveRimLook(AssetTree& assets) {
    auto rims = Material::Create("Lit");
    rims->SetColor(Color(0.49f, 0.49f, 0.49f, 1.0f));
    rims->SetFloat("_Smoothness", 0.8f);
    return assets.SaveMaterial(rims, "Materials/Rims");
}

}  // namespace

std::vector<VehicleSource> VehicleTemplates::Sources() { return SourcesOf(VehicleDesigns(), BuildVehicleModel); }

std::vector<std::string> VehicleTemplates::Paths() {
    std::vector<std::string> paths;
    for (const VehicleSource& source : Sources()) paths.push_back(PathOf(source));
    return paths;
}

bool VehicleTemplates::Build(AuthoringContext& context) {
    if (!SaveRimLook(context.assets)) return false;
    const std::shared_ptr<Texture> plainPaint = SavePlainPaint(context.assets);
    if (!plainPaint) return false;
    PlayerVehicles list;
    const std::vector<VehicleSource> sources = Sources();
    // The index is the vehicle id: the third design gets id 2 both in its template and in its list
    // entry, so reordering the designs renumbers them.
    for (size_t id = 0; id < sources.size(); ++id) {
        const VehicleSource& source = sources[id];
        SceneObject* root = AssemblePlayerVehicle(source, static_cast<int>(id), plainPaint, context.assets);
        if (!root) return false;
        SceneObject* adopted = context.engine.TemplateStore().Adopt(PathOf(source), *root);
        if (!adopted || !context.assets.SaveTemplate(*adopted, PathOf(source))) return false;
        list.vehicles.push_back({static_cast<int>(id), source.displayName, PathOf(source)});
    }
    return context.assets.SaveText(std::string(PlayerVehicles::kResource) + ".json", list.ToJson());
}

}  // namespace ic::author
