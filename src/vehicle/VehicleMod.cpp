/*
 * Finds a vehicle's swappable parts, applies what Prefs holds for it, and writes new choices back
 * under keys that carry VehicleID. Awake loads the livery and rim assets, groups the mod children
 * by key and shows each group's default, then restores plates, rim colour and rim model. Start
 * follows with the livery and the saved mod variants, which rely on the lists Awake filled. Garage
 * calls then preview, apply, remove or reset variants through the same grouped map. Generate is
 * the authoring counterpart that fills the mesh lists and materials from object and material
 * names.
 */
#include "vehicle/VehicleMod.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <glm/gtc/constants.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleEngineSound.h"
#include "vehicle/HtmlColor.h"
#include "vehicle/VariantName.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleMod);

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& word) {
    return Lower(text).starts_with(Lower(word));
}

// A material "matches" a word when its name, without " (Instance)", begins with it.
bool MaterialMatches(const Material* material, const std::string& word) {
    if (!material) return false;
    std::string name = material->name();
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    name.erase(name.begin(), std::find_if(name.begin(), name.end(), notSpace));
    name.erase(std::find_if(name.rbegin(), name.rend(), notSpace).base(), name.end());
    // The test uses a lower-cased copy, but the cut is made on the real name, whose length is the
    // same. "Body Paint (Instance)" has 21 characters, loses 10, and the second trim removes the
    // space left behind, giving "Body Paint".
    const std::string suffix = "(instance)";
    if (Lower(name).ends_with(suffix)) {
        name.resize(name.size() - suffix.size());
        name.erase(std::find_if(name.rbegin(), name.rend(), notSpace).base(), name.end());
    }
    return StartsWithNoCase(name, word);
}

bool AnyMaterialMatches(const MeshRenderer& renderer, const std::string& word) {
    for (const auto& material : renderer.sharedMaterials()) {
        if (MaterialMatches(material.get(), word)) return true;
    }
    return false;
}

// Liveries and rim models come with their shops; a game without them yet is no fault.
bool HasResourceFolder(const char* folder) {
    // The error_code overload makes a missing or unreadable folder answer false instead of
    // throwing.
    std::error_code error;
    return !Resources::Root().empty() && std::filesystem::is_directory(Resources::Root() / folder, error);
}

// An index into this list is what gets saved as the rim choice, so a change in the models or their
// order changes what a saved number means.
std::vector<Ref<SceneObject>> RimModels() {
    std::vector<Ref<SceneObject>> models;
    if (!HasResourceFolder("Rims")) return models;
    for (SceneObject* model : Templates::Get().LoadAll("Rims/")) models.emplace_back(model);
    return models;
}

}  // namespace

void VehicleMod::Fields(FieldVisitor& f) {
    f("VehicleID", VehicleID);
    f("plateFront", plateFront);
    f("plateRear", plateRear);
    f("Livery", Livery);
    f("materialBody", materialBody);
    f("materialGlass", materialGlass);
    f("MeshBodyList", MeshBodyList);
    f("MeshGlassList", MeshGlassList);
    f("liveryPath", liveryPath);
    f("RimsList", RimsList);
    f("colorCode", colorCode);
    f("color", color);
    f("HasCustomRims", HasCustomRims);
    f("ModelRims", ModelRims);
    f("RimsNumber", RimsNumber);
    f("LiveryNumber", LiveryNumber);
    f("ModsRoot", ModsRoot);
}

// Key "Bumper" on vehicle 4 gives "Bumper_Selected_4". The stored value is a variant index, or -1
// for no choice.
std::string VehicleMod::SelectedKey(const std::string& modKey) const {
    return modKey + "_Selected_" + std::to_string(VehicleID);
}

// Key "Bumper", index 2, vehicle 4 gives "Bumper_v2_4", so each variant is unlocked separately for
// each vehicle.
std::string VehicleMod::UnlockKey(const std::string& modKey, int index) const {
    return modKey + "_v" + std::to_string(index) + "_" + std::to_string(VehicleID);
}

bool VehicleMod::Unlocked(const std::string& modKey, int index) const {
    // Only a stored 3 counts as unlocked; an absent key reads as 0 and any other value is still
    // locked.
    return Prefs::GetInt(UnlockKey(modKey, index), 0) == 3;
}

