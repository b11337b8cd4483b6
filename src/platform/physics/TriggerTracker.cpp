/*
 * Compares this step's touching pairs with those of the previous call by walking two sorted lists
 * side by side. A pair only in the old list may yield an exit, one only in the new list an enter,
 * and one in both a stay. The new list then replaces the old, so Update should see each step's
 * full set once.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <utility>

namespace ic {

bool TriggerTracker::Pair::Before(const Pair& other) const {
    if (first.serial != other.first.serial) return first.serial < other.first.serial;
    return second.serial < other.second.serial;
}

bool TriggerTracker::Pair::Same(const Pair& other) const {
    return first.serial == other.first.serial && second.serial == other.second.serial;
}

std::vector<TriggerEvent> TriggerTracker::Update(std::vector<TriggerTouch> touching, const LivePredicate& live) {
    std::vector<Pair> now;
    now.reserve(touching.size());
    for (TriggerTouch& t : touching) {
        // The lower serial goes first, so a touch reported as (5, 2) matches one reported as (2,
        // 5).
        if (t.a.serial > t.b.serial) std::swap(t.a, t.b);
        now.push_back({std::move(t.a), std::move(t.b)});
    }
    std::sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.Before(y); });
    // Only neighbouring duplicates are removed, so the sort must come first.
    now.erase(std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.Same(y); }), now.end());

    std::vector<TriggerEvent> events;
    size_t i = 0, j = 0;
    // Old (1,2), (3,4) against new (1,2), (2,5) gives stay, enter, then exit.
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i].Before(now[j]))) {
            const Pair& gone = pairs_[i++];
            if (live(gone.first) && live(gone.second)) {
                events.push_back({TriggerPhase::Exit, gone.first.collider, gone.second.collider});
            }
        } else if (i == pairs_.size() || now[j].Before(pairs_[i])) {
            events.push_back({TriggerPhase::Enter, now[j].first.collider, now[j].second.collider});
            ++j;
        } else {
            // Still touching: keep reporting the part that touched first while it lasts.
            Pair& kept = now[j++];
            const Pair& before = pairs_[i++];
            // Written into the new list, so the choice carries over to later steps.
            if (before.first.collider) kept.first.collider = before.first.collider;
            if (before.second.collider) kept.second.collider = before.second.collider;
            events.push_back({TriggerPhase::Stay, kept.first.collider, kept.second.collider});
        }
    }
    pairs_ = std::move(now);
    return events;
}

}  // namespace ic
