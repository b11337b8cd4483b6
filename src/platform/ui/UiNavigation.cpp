/*
 * Finds the widgets that navigation can land on and picks among them. Reachable walks the canvases
 * and builds the target list; Find, InDirection, InOrder and FirstOnTop only read that list and
 * return pointers into it, or null. Those pointers hold only while the list lives and is not
 * changed. Reachable and Enabled share one walk, so their results come in the same order.
 */
#include "platform/ui/UiNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace ic::ui_navigation {
namespace {

// Where a touch is tried on a widget, as fractions of its rectangle: the
// centre first, then one point in each quarter, so an overlapping badge or a
// neighbour's edge does not hide the whole widget.
constexpr glm::vec2 kProbes[] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

// Being out of line costs this much more than being farther along.
constexpr float kAcrossWeight = 2.0f;
// Among targets in line, the one nearer the middle wins a tie.
constexpr float kOffsetWeight = 0.1f;
// Less than this along the way counts as beside, not beyond.
constexpr float kMinimumStep = 0.5f;

// Depth first, with an object's own selectables before those of its children. An inactive or dying
// object hides its whole branch. The layer is handed down unchanged, so everything below a canvas
// shares it.
template <class Visit>
void WalkObject(const SceneObject& object, int layer, const Visit& visit) {
    if (!object.activeInHierarchy() || object.destroying()) return;
    for (const auto& c : object.components()) {
        if (auto* selectable = dynamic_cast<Selectable*>(c.get()); selectable && selectable->isActiveAndEnabled()) {
            visit(*selectable, layer);
        }
    }
    for (const Transform* child : object.transform().children()) WalkObject(child->sceneObject(), layer, visit);
}

// The layer is the canvas's index in the list, so callers must pass canvases in drawing order for
// a higher layer to mean on top.
template <class Visit>
void WalkCanvases(const std::vector<Canvas*>& canvases, const Visit& visit) {
    for (size_t i = 0; i < canvases.size(); ++i) WalkObject(canvases[i]->sceneObject(), static_cast<int>(i), visit);
}

bool TakesTouchesOnItself(const Selectable& selectable, const UiRect& rect, glm::vec2 screenSize,
                          const TouchTaker& touchTaker) {
    const UiRect screen{0.0f, 0.0f, screenSize.x, screenSize.y};
    for (glm::vec2 probe : kProbes) {
        const glm::vec2 point = rect.min() + probe * rect.size();
        if (!screen.Contains(point)) continue;
        const SceneObject* hit = touchTaker(point);
        // A hit on an object below the widget, such as its label, counts as a hit on the widget.
        if (hit && hit->transform().IsChildOf(selectable.transform())) return true;
    }
    return false;
}

// How far apart two spans on one axis are; 0 when they overlap.
float Gap(float aMin, float aMax, float bMin, float bMax) {
    // Spans 0..10 and 15..20 give 15 - 10 = 5; spans 0..10 and 8..20 give 8 - 10 = -2, which is
    // raised to 0.
    return std::max(0.0f, std::max(aMin, bMin) - std::min(aMax, bMax));
}

}  // namespace

std::vector<NavigationTarget> Reachable(const std::vector<Canvas*>& canvases, glm::vec2 screenSize,
                                        const TouchTaker& touchTaker) {
    std::vector<NavigationTarget> targets;
    WalkCanvases(canvases, [&](Selectable& selectable, int layer) {
        if (!selectable.IsInteractable() || CanvasGroup::EffectOn(selectable.sceneObject()).alpha <= 0.0f) return;
        const auto* rectTransform = selectable.GetComponent<RectTransform>();
        if (!rectTransform) return;
        const UiRect rect = rectTransform->ScreenRect();
        // The empty test comes first because the probes call touchTaker up to five times.
        if (rect.Empty() || !TakesTouchesOnItself(selectable, rect, screenSize, touchTaker)) return;
        // A second widget on the same object is the same place to go.
        if (!targets.empty() && &targets.back().selectable->sceneObject() == &selectable.sceneObject()) return;
        // Comparing with the last target alone is enough to drop duplicates, since the walk visits
        // the selectables of one object in a row.
        targets.push_back({&selectable, rect, layer});
    });
    return targets;
}

std::vector<Selectable*> Enabled(const std::vector<Canvas*>& canvases) {
    std::vector<Selectable*> found;
    WalkCanvases(canvases, [&](Selectable& selectable, int) { found.push_back(&selectable); });
    return found;
}

const NavigationTarget* Find(const Selectable* selectable, const std::vector<NavigationTarget>& targets) {
    auto it = std::find_if(targets.begin(), targets.end(),
                           [&](const NavigationTarget& t) { return t.selectable == selectable; });
    return it == targets.end() ? nullptr : &*it;
}

const NavigationTarget* InDirection(const UiRect& from, MoveDirection direction,
                                    const std::vector<NavigationTarget>& targets) {
    const glm::vec2 way = DirectionVector(direction);
    // The index of the axis at right angles to the move: y (1) for a sideways move, x (0) for an
    // upright one.
    const int across = way.x != 0.0f ? 1 : 0;
    const NavigationTarget* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const NavigationTarget& target : targets) {
        const glm::vec2 offset = target.rect.center() - from.center();
        const float along = offset.x * way.x + offset.y * way.y;
        // This also drops the widget the move starts from, whose offset is zero, and everything
        // behind it.
        if (along < kMinimumStep) continue;
        const float gap =
            Gap(from.min()[across], from.max()[across], target.rect.min()[across], target.rect.max()[across]);
        // Lower is better. Moving right, a target 100 along and exactly in line scores 100; one 60
        // along with a gap of 30 and an offset of 50 scores 60 + 60 + 5 = 125 and loses.
        const float score = along + kAcrossWeight * gap + kOffsetWeight * std::abs(offset[across]);
        // The strict comparison keeps the earlier target when scores are equal.
        if (score < bestScore) {
            bestScore = score;
            best = &target;
        }
    }
    return best;
}

const NavigationTarget* InOrder(const Selectable* from, int step, const std::vector<NavigationTarget>& targets) {
    if (targets.empty()) return nullptr;
    const auto count = static_cast<int>(targets.size());
    const NavigationTarget* current = Find(from, targets);
    if (!current) return step < 0 ? &targets.back() : &targets.front();
    // Find returns a pointer into this same vector, so the subtraction gives its index.
    const auto index = static_cast<int>(current - targets.data());
    // The remainder of a negative number is negative or zero in C++, hence the added count: with 4
    // targets, index 0 and step -1, -1 + 4 gives 3, the last one.
    const int next = ((index + step) % count + count) % count;
    return &targets[static_cast<size_t>(next)];
}

const NavigationTarget* FirstOnTop(const std::vector<NavigationTarget>& targets) {
    const NavigationTarget* first = nullptr;
    for (const NavigationTarget& target : targets) {
        // Strictly greater, so the first target met in the top layer stays.
        if (!first || target.layer > first->layer) first = &target;
    }
    return first;
}

}  // namespace ic::ui_navigation
