#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace ic {

// The assembly steps that turn an imported vehicle model into a player
// template. The authoring program runs them; a game build never does, and its
// "UnPrefab Now" command only says so. At run time the component just carries
// the visual model.
class VehicleGenerator : public Component {
    IC_COMPONENT(VehicleGenerator)
public:
    Ref<SceneObject> PlayerModel;

    void Fields(FieldVisitor& f) override;

    // "UnPrefab Now": the authoring program's to run, never the game's.
    void UnPrefab();

    void ResetTransformFromGrandchild(Transform* root);
    void HandleMods(Transform* instance);
    void CreateBodyBoxCollider(Transform* instance);
    static void ChangeLayerRecursive(SceneObject& obj, int layer);
    static void ReparentCallipers(Transform& newPlayerModel);
    static void UpdateShadowSettings(Transform& rootObject);
    static void SetWheelColliderLayer(Transform* root);

    // Depth-first, in child order; `parent` itself is not tested.
    static Transform* FindChildByName(const Transform& parent, std::string_view name);
};

}  // namespace ic
