#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace ic {

class Collider;

// One side of a touching pair: a trigger or collider with an object of its own,
// or a body's whole compound (then `collider` is the part that touched first).
struct TriggerSide {
    uint64_t serial = 0;
    Ref<Collider> collider;
};

struct TriggerTouch {
    TriggerSide a;
    TriggerSide b;
};

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase;
    Ref<Collider> a;
    Ref<Collider> b;
};

// Turns each step's touching pairs into enter, stay and exit events. Pairs are
// kept sorted by the sides' registration order, so events come in the same order
// every run. A body counts once, however many of its colliders are inside. A side
// that left the world (disabled, destroyed, rebuilt) gets no exit.
class TriggerTracker {
public:
    using LivePredicate = std::function<bool(const TriggerSide&)>;

    std::vector<TriggerEvent> Update(std::vector<TriggerTouch> touching, const LivePredicate& live);
    void Clear() { pairs_.clear(); }

private:
    struct Pair {
        TriggerSide first;
        TriggerSide second;
        bool Before(const Pair& other) const;
        bool Same(const Pair& other) const;
    };

    std::vector<Pair> pairs_;
};

}  // namespace ic
