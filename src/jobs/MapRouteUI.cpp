/*
 * Lets the player pan and zoom a map inside a viewport, and shows a route on it with two icons and
 * a line between each pair of neighbouring cities. Touch, pinch, wheel, FocusRoute and ResetMap
 * change only targetZoom_ and targetPosition_; Ease then moves the visible map towards them a
 * little each frame. At minimum zoom the map belongs at the position it had in Start, so the input
 * and clamp steps keep returning the target there. Cities are addressed by their order under
 * cityParent, and their positions are converted into the space of whatever is being placed.
 */
#include "jobs/MapRouteUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace ic {

IC_REGISTER_COMPONENT(MapRouteUI);

namespace {

// Pixels of finger spread to zoom.
constexpr float kPinchZoomPerPixel = 0.005f;
// Room left around a focused route, on each side together.
constexpr float kFocusMargin = 180.0f;
// A focused route is never shown closer than this.
constexpr float kFocusZoomLimit = 1.8f;

// Where a rectangle's anchoredPosition is measured from, in its parent's own space.
glm::vec2 AnchorReference(const RectTransform& rect) {
    const UiRect parent = rect.parentRect();
    const glm::vec2 lo = parent.min() + rect.anchorMin() * parent.size();
    const glm::vec2 hi = parent.min() + rect.anchorMax() * parent.size();
    // Anchors that coincide give that one point; stretched anchors are blended by the pivot. In a
    // parent running from -50 to 50 with anchors at 0.25 and 0.75, lo is -25 and hi is 25, so a
    // pivot of 0.5 gives 0 and a pivot of 0 gives -25.
    return lo + (hi - lo) * rect.pivot();
}

}  // namespace

void MapRouteUI::Fields(FieldVisitor& f) {
    f("viewport", viewport);
    f("mapContent", mapContent);
    f("minZoom", minZoom);
    f("maxZoom", maxZoom);
    f("smoothSpeed", smoothSpeed);
    f("enableDrag", enableDrag);
    f("dragSpeed", dragSpeed);
    f("clampToViewport", clampToViewport);
    f("wheelZoomStep", wheelZoomStep);
    f("cityParent", cityParent);
    f("startIcon", startIcon);
    f("finishIcon", finishIcon);
    f("linePrefab", linePrefab);
    f("lineParent", lineParent);
}

void MapRouteUI::Awake() { RefreshCityPoints(); }

void MapRouteUI::Start() {
    // References left empty fall back to this object's own rectangle.
    if (!mapContent) mapContent = GetComponent<RectTransform>();
    if (!viewport) viewport = GetComponent<RectTransform>();
    if (mapContent) {
        // The scene's layout defines the home position, which minimum zoom and ResetMap return to.
        // Targets start equal to the current values so the map does not drift on the first frame.
        defaultPosition_ = targetPosition_ = mapContent->anchoredPosition();
        currentZoom_ = targetZoom_ = mapContent->transform().localScale().x;
    }
    if (startIcon) startIcon->sceneObject().SetActive(false);
    if (finishIcon) finishIcon->sceneObject().SetActive(false);
}

void MapRouteUI::Update() {
    PinchZoom();
    TouchPan();
    WheelZoom();
    // Runs after the input steps, so a gesture already shows in the frame it is made.
    Ease();
}

void MapRouteUI::PinchZoom() {
    if (Input::touchCount() != 2) return;
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    // Both fingers must be on the map, so a second touch elsewhere on the screen does not zoom it.
    if (!IsInsideViewport(a.position) || !IsInsideViewport(b.position)) return;
    const float now = glm::distance(a.position, b.position);
    // The previous spread is rebuilt from each finger's last movement, so no state is kept between
    // frames. Fingers going from 200 to 240 pixels apart add 40 * 0.005 = 0.2 to the zoom.
    const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    targetZoom_ = ClampZoom(targetZoom_ + (now - before) * kPinchZoomPerPixel);
    if (AtMinimumZoom()) {
        targetZoom_ = minZoom;
        targetPosition_ = defaultPosition_;
    }
    ClampTargetPosition();
}

void MapRouteUI::TouchPan() {
    if (!enableDrag || !mapContent) return;
    // A second finger ends the drag, and only a new Began can start one. After a pinch the finger
    // left on the screen therefore does not pan until it is lifted and put down again, which
    // avoids a jump.
    if (AtMinimumZoom() || Input::touchCount() != 1) {
        isTouchDragging_ = false;
        return;
    }
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            isTouchDragging_ = IsInsideViewport(touch.position);
            break;
        case TouchPhase::Moved:
            if (!isTouchDragging_) break;
            // Leaving the viewport ends the drag for good; sliding back in does not resume it.
            if (!IsInsideViewport(touch.position)) {
                isTouchDragging_ = false;
                break;
            }
            targetPosition_ += touch.deltaPosition * dragSpeed;
            ClampTargetPosition();
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            isTouchDragging_ = false;
            break;
        case TouchPhase::Stationary:
            break;
    }
}

