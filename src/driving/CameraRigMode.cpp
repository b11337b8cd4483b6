/*
 * Gives the rig modes one shared lookup of the camera component through the rig's scene object.
 */
#include "driving/CameraRigMode.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace ic {

Camera* CameraRigMode::FindCamera(Transform& rig) { return rig.sceneObject().GetComponentInChildren<Camera>(true); }

}  // namespace ic
