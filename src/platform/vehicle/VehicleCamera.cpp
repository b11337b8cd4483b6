/*
 * Owns three camera modes and runs one of them on its own transform. The public mode is the one
 * asked for and shown_ the one running; LateUpdate makes the switch when they differ. Range and
 * center belong to this component and are copied into the modes before they are updated.
 */
#include "platform/vehicle/VehicleCamera.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneQueries.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleCamera);

namespace {
const glm::vec3 kNoOffset(0, 0, 0);
}

void VehicleCamera::Fields(FieldVisitor& f) {
    f("mode", mode);
    f("target", target);
    f("targetTag", targetTag);
    f("center", center);
    f("distance", range.distance);
    f("minDistance", range.minDistance);
    f("maxDistance", range.maxDistance);
}

CameraMode& VehicleCamera::ModeObject(Mode m) {
    switch (m) {
        case Mode::LookAt: return lookAt_;
        case Mode::Free: return free_;
        // A value outside the enum also ends up at orbit.
        case Mode::Orbit: break;
    }
    return orbit_;
}

CameraMode& VehicleCamera::Active() { return ModeObject(shown_); }

// The copy overwrites each mode's own range and center, so a change made directly on a mode does
// not last.
void VehicleCamera::ShareSettings() {
    orbit_.center = center;
    for (CameraMode* m : {static_cast<CameraMode*>(&orbit_), static_cast<CameraMode*>(&lookAt_),
                          static_cast<CameraMode*>(&free_)}) {
        m->range = range;
    }
}

void VehicleCamera::OnEnable() {
    ShareSettings();
    for (Mode m : {Mode::Orbit, Mode::LookAt, Mode::Free}) ModeObject(m).Initialize(transform());
    // This must come before Active(), which goes by shown_.
    shown_ = mode;
    Active().Enable(transform(), target.get(), kNoOffset);
    Active().Reset(transform(), target.get(), kNoOffset);
}

void VehicleCamera::OnDisable() { Active().Disable(transform(), target.get(), kNoOffset); }

void VehicleCamera::LateUpdate() {
    if (!target && !targetTag.empty()) {
        if (SceneObject* tagged = FindWithTag(targetTag)) {
            target = &tagged->transform();
            // Reset does nothing without a target, so the mode gets its starting pose only now
            // that the tagged object has been found.
            Active().Reset(transform(), target.get(), kNoOffset);
        }
    }
    ShareSettings();
    if (mode != shown_) {
        // The old mode is disabled while shown_ still names it; after the assignment Active()
        // means the new one.
        Active().Disable(transform(), target.get(), kNoOffset);
        shown_ = mode;
        Active().Enable(transform(), target.get(), kNoOffset);
        Active().Reset(transform(), target.get(), kNoOffset);
    }
    Active().Update(transform(), target.get(), kNoOffset);
}

void VehicleCamera::Drag(const glm::vec2& pixels) {
    // Going by shown_ sends the drag to the mode still running when a switch is pending.
    if (shown_ == Mode::Orbit) orbit_.Drag(pixels);
    if (shown_ == Mode::Free) free_.Look(pixels);
}

// Changes the component's range, since ShareSettings would overwrite a zoom made on the orbit
// mode.
void VehicleCamera::Zoom(float metres) { range.distance = range.Clamped(range.distance - metres); }

}  // namespace ic