// A scene with maxZoom below minZoom gets a map fixed at minZoom, not a range clamp cannot order.
float MapRouteUI::ClampZoom(float zoom) const { return std::clamp(zoom, minZoom, std::max(minZoom, maxZoom)); }

// The desktop's pinch: the map point under the pointer stays where it is.
void MapRouteUI::WheelZoom() {
    const float notches = Input::mouseScrollDelta().y;
    if (notches == 0.0f || !mapContent || !viewport) return;
    const glm::vec2 mouse = Input::mousePosition();
    const RectTransform* parent = mapContent->parentRectTransform();
    glm::vec2 local;
    if (!parent || !IsInsideViewport(mouse) || !parent->ScreenPointToLocalPoint(mouse, local)) return;
    // Brings the pointer into the same frame as anchoredPosition, so it can be combined with
    // targetPosition_ below.
    const glm::vec2 pointer = local - AnchorReference(*mapContent);
    const float before = targetZoom_;
    targetZoom_ = ClampZoom(targetZoom_ + notches * wheelZoomStep);
    if (AtMinimumZoom()) {
        targetZoom_ = minZoom;
        targetPosition_ = defaultPosition_;
    } else {
        // Scales the distance between pointer and map position by the change in zoom. With the
        // pointer at 100, the map at 20 and zoom going from 1 to 1.5, the result is 100 - 80 * 1.5
        // = -20; the map point under the pointer is 80 both before, (100 - 20) / 1, and after,
        // (100 + 20) / 1.5.
        targetPosition_ = pointer - (pointer - targetPosition_) * (targetZoom_ / before);
    }
    // Near an edge the limits win over the pointer, and the point under it may shift.
    ClampTargetPosition();
}

void MapRouteUI::Ease() {
    ClampTargetPosition();
    if (mapContent) {
        // The share of the remaining way covered this frame. With a delta of 0.02 and a speed of
        // 10 it is 0.2, so a zoom heading from 1 to 2 shows 1.2, then 1.36. The cap at 1 keeps a
        // long frame from overshooting the target.
        const float k = std::clamp(Time::deltaTime() * smoothSpeed, 0.0f, 1.0f);
        currentZoom_ += (targetZoom_ - currentZoom_) * k;
        mapContent->transform().SetLocalScale(glm::vec3(currentZoom_));
        const glm::vec2 position = mapContent->anchoredPosition();
        mapContent->SetAnchoredPosition(position + (targetPosition_ - position) * k);
    }
    if (AtMinimumZoom()) {
        targetZoom_ = minZoom;
        targetPosition_ = defaultPosition_;
    }
}

void MapRouteUI::ClampTargetPosition() {
    if (!clampToViewport || !viewport || !mapContent) return;
    if (AtMinimumZoom()) {
        targetPosition_ = defaultPosition_;
        return;
    }
    // Half of what the scaled map exceeds the viewport by, per axis. A map 1000 wide at zoom 2 in
    // a viewport 600 wide may move (2000 - 600) / 2 = 700 either way; a map smaller than the
    // viewport gets 0 and stays centred on that axis. The target zoom is used because the target
    // position belongs to it.
    const glm::vec2 limit = glm::max((mapContent->rect().size() * targetZoom_ - viewport->rect().size()) / 2.0f, 0.0f);
    targetPosition_ = glm::clamp(targetPosition_, -limit, limit);
}

void MapRouteUI::RefreshCityPoints() {
    cityPoints_.clear();
    if (!cityParent) return;
    for (Transform* child : cityParent->children()) {
        // A city's index is its place among the children that have a rectangle. Reordering them
        // changes which city an index means.
        if (auto* point = child->sceneObject().GetComponent<RectTransform>()) cityPoints_.emplace_back(point);
    }
}

RectTransform* MapRouteUI::GetPoint(int index) {
    // The list is rebuilt only when empty, so after children are added or removed
    // RefreshCityPoints has to be called.
    if (cityPoints_.empty()) RefreshCityPoints();
    if (index >= 0 && index < static_cast<int>(cityPoints_.size())) {
        if (RectTransform* point = cityPoints_[static_cast<size_t>(index)].get()) return point;
    }
    Log::Warning("City Point tidak ditemukan: " + std::to_string(index));
    return nullptr;
}

glm::vec2 MapRouteUI::ConvertRectPosition(const RectTransform& source, const RectTransform& targetParent) {
    // Goes through screen space, so the two rectangles may sit under different parents with
    // different scales. The centre is used, which makes the result independent of the source's
    // pivot.
    const glm::vec2 screen = source.LocalPointToScreen(source.rect().center());
    glm::vec2 local{0.0f};
    targetParent.ScreenPointToLocalPoint(screen, local);
    return local;
}