// VehicleID must already hold its final value here, since the preference keys for rims, livery and
// mods are built from it.
void VehicleMod::Awake() {
    currentScene = SceneManager::Get().GetActiveScene().name();
    vehicleAudio = GetComponent<VehicleEngineSound>();
    DesignLivery.clear();
    if (HasResourceFolder("Livery")) {
        for (const auto& image : Resources::LoadAllImages("Livery/")) {
            // The position in this list is the number saved as the ready-made livery, so load
            // order matters here as it does for rims.
            DesignLivery.push_back(Texture::FromImage(*image, true));
        }
    }
    // Has to come before the CanUseCustomRims test below, which fails while ModelRims is empty.
    // Models already assigned on the component are kept.
    if (HasCustomRims && ModelRims.empty()) ModelRims = RimModels();
    AutoDetectModKeys();
    // Gives every group a known state first; LoadVariants replaces these defaults with the saved,
    // unlocked choices in Start.
    ActivateAllDefaults();
    if (Prefs::HasKey("Username")) {
        const std::string name = Prefs::GetString("Username");
        if (plateFront) plateFront->text = name;
        if (plateRear) plateRear->text = name;
    }
    const std::string rimsColorKey = "RimsColor" + std::to_string(VehicleID);
    if (Prefs::HasKey(rimsColorKey)) {
        colorCode = Prefs::GetString(rimsColorKey);
        // Uses the local form so that restoring a colour does not write it back. Text that does
        // not parse leaves the rims as they are.
        if (const auto parsed = HtmlColor::Parse(colorCode)) ApplyRimsColorLocal(*parsed);
    }
    const std::string rimsModelKey = "ModelRims" + std::to_string(VehicleID);
    if (CanUseCustomRims() && Prefs::HasKey(rimsModelKey)) {
        RimsNumber = Prefs::GetInt(rimsModelKey);
        ApplyRimModel(RimsNumber);
    }
}

void VehicleMod::Start() { LoadVariants(); }

// Looks for the nearest "Mods": first among this object's own children, then among the children of
// each ancestor in turn, and last through the whole scene. The result is kept in ModsRoot, so
// later calls skip the search. Returns null when there is none.
Transform* VehicleMod::Mods() {
    if (ModsRoot) return ModsRoot.get();
    for (Transform* level = &transform(); level; level = level->parent()) {
        for (Transform* child : level->children()) {
            if (child->name() == "Mods") {
                ModsRoot = child;
                return child;
            }
        }
    }
    for (SceneObject* object : LiveSceneObjects(true)) {
        if (object->name() == "Mods") {
            ModsRoot = &object->transform();
            return ModsRoot.get();
        }
    }
    return nullptr;
}

// Rebuilds all three containers from the children's names, so it can be run again after the
// children change. Without a Mods object they stay empty and HasAnyMods turns off the preview,
// apply, remove and reset calls.
void VehicleMod::AutoDetectModKeys() {
    allModKeys_.clear();
    defaultModKeys_.clear();
    modVariants_.clear();
    Transform* mods = Mods();
    if (!mods) {
        HasAnyMods = false;
        return;
    }
    for (Transform* child : mods->children()) {
        const auto variant = VariantName::Parse(child->name());
        if (!variant) continue;
        // added is true only for the first child of a key, so allModKeys_ lists each group once,
        // in the order the children introduce them.
        auto [entry, added] = modVariants_.try_emplace(variant->key);
        if (added) allModKeys_.push_back(variant->key);
        entry->second.emplace_back(child);
        if (variant->index == 0) defaultModKeys_.insert(variant->key);
    }
    for (auto& [key, list] : modVariants_) {
        // Sorted by index rather than name, so 10 comes after 2. The stable sort keeps child order
        // between equal indices, and FindVariant then returns the earlier of two duplicates.
        std::stable_sort(list.begin(), list.end(), [](const Ref<Transform>& a, const Ref<Transform>& b) {
            return ParseIndex(a->name()) < ParseIndex(b->name());
        });
    }
    HasAnyMods = !allModKeys_.empty();
}

int VehicleMod::ParseIndex(const std::string& name) {
    const auto variant = VariantName::Parse(name);
    // -1 marks a name that is not of the key_index form.
    return variant ? variant->index : -1;
}

