#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/render/AssetRef.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSlot.h"

namespace ic {

class MeshFilter;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

template <>
struct FieldEnum<ShadowCastingMode> : FieldEnumRange<ShadowCastingMode::Off, ShadowCastingMode::ShadowsOnly> {};

// Draws the mesh of the MeshFilter on its object, one material per sub-mesh,
// on its object's layer.
class MeshRenderer final : public Component {
    IC_COMPONENT(MeshRenderer)
public:
    ~MeshRenderer() override;
    // Listed with the render registry while enabled.
    void OnEnable() override;
    void OnDisable() override;

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    // Never moves: merged with its neighbours of the same material when the scene starts.
    bool isStatic = false;

    // The materials as assigned, shared with other renderers.
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // The renderer's own materials: each shared one is copied on first access
    // (named "<name> (Instance)") and the copies replace the shared ones here.
    std::vector<std::shared_ptr<Material>> materials();
    std::shared_ptr<Material> material();
    // Assigned as the renderer's own first material (no further copy is made).
    void SetMaterial(std::shared_ptr<Material> material);
    int materialCount() const { return static_cast<int>(materials_.size()); }

    // World-space bounds of the filter's mesh; the object's position alone when there is none.
    Bounds bounds() const;

    void Fields(FieldVisitor& f) override;

    // For the renderer: the materials without copies, and whether static batching took this renderer.
    const std::vector<AssetRef<Material>>& materialSlots() const { return materials_; }
    bool isBatched() const { return batched_; }
    void MarkBatched();
    // The MeshFilter on its object, kept from one call to the next until it is destroyed.
    MeshFilter* meshFilter() const;

private:
    void MakeOwn(size_t index);

    std::vector<AssetRef<Material>> materials_;
    std::vector<bool> own_;
    bool batched_ = false;
    mutable Ref<MeshFilter> filter_;

    friend class RenderRegistry;
    RenderSlot renderSlot_;
};

}  // namespace ic
