/*
 * Hands out a mesh either as shared or as the filter's own. own_ records which, so mesh() copies
 * once and then returns the same mesh until SetSharedMesh clears the flag.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(MeshFilter);

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_.Set(std::move(mesh));
    own_ = false;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!own_) {
        mesh_.Set(mesh_ ? mesh_->Clone() : Mesh::Create());
        own_ = true;
    }
    return mesh_.shared();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_.Set(std::move(mesh));
    own_ = true;
}

void MeshFilter::Fields(FieldVisitor& f) { f("mesh", mesh_); }

}  // namespace ic
