/*
 * Copies a camera's matrices, axes and limits into a plain value, so later changes to the camera
 * do not reach a view already made.
 */
#include "platform/render/RenderView.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace ic {

RenderView RenderView::For(const Camera& camera, float drawDistance) {
    RenderView v;
    const Transform& t = camera.transform();
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    // glm applies the right-hand matrix first: world to camera, then camera to clip space.
    v.viewProjection = v.projection * v.view;
    v.position = t.position();
    v.forward = t.forward();
    v.right = t.right();
    v.up = t.up();
    v.nearClip = camera.nearClipPlane;
    v.farClip = camera.farClipPlane;
    v.fieldOfView = camera.fieldOfView;
    v.aspect = camera.aspect();
    v.orthographic = camera.orthographic;
    v.layers = camera.layers();
    v.drawDistance = drawDistance;
    return v;
}

}  // namespace ic