Transform* VehicleMod::FindVariant(const std::string& modKey, int index) const {
    const auto found = modVariants_.find(modKey);
    if (found == modVariants_.end()) return nullptr;
    for (const Ref<Transform>& variant : found->second) {
        // Matches the number in the name, not the position in the list, so a group numbered 0, 2,
        // 5 works. A variant whose object has gone is skipped.
        if (variant && ParseIndex(variant->name()) == index) return variant.get();
    }
    return nullptr;
}

void VehicleMod::SetAllVariantsInactive(const std::string& modKey) {
    const auto found = modVariants_.find(modKey);
    if (found == modVariants_.end()) return;
    for (const Ref<Transform>& variant : found->second) {
        if (variant) variant->sceneObject().SetActive(false);
    }
}

void VehicleMod::ShowDefault(const std::string& modKey) {
    SetAllVariantsInactive(modKey);
    // A group without an index 0 ends with nothing showing, which is its normal bare state.
    if (Transform* first = FindVariant(modKey, 0)) first->sceneObject().SetActive(true);
}

void VehicleMod::ActivateAllDefaults() {
    for (const std::string& key : allModKeys_) ShowDefault(key);
}

bool VehicleMod::HasDefaultMod(const std::string& modKey) const { return defaultModKeys_.contains(modKey); }

// Changes only what is visible and saves nothing, so ResetPreviewMods or a reload can undo it. An
// index the group lacks leaves the whole group hidden.
void VehicleMod::PreviewVariant(const std::string& modKey, int index) {
    if (!HasAnyMods || modKey.empty() || !modVariants_.contains(modKey)) return;
    SetAllVariantsInactive(modKey);
    if (Transform* variant = FindVariant(modKey, index)) variant->sceneObject().SetActive(true);
}

// Saves the choice without looking at the unlock state. LoadVariants and ResetPreviewMods do check
// it, so a choice that is still locked falls back to the default there; the caller has to store
// the unlock as well.
void VehicleMod::ApplyVariant(const std::string& modKey, int index) {
    if (!HasAnyMods || modKey.empty() || !modVariants_.contains(modKey)) return;
    PreviewVariant(modKey, index);
    Prefs::SetInt(SelectedKey(modKey), index);
    Prefs::Save();
}

// Gives up the unlock along with the part: the variant's unlock key is deleted, the saved choice
// becomes -1 and the default is shown again. Does nothing for a variant that is not unlocked.
void VehicleMod::RemoveVariant(const std::string& modKey, int index) {
    if (!HasAnyMods || modKey.empty() || !modVariants_.contains(modKey)) return;
    if (!Unlocked(modKey, index)) return;
    Prefs::DeleteKey(UnlockKey(modKey, index));
    Prefs::SetInt(SelectedKey(modKey), -1);
    Prefs::Save();
    if (Transform* variant = FindVariant(modKey, index)) variant->sceneObject().SetActive(false);
    if (Transform* first = FindVariant(modKey, 0)) first->sceneObject().SetActive(true);
}

// Ends a preview by replacing each visible, locked variant with the group's saved choice, if that
// is unlocked, or else with its default. With Bumper_2 previewed but locked and an unlocked 1
// saved, 2 is hidden and 1 shown.
void VehicleMod::ResetPreviewMods() {
    Transform* mods = Mods();
    if (!HasAnyMods || !mods) return;
    const std::vector<Transform*> children = mods->children();
    for (Transform* child : children) {
        if (!child->sceneObject().activeSelf()) continue;
        const auto variant = VariantName::Parse(child->name());
        // Unlocked variants may stay on show. A default without an unlock passes this test too; it
        // is hidden and, unless an unlocked choice is saved, shown again below.
        if (!variant || Unlocked(variant->key, variant->index)) continue;
        child->sceneObject().SetActive(false);
        const int selected = Prefs::GetInt(SelectedKey(variant->key), -1);
        // Both conditions matter: -1 means no choice, and a saved index may have been stored while
        // its variant was locked.
        Transform* chosen = selected >= 0 && Unlocked(variant->key, selected) ? FindVariant(variant->key, selected)
                                                                              : nullptr;
        if (chosen) {
            chosen->sceneObject().SetActive(true);
        } else if (HasDefaultMod(variant->key)) {
            ShowDefault(variant->key);
            Prefs::SetInt(SelectedKey(variant->key), 0);
        } else {
            SetAllVariantsInactive(variant->key);
            Prefs::SetInt(SelectedKey(variant->key), -1);
        }
        Prefs::Save();
    }
}

