#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/AssetRef.h"

namespace ic {

class Material;
class MeshRenderer;
class Text;
class Texture;
class VehicleEngineSound;

// A vehicle's customisable parts: livery, rims, number plates and the body
// mods. A mod group is the children of "Mods" named key_index; at most one of a
// group shows. What is saved for this vehicle is applied when it is created, so
// it looks the same in the garage and in the drive.
class VehicleMod : public Component {
    IC_COMPONENT(VehicleMod)
public:
    int VehicleID = 0;
    Ref<VehicleEngineSound> vehicleAudio;
    Ref<Text> plateFront;
    Ref<Text> plateRear;
    AssetRef<Texture> Livery;
    // This vehicle's own copies: a livery set on one vehicle never paints another.
    AssetRef<Material> materialBody;
    AssetRef<Material> materialGlass;
    std::vector<Ref<MeshRenderer>> MeshBodyList;
    std::vector<Ref<MeshRenderer>> MeshGlassList;
    std::string liveryPath;
    std::vector<Ref<SceneObject>> RimsList;
    std::string colorCode = "#7C7C7C";
    Color color{0, 0, 0, 0};
    bool HasCustomRims = true;
    std::vector<Ref<SceneObject>> ModelRims;
    int RimsNumber = 0;
    std::vector<std::shared_ptr<Texture>> DesignLivery;
    int LiveryNumber = -1;
    std::string currentScene;
    Ref<Transform> ModsRoot;
    bool HasAnyMods = false;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;

    bool CanUseCustomRims() const { return HasCustomRims && !ModelRims.empty() && !RimsList.empty(); }
    const std::vector<std::string>& AllModKeys() const { return allModKeys_; }
    const std::set<std::string>& DefaultModKeys() const { return defaultModKeys_; }

    Transform* Mods();
    void AutoDetectModKeys();
    static int ParseIndex(const std::string& name);
    Transform* FindVariant(const std::string& modKey, int index) const;
    void SetAllVariantsInactive(const std::string& modKey);
    void ActivateAllDefaults();
    void PreviewVariant(const std::string& modKey, int index);
    void ApplyVariant(const std::string& modKey, int index);
    void RemoveVariant(const std::string& modKey, int index);
    bool HasDefaultMod(const std::string& modKey) const;
    void ResetPreviewMods();
    void LoadVariants();
    void LoadLivery();
    void ApplyRimsColorLocal(const Color& c);
    void SetRimsColor(const Color& c, bool saveToPrefs);
    void SetRimsColorNetworked(const Color& c, bool saveToPrefs) { SetRimsColor(c, saveToPrefs); }
    void ApplyRimsColor(const Color& c) { SetRimsColor(c, true); }
    void ApplyRimModel(int index);
    void RepairOldVariantData();
    // Authoring: fills the body, glass and rim lists and the materials from the meshes below.
    void Generate();

    // The saved keys of this vehicle.
    std::string SelectedKey(const std::string& modKey) const;
    std::string UnlockKey(const std::string& modKey, int index) const;

private:
    bool Unlocked(const std::string& modKey, int index) const;
    void ShowDefault(const std::string& modKey);
    void SetBaseMap(const std::shared_ptr<Texture>& texture, bool glassToo);

    std::vector<std::string> allModKeys_;
    std::set<std::string> defaultModKeys_;
    std::map<std::string, std::vector<Ref<Transform>>> modVariants_;
};

}  // namespace ic
