/*
 * Walks a canvas's object tree depth first and hands graphics to a callback with the alpha, clip
 * box and mask shape that their ancestors add up to. State goes down by value, so what one branch
 * adds does not reach its siblings. The order inside Visit matters: a rectangle is placed before
 * its bounds are read, and a mask narrows the clip after its own graphic is visited, so it cuts
 * its children and not itself.
 */
#include "platform/ui/UiWalker.h"

#include <array>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ic {

namespace {

// The rectangle is already laid out here, so the corners need no further placing.
UiRect ScreenBounds(const RectTransform& rt) {
    const std::array<glm::vec3, 4> corners = rt.GetLocalCorners();
    const Transform& t = rt.transform();
    // The box is axis-aligned, so a turned rectangle gets a larger one: a 100 by 100 square at 45
    // degrees gives about 141 by 141.
    glm::vec2 lo(t.TransformPoint(corners[0]));
    glm::vec2 hi = lo;
    for (const glm::vec3& c : corners) {
        const glm::vec2 p(t.TransformPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect::FromMinMax(lo, hi);
}

// Without a sprite the box alone clips.
UiShapeMask SpriteCut(const Graphic* graphic, const UiRect& bounds) {
    // A null graphic also ends up without a shape, since dynamic_cast of a null pointer gives
    // null.
    const auto* image = dynamic_cast<const UiImage*>(graphic);
    if (!image) return {};
    std::shared_ptr<Texture> texture = image->sprite.Resolve();
    if (!texture) return {};
    return {std::move(texture), {bounds.x, bounds.y, bounds.width, bounds.height}, image->sprite.uv()};
}

struct Node {
    const RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    bool rectMask = false;
};

Node Classify(const SceneObject& object) {
    Node node;
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (!node.rect) {
            if (auto* rt = dynamic_cast<const RectTransform*>(component)) {
                node.rect = rt;
                continue;
            }
        }
        // The rectangle is taken above this test, so its enabled flag does not matter. Of several
        // enabled graphics the first counts, of several masks the last.
        if (!component->enabled()) continue;
        if (!node.graphic) {
            if (auto* g = dynamic_cast<Graphic*>(component)) {
                node.graphic = g;
                continue;
            }
        }
        if (auto* m = dynamic_cast<const Mask*>(component)) {
            node.mask = m;
        } else if (dynamic_cast<const RectMask2D*>(component)) {
            node.rectMask = true;
        }
    }
    return node;
}

void Visit(const SceneObject& object, UiWalkState state,
           const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    if (!object.activeInHierarchy()) return;
    const Node node = Classify(object);
    // An object without a RectTransform ends the branch: its children are not visited either.
    if (!node.rect) return;
    node.rect->Place();
    CanvasGroup::Apply(object, state.group);

    if (node.graphic) {
        UiWalkState own = state;
        own.drawn = !(node.mask && !node.mask->showMaskGraphic);
        visit(*node.graphic, own);
    }
    if (node.mask || node.rectMask) {
        const UiRect bounds = ScreenBounds(*node.rect);
        // Clips only shrink on the way down: 0 to 100 met by 50 to 150 leaves 50 to 100.
        state.clip = state.clip ? state.clip->Intersect(bounds) : bounds;
        if (state.clip->Empty()) return;
        if (node.mask && node.mask->clipToSprite) state.shape = SpriteCut(node.graphic, bounds);
    }
    for (const Transform* child : object.transform().children()) Visit(child->sceneObject(), state, visit);
}

}  // namespace

void WalkCanvas(Canvas& root, const std::function<void(Graphic&, const UiWalkState&)>& visit) {
    UiWalkState state;
    // Groups above the canvas still count.
    if (const SceneObject* parent = root.sceneObject().parentObject()) state.group = CanvasGroup::EffectOn(*parent);
    Visit(root.sceneObject(), state, visit);
}

}  // namespace ic
