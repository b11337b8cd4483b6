#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/PersistentCall.h"

namespace ic {

namespace ui_event_detail {
// The event's own value, for stored listeners that take it.
inline UiArgument ValueOf() { return {}; }
inline UiArgument ValueOf(float v) {
    UiArgument a;
    a.kind = UiArgument::Kind::Float;
    a.floatValue = v;
    return a;
}
inline UiArgument ValueOf(int v) {
    UiArgument a;
    a.kind = UiArgument::Kind::Int;
    a.intValue = v;
    return a;
}
inline UiArgument ValueOf(bool v) {
    UiArgument a;
    a.kind = UiArgument::Kind::Bool;
    a.boolValue = v;
    return a;
}
template <class T>
UiArgument ValueOf(const T&) {
    return {};
}
}  // namespace ui_event_detail

// A widget's listener list (a button's onClick, a slider's onValueChanged):
// calls stored with the scene, then listeners added in code, in the order they
// were added. A listener added or removed while the event runs takes effect
// from the next Invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint32_t;

    std::vector<PersistentCall> persistentCalls;

    void Fields(FieldVisitor& f) { f("calls", persistentCalls); }

    ListenerId AddListener(Listener listener) { return Add(nullptr, std::move(listener)); }
    // Skipped and dropped once the owner is destroyed, so a listener that
    // captured a component never runs after it is gone.
    ListenerId AddListener(Object& owner, Listener listener) { return Add(&owner, std::move(listener)); }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    // The listeners added in code; the stored calls stay.
    void RemoveAllListeners() { entries_.clear(); }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        if (!persistentCalls.empty()) {
            const UiArgument value = ui_event_detail::ValueOf(args...);
            const std::vector<PersistentCall> calls = persistentCalls;
            for (const PersistentCall& call : calls) call.Invoke(value);
        }
        std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.owned && !e.owner) continue;  // destroyed by an earlier listener
            e.listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        bool owned;
        Ref<Object> owner;
        Listener listener;
    };

    ListenerId Add(Object* owner, Listener listener) {
        const ListenerId id = next_++;
        entries_.push_back({id, owner != nullptr, Ref<Object>(owner), std::move(listener)});
        return id;
    }

    std::vector<Entry> entries_;
    ListenerId next_ = 1;
};

}  // namespace ic