glm::vec2 MapRouteUI::GetPositionInMapContent(const RectTransform& source) const {
    return mapContent ? ConvertRectPosition(source, *mapContent) : source.anchoredPosition();
}

bool MapRouteUI::IsInsideViewport(glm::vec2 screenPosition) const {
    return viewport && viewport->ContainsScreenPoint(screenPosition);
}

void MapRouteUI::ShowIcon(const Ref<RectTransform>& icon, int cityIndex) {
    RectTransform* point = GetPoint(cityIndex);
    // An unknown city returns before the icon is switched on, leaving the icon as it was.
    if (!point || !icon) return;
    icon->sceneObject().SetActive(true);
    if (const RectTransform* parent = icon->parentRectTransform()) {
        icon->SetAnchoredPosition(ConvertRectPosition(*point, *parent));
    }
}

void MapRouteUI::ShowStart(int cityIndex) { ShowIcon(startIcon, cityIndex); }

void MapRouteUI::ShowFinish(int cityIndex) { ShowIcon(finishIcon, cityIndex); }

void MapRouteUI::DrawRoute(const std::vector<int>& routeIndexes) {
    // Comes before the checks, so a list of fewer than two cities still erases the old route.
    ClearLines();
    const RectTransform* lines = lineParent ? lineParent->sceneObject().GetComponent<RectTransform>() : nullptr;
    if (routeIndexes.size() < 2 || !lines) return;
    for (size_t i = 0; i + 1 < routeIndexes.size(); ++i) {
        const RectTransform* from = GetPoint(routeIndexes[i]);
        const RectTransform* to = GetPoint(routeIndexes[i + 1]);
        if (from && to) CreateLine(ConvertRectPosition(*from, *lines), ConvertRectPosition(*to, *lines));
    }
}

void MapRouteUI::CreateLine(glm::vec2 start, glm::vec2 end) {
    if (!linePrefab || !lineParent) return;
    SceneObject* line = Instantiate(linePrefab->sceneObject(), lineParent.get());
    auto* rect = line->GetComponent<RectTransform>();
    if (!rect) return;
    const glm::vec2 along = end - start;
    // Both ends must be in lineParent's space. The piece is put at the midpoint, stretched to the
    // full length and turned, which suits a prefab with its pivot in the middle. From (0, 0) to
    // (30, 40) it sits at (15, 20), is 50 long and is turned by about 53 degrees.
    rect->SetAnchoredPosition((start + end) * 0.5f);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, glm::length(along));
    const float degrees = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;
    line->transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    activeLines_.emplace_back(line);
}

void MapRouteUI::ClearLines() {
    for (const Ref<SceneObject>& line : activeLines_) {
        // A line may already have gone by other means, so each reference is tested first.
        if (line) Destroy(line.get());
    }
    activeLines_.clear();
}

void MapRouteUI::FocusRoute(int startIndex, int finishIndex) {
    const RectTransform* a = GetPoint(startIndex);
    const RectTransform* b = GetPoint(finishIndex);
    if (!a || !b || !viewport) return;
    const glm::vec2 p1 = GetPositionInMapContent(*a);
    const glm::vec2 p2 = GetPositionInMapContent(*b);
    const glm::vec2 view = viewport->rect().size();
    // The floor of 1 avoids dividing by zero when both cities share a column or a row.
    const float zx = (view.x - kFocusMargin) / std::max(std::abs(p1.x - p2.x), 1.0f);
    const float zy = (view.y - kFocusMargin) / std::max(std::abs(p1.y - p2.y), 1.0f);
    // The tighter axis decides, so that both cities fit. In a view of 1080 by 780 with cities 600
    // apart across and 200 apart up, zx is 900 / 600 = 1.5 and zy is 600 / 200 = 3, so 1.5 is
    // taken.
    targetZoom_ = std::min(ClampZoom(std::min(zx, zy)), kFocusZoomLimit);
    // Brings the middle of the route to the centre. For cities at 100 and 300 the middle is 200;
    // at zoom 1.5 it lies 300 from the map's origin, so the map moves by -300. The clamp below may
    // hold it back near an edge.
    targetPosition_ = -(p1 + p2) / 2.0f * targetZoom_;
    ClampTargetPosition();
}

void MapRouteUI::ResetMap() {
    // An unfinished drag would otherwise go on moving the target away from home. The map eases
    // back, as only targets are set.
    isTouchDragging_ = false;
    targetZoom_ = minZoom;
    targetPosition_ = defaultPosition_;
    ClampTargetPosition();
}

void MapRouteUI::ClearFinishAndRoute() {
    // The start icon stays, so a chosen departure remains visible while the finish is open.
    if (finishIcon) finishIcon->sceneObject().SetActive(false);
    ClearLines();
}

}  // namespace ic
