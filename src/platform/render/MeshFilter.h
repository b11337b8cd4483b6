#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/AssetRef.h"
#include "platform/render/Mesh.h"

namespace ic {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter final : public Component {
    IC_COMPONENT(MeshFilter)
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_.shared(); }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The filter's own mesh: on first use a copy of the shared mesh (an empty
    // new one when there is none), so editing it changes no other object.
    const std::shared_ptr<Mesh>& mesh();
    // Makes this mesh the filter's own.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    void Fields(FieldVisitor& f) override;

private:
    AssetRef<Mesh> mesh_;
    bool own_ = false;
};

}  // namespace ic