void VehicleMod::SetBaseMap(const std::shared_ptr<Texture>& texture, bool glassToo) {
    // Both materials are optional; a missing one is skipped. glassToo is false for ready-made
    // liveries, which leave the glass alone, and true for a picture file or the template's own
    // livery.
    if (materialBody) materialBody->SetTexture("_BaseMap", texture);
    if (glassToo && materialGlass) materialGlass->SetTexture("_BaseMap", texture);
}

// Picks one livery source in a fixed order: a saved ready-made number, then a saved picture path,
// then the template's texture. The mere presence of the first key rules out the others, even when
// its number is out of range, and the base map is then left untouched. Mod groups follow, each
// showing its saved choice only if that is still unlocked.
void VehicleMod::LoadVariants() {
    const std::string readyKey = "LiveryReady" + std::to_string(VehicleID);
    const std::string pictureKey = "Livery" + std::to_string(VehicleID);
    if (Prefs::HasKey(readyKey)) {
        LiveryNumber = Prefs::GetInt(readyKey, -1);
        if (LiveryNumber >= 0 && static_cast<size_t>(LiveryNumber) < DesignLivery.size() && materialBody) {
            SetBaseMap(DesignLivery[static_cast<size_t>(LiveryNumber)], false);
        }
    } else if (Prefs::HasKey(pictureKey)) {
        liveryPath = Prefs::GetString(pictureKey);
        LoadLivery();
    } else {
        SetBaseMap(Livery.shared(), true);
    }
    if (!HasAnyMods) return;
    for (const std::string& key : allModKeys_) {
        const int selected = Prefs::GetInt(SelectedKey(key), -1);
        if (selected >= 0 && Unlocked(key, selected)) {
            PreviewVariant(key, selected);
        } else {
            ShowDefault(key);
        }
    }
}

// Each failure returns before SetBaseMap, so a missing or undecodable picture leaves the current
// textures in place.
void VehicleMod::LoadLivery() {
    if (liveryPath.empty()) return;
    std::error_code error;
    if (!std::filesystem::is_regular_file(liveryPath, error)) {
        Log::Error("[VehicleMod] Livery file not found.");
        return;
    }
    std::ifstream in(liveryPath, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::optional<Image> image = Image::Decode(bytes);
    if (!image) {
        Log::Error("[VehicleMod] Failed to load texture from file.");
        return;
    }
    SetBaseMap(Texture::FromImage(std::move(*image), false), true);
}

void VehicleMod::ApplyRimsColorLocal(const Color& c) {
    color = c;
    for (const Ref<SceneObject>& rim : RimsList) {
        auto* renderer = rim ? rim->GetComponent<MeshRenderer>() : nullptr;
        if (!renderer) continue;
        const std::shared_ptr<Material> own = renderer->material();
        if (!own) continue;
        // Shaders name their main colour differently, so _BaseColor is tried first and _Color only
        // when it is absent. A material with neither keeps its look.
        if (own->HasColor("_BaseColor")) {
            own->SetColor("_BaseColor", c);
        } else if (own->HasColor("_Color")) {
            own->SetColor("_Color", c);
        }
    }
}

// colorCode and the rims change in either case; saveToPrefs decides only whether the choice
// outlives this run.
void VehicleMod::SetRimsColor(const Color& c, bool saveToPrefs) {
    color = c;
    colorCode = HtmlColor::ToRgbCode(c);
    ApplyRimsColorLocal(c);
    if (!saveToPrefs) return;
    Prefs::SetString("RimsColor" + std::to_string(VehicleID), colorCode);
    Prefs::Save();
}

void VehicleMod::ApplyRimModel(int index) {
    // Guards against a saved number from a time when there were more models; such an index changes
    // neither the rims nor Prefs.
    if (index < 0 || !CanUseCustomRims() || static_cast<size_t>(index) >= ModelRims.size()) return;
    const SceneObject* model = ModelRims[static_cast<size_t>(index)].get();
    // Only the mesh of the first MeshFilter found in the model is used, so a rim model should be a
    // single mesh. The rims keep their own materials and therefore their colour.
    const MeshFilter* source = model ? model->GetComponentInChildren<MeshFilter>(true) : nullptr;
    if (!source || !source->sharedMesh()) return;
    for (const Ref<SceneObject>& rim : RimsList) {
        if (!rim) continue;
        if (auto* filter = rim->GetComponent<MeshFilter>()) filter->SetSharedMesh(source->sharedMesh());
        Transform& placed = rim->transform();
        // Right-hand rims face outwards the other way.
        placed.SetLocalRotation(placed.localPosition().x > 0 ? glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))
                                                             : glm::quat(1, 0, 0, 0));
    }
    RimsNumber = index;
    Prefs::SetInt("ModelRims" + std::to_string(VehicleID), index);
    Prefs::Save();
}

