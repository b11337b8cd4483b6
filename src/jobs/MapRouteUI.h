#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace ic {

class RectTransform;

// The route screen's map: a marker point per city, start and finish icons, the
// route as straight segments, zoom to fit the route, pinch (or the mouse wheel)
// to zoom and one finger (or the mouse) to pan. Input only ever moves the
// targets; the picture eases towards them. All in UI rectangle space; the
// menu's canvases are screen overlays, so screen pixels need no camera.
class MapRouteUI : public Component {
    IC_COMPONENT(MapRouteUI)
public:
    Ref<RectTransform> viewport;    // the own rectangle when not set
    Ref<RectTransform> mapContent;  // the own rectangle when not set
    float minZoom = 1.0f;
    float maxZoom = 3.0f;
    float smoothSpeed = 10.0f;
    bool enableDrag = true;
    float dragSpeed = 1.0f;
    bool clampToViewport = true;
    // Zoom per notch of the mouse wheel, around the pointer.
    float wheelZoomStep = 0.25f;
    Ref<Transform> cityParent;
    Ref<RectTransform> startIcon;
    Ref<RectTransform> finishIcon;
    Ref<RectTransform> linePrefab;  // its height is the line thickness
    Ref<Transform> lineParent;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowStart(int cityIndex);
    void ShowFinish(int cityIndex);
    void DrawRoute(const std::vector<int>& routeIndexes);
    void FocusRoute(int startIndex, int finishIndex);
    void ResetMap();
    void ClearFinishAndRoute();

    void RefreshCityPoints();
    // Warns and gives none for an index without a point.
    RectTransform* GetPoint(int index);
    // The centre of source's rectangle in targetParent's own space.
    static glm::vec2 ConvertRectPosition(const RectTransform& source, const RectTransform& targetParent);
    glm::vec2 GetPositionInMapContent(const RectTransform& source) const;
    bool IsInsideViewport(glm::vec2 screenPosition) const;
    void ClampTargetPosition();
    void CreateLine(glm::vec2 start, glm::vec2 end);
    void ClearLines();

    float currentZoom() const { return currentZoom_; }
    float targetZoom() const { return targetZoom_; }
    glm::vec2 targetPosition() const { return targetPosition_; }
    glm::vec2 defaultPosition() const { return defaultPosition_; }
    bool isTouchDragging() const { return isTouchDragging_; }
    const std::vector<Ref<SceneObject>>& activeLines() const { return activeLines_; }

private:
    bool AtMinimumZoom() const { return targetZoom_ <= minZoom + 0.01f; }
    float ClampZoom(float zoom) const;
    void PinchZoom();
    void TouchPan();
    void WheelZoom();
    void Ease();
    void ShowIcon(const Ref<RectTransform>& icon, int cityIndex);

    std::vector<Ref<RectTransform>> cityPoints_;
    std::vector<Ref<SceneObject>> activeLines_;
    float currentZoom_ = 1.0f;
    float targetZoom_ = 1.0f;
    glm::vec2 targetPosition_{0.0f};
    glm::vec2 defaultPosition_{0.0f};
    bool isTouchDragging_ = false;
};

}  // namespace ic
