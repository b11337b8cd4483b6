#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace ic {

// The components one loop phase calls, in the order they joined. Leaving marks
// a hole that is closed after the pass, so a pass never skips or repeats anyone;
// those who join during a pass are first called in the next one.
class CallbackList {
public:
    explicit CallbackList(int slot) : slot_(slot) {}

    void Add(Component& c) {
        int32_t& at = c.slots_[slot_];
        if (at >= 0) return;
        at = static_cast<int32_t>(items_.size());
        items_.push_back(&c);
    }

    void Remove(Component& c) {
        int32_t& at = c.slots_[slot_];
        if (at < 0) return;
        items_[static_cast<size_t>(at)] = nullptr;
        at = -1;
        holes_ = true;
    }

    template <class F>
    void ForEach(F&& call) {
        ++depth_;
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            if (Component* c = items_[i]) call(*c);
        }
        --depth_;
        if (depth_ == 0 && holes_) Compact();
    }

    size_t size() const { return items_.size(); }

private:
    void Compact() {
        size_t out = 0;
        for (Component* c : items_) {
            if (!c) continue;
            c->slots_[slot_] = static_cast<int32_t>(out);
            items_[out++] = c;
        }
        items_.resize(out);
        holes_ = false;
    }

    int slot_;
    std::vector<Component*> items_;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace ic
