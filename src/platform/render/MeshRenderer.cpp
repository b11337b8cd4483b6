/*
 * Keeps a renderer's material slots and its place in the render registry, and finds the mesh it
 * draws through the MeshFilter on the same object. own_ runs parallel to materials_ and marks the
 * slots that already belong to this renderer alone. The shared accessors hand out the slots as
 * they are, while materials() and material() first pass them through MakeOwn.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(MeshRenderer);

MeshRenderer::~MeshRenderer() { RenderRegistry::Leave(*this); }

void MeshRenderer::OnEnable() { FindOrAddSystem<RenderRegistry>().Add(*this); }

void MeshRenderer::OnDisable() { RenderRegistry::Leave(*this); }

std::vector<std::shared_ptr<Material>> MeshRenderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> list;
    list.reserve(materials_.size());
    for (const auto& slot : materials_) list.push_back(slot.shared());
    return list;
}

void MeshRenderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
    materials_.assign(materials.begin(), materials.end());
    // Newly assigned materials count as shared, so the next call to materials() copies them again.
    own_.assign(materials_.size(), false);
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front().shared();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) materials_.resize(1);
    own_.resize(materials_.size(), false);
    materials_.front().Set(std::move(material));
    own_.front() = false;
}

// The index must be below the slot count. An empty slot is marked as own without a copy, and a
// marked slot is never cloned twice.
void MeshRenderer::MakeOwn(size_t index) {
    own_.resize(materials_.size(), false);
    if (own_[index]) return;
    if (materials_[index]) materials_[index].Set(materials_[index]->CloneInstance());
    own_[index] = true;
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
    return sharedMaterials();
}

std::shared_ptr<Material> MeshRenderer::material() {
    if (materials_.empty()) return nullptr;
    MakeOwn(0);
    return materials_.front().shared();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // Must follow SetSharedMaterial, which makes sure slot 0 exists but clears its flag.
    own_.front() = true;
}

void MeshRenderer::MarkBatched() {
    batched_ = true;
    RenderRegistry::Leave(*this);
}

// Only a found filter is remembered; while there is none, each call searches again, so one added
// later is picked up.
MeshFilter* MeshRenderer::meshFilter() const {
    if (MeshFilter* filter = filter_.get()) return filter;
    MeshFilter* found = GetComponent<MeshFilter>();
    filter_ = found;
    return found;
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = meshFilter();
    if (!filter || !filter->sharedMesh()) return {transform().position(), glm::vec3(0.0f)};
    return filter->sharedMesh()->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::Fields(FieldVisitor& f) {
    f("materials", materials_);
    f("shadowCastingMode", shadowCastingMode);
    f("receiveShadows", receiveShadows);
    f("isStatic", isStatic);
    // The visitor may have changed the number of slots; flags of remaining slots are kept and new
    // slots start as shared.
    own_.resize(materials_.size(), false);
}

}  // namespace ic
