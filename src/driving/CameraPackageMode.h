#pragma once

#include "driving/CameraRigMode.h"
#include "platform/core/FieldVisitor.h"
#include "platform/vehicle/CameraMode.h"
#include "vehicle/VehicleView.h"

namespace ic {

// One of the vehicle package's own cameras (orbit, look-at, free) as a rig
// mode: the package does the placing; the vehicle's view sets its distance.
template <class PackageCamera>
class CameraPackageMode : public CameraRigMode {
public:
    PackageCamera package;

    void Fields(FieldVisitor& f) override {
        f("distance", package.range.distance);
        f("minDistance", package.range.minDistance);
        f("maxDistance", package.range.maxDistance);
    }
    void SetViewConfig(const VehicleView& view) override { package.range.distance = view.viewDistance; }
    void Initialize(Transform& rig) override { package.Initialize(rig); }
    void Enable(Transform& rig, Transform* player, const glm::vec3& offset) override {
        package.Enable(rig, player, offset);
    }
    void Reset(Transform& rig, Transform* player, const glm::vec3& offset) override {
        package.Reset(rig, player, offset);
    }
    void Update(Transform& rig, Transform* player, const glm::vec3& offset) override {
        package.Update(rig, player, offset);
    }
    void Disable(Transform& rig, Transform* player, const glm::vec3& offset) override {
        package.Disable(rig, player, offset);
    }
};

}  // namespace ic
