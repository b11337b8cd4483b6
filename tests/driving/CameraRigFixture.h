#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "DrivingFixture.h"
#include "driving/CameraController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "vehicle/VehicleView.h"

namespace ic::test {

// A rig as the driving scene has it (the object "CameraController" holding
// the main camera, a mode label and the look buttons) and a car with its view
// anchors: the centre 1 m up, the driver's eye at (0.4, 1.2, 0.2).
class CameraRigFixture : public DrivingFixture {
protected:
    CameraRigFixture() {
        rigObject = SceneObject::Create("CameraController");
        rigObject->SetActive(false);
        SceneObject* lens = SceneObject::Create("Main Camera", &rigObject->transform());
        lens->SetTag("MainCamera");
        camera = lens->AddComponent<Camera>();
        label = SceneObject::Create("NoCam")->AddComponent<Text>();
        looks = SceneObject::Create("CameraLooks");
        looks->SetActive(false);
        rig = rigObject->AddComponent<CameraController>();
        rig->NoCam = label;
        rig->CameraLooks = looks;

        car = &SceneObject::Create("Car")->transform();
        centre = &SceneObject::Create("CenterView", car)->transform();
        centre->SetLocalPosition({0.0f, 1.0f, 0.0f});
        eye = &SceneObject::Create("DriverCam", car)->transform();
        eye->SetLocalPosition({0.4f, 1.2f, 0.2f});
        view = car->sceneObject().AddComponent<VehicleView>();
        view->centerView = centre;
        view->driverView = eye;
        view->viewDistance = 7.0f;
        view->viewHeight = 2.5f;
    }

    void Enable() { rigObject->SetActive(true); }
    Transform& rigTransform() const { return rigObject->transform(); }
    static bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    // Whether the rig looks straight at the point.
    bool Watches(const glm::vec3& point) const {
        return glm::dot(rigTransform().forward(), glm::normalize(point - rigTransform().position())) > 0.9999f;
    }

    SceneObject* rigObject = nullptr;
    CameraController* rig = nullptr;
    Camera* camera = nullptr;
    Text* label = nullptr;
    SceneObject* looks = nullptr;
    Transform* car = nullptr;
    Transform* centre = nullptr;
    Transform* eye = nullptr;
    VehicleView* view = nullptr;
};

}  // namespace ic::test