// Drops saved choices whose unlock value is 0 or absent, so the group goes back to its default on
// the next load. Choices with any other unlock value are kept.
void VehicleMod::RepairOldVariantData() {
    for (const std::string& key : allModKeys_) {
        const int selected = Prefs::GetInt(SelectedKey(key), -1);
        if (selected >= 0 && Prefs::GetInt(UnlockKey(key, selected), 0) == 0) Prefs::DeleteKey(SelectedKey(key));
    }
    Prefs::Save();
}

void VehicleMod::Generate() {
    // Reads an id from an object name: "Player 12" is cut down to "12" and passed on as "_12", the
    // key_index shape that VariantName parses. A bare "Player" leaves nothing and gives no id.
    auto idFrom = [](const std::string& name) -> std::optional<int> {
        if (!Lower(name).starts_with("player")) return std::nullopt;
        std::string rest = name;
        for (size_t at = rest.find("Player"); at != std::string::npos; at = rest.find("Player")) rest.erase(at, 6);
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        rest.erase(rest.begin(), std::find_if(rest.begin(), rest.end(), notSpace));
        rest.erase(std::find_if(rest.rbegin(), rest.rend(), notSpace).base(), rest.end());
        const auto parsed = VariantName::Parse("_" + rest);
        return rest.empty() || !parsed ? std::nullopt : std::optional<int>(parsed->index);
    };
    // The parent's name wins over this object's own, and VehicleID keeps its present value when
    // neither gives an id.
    const SceneObject* parent = sceneObject().parentObject();
    if (auto id = parent ? idFrom(parent->name()) : std::nullopt) {
        VehicleID = *id;
    } else if (auto own = idFrom(sceneObject().name())) {
        VehicleID = *own;
    }

    // Emptied first so that running Generate twice does not list a mesh twice.
    MeshBodyList.clear();
    MeshGlassList.clear();
    RimsList.clear();
    std::vector<SceneObject*> rims;
    for (MeshRenderer* renderer : sceneObject().GetComponentsInChildren<MeshRenderer>(true)) {
        const std::string& name = renderer->sceneObject().name();
        // Either the object's name or one of its materials is enough, so one renderer can be in
        // both the body and the glass list. Rims are judged by material alone.
        if (StartsWithNoCase(name, "Body") || AnyMaterialMatches(*renderer, "Body")) MeshBodyList.emplace_back(renderer);
        if (StartsWithNoCase(name, "Glass") || AnyMaterialMatches(*renderer, "Glass")) {
            MeshGlassList.emplace_back(renderer);
        }
        if (AnyMaterialMatches(*renderer, "Rims")) rims.push_back(&renderer->sceneObject());
    }
    // Returns the first matching material in list order, or null. A renderer listed for its object
    // name may have no such material, so the search moves on to the next.
    auto firstMatching = [](const std::vector<Ref<MeshRenderer>>& list, const std::string& word) {
        for (const Ref<MeshRenderer>& renderer : list) {
            for (const auto& material : renderer->sharedMaterials()) {
                if (MaterialMatches(material.get(), word)) return material;
            }
        }
        return std::shared_ptr<Material>();
    };
    materialBody.Set(firstMatching(MeshBodyList, "Body"));
    materialGlass.Set(firstMatching(MeshGlassList, "Glass"));
    if (materialBody) {
        if (auto texture = materialBody->GetTexture("_BaseMap")) {
            // This becomes the texture LoadVariants falls back to when no livery is saved. Without
            // a base map the earlier Livery value stays.
            Livery.Set(texture);
        } else {
            Log::Warning("Material Body tidak punya texture di _BaseMap.");
        }
    }
    for (SceneObject* rim : rims) RimsList.emplace_back(rim);
    if (HasCustomRims && ModelRims.empty()) ModelRims = RimModels();
    AutoDetectModKeys();
}

}  // namespace ic
