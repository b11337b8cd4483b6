/*
 * Turns a vehicle's steering wheel mesh, switches the driver figure and mirror by camera mode, and
 * looks up the view anchors when the vehicle is authored. OnEnable fetches the controller and body
 * that Start and Update then work with. Update runs by itself, while ShowForCameraMode and
 * Generate wait for a caller.
 */
#include "vehicle/VehicleView.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/VehicleGenerator.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleView);

void VehicleView::Fields(FieldVisitor& f) {
    f("Driver", Driver);
    f("Spion", Spion);
    f("DriverPosition", DriverPosition);
    f("centerView", centerView);
    f("driverView", driverView);
    f("steeringWheel", steeringWheel);
    f("degreesOfRotation", degreesOfRotation);
    f("viewDistance", viewDistance);
    f("viewHeight", viewHeight);
    f("bodyMass", bodyMass);
}

void VehicleView::OnEnable() {
    m_vehicle = GetComponent<VehicleController>();
    rb = GetComponent<Rigidbody>();
}

void VehicleView::Start() {
    // A bodyMass of zero or less leaves the body's own mass in place.
    if (rb && bodyMass > 0) rb->mass = bodyMass;
}

void VehicleView::Update() {
    if (!steeringWheel || !m_vehicle) return;
    const float maxSteer = m_vehicle->maxSteerAngle;
    const float share = maxSteer > 0 ? m_vehicle->currentSteerAngle() / maxSteer : 0.0f;
    glm::vec3 angles = steeringWheel->localEulerAngles();
    // degreesOfRotation spans lock to lock, so full steer turns half of it: 20 of 40 degrees gives
    // 620 * -0.5 * 0.5 = -155.
    angles.z = degreesOfRotation * -0.5f * share;
    steeringWheel->SetLocalEulerAngles(angles);
}

void VehicleView::ShowForCameraMode(bool fromTheSeat) {
    if (Spion) Spion->SetActive(fromTheSeat && Prefs::GetInt("mirror", 0) == 1);
    if (Driver) Driver->SetActive(!fromTheSeat);
}

void VehicleView::Generate() {
    // Below this vehicle only: an authoring scene may hold several.
    const Transform& root = transform();
    // A part that isn't found leaves its field as it was, so a reference set by hand survives.
    if (Transform* steer = VehicleGenerator::FindChildByName(root, "Steer")) steeringWheel = steer;
    if (Transform* eye = VehicleGenerator::FindChildByName(root, "DriverCam")) driverView = eye;
    if (Transform* mirror = VehicleGenerator::FindChildByName(root, "Spion")) Spion = &mirror->sceneObject();
    Transform* seat = VehicleGenerator::FindChildByName(root, "DriverPosition");
    if (!seat || !steeringWheel) return;
    DriverPosition = &seat->sceneObject();
    // The seat goes 0.55 units behind the steering wheel along the vehicle's own forward axis.
    seat->SetPositionAndRotation(steeringWheel->position() - root.forward() * 0.55f, root.rotation());
}

}  // namespace ic
