#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/Object.h"

namespace ic {

// Untyped part of Ref<T>; the field visitors work on it.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : anchor_(other.anchor_) { anchors::Hold(anchor_); }
    RefBase(RefBase&& other) noexcept : anchor_(other.anchor_) { other.anchor_ = nullptr; }
    RefBase& operator=(const RefBase& other) {
        if (anchor_ != other.anchor_) {
            anchors::Hold(other.anchor_);
            anchors::Release(anchor_);
            anchor_ = other.anchor_;
        }
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        if (this != &other) {
            anchors::Release(anchor_);
            anchor_ = other.anchor_;
            other.anchor_ = nullptr;
        }
        return *this;
    }
    ~RefBase() { anchors::Release(anchor_); }

    Object* GetObject() const { return anchor_ ? anchor_->target : nullptr; }
    // The caller makes sure the object has the Ref's type.
    void SetObject(Object* object) {
        Anchor* next = object ? object->GetAnchor() : nullptr;
        if (next == anchor_) return;
        anchors::Hold(next);
        anchors::Release(anchor_);
        anchor_ = next;
    }
    void Reset() { SetObject(nullptr); }

    explicit operator bool() const { return GetObject() != nullptr; }

private:
    Anchor* anchor_ = nullptr;
};

// The only way a component holds another object: reads as empty once the
// target is destroyed or its scene unloaded.
// T may be incomplete where the Ref is declared (a component can hold a Ref to its own type).
template <class T>
class Ref : public RefBase {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { SetObject(object); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    Ref& operator=(T* object) {
        SetObject(object);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from Object");
        return static_cast<T*>(GetObject());
    }
    // A partner is tested before use; reaching through an empty Ref is a bug.
    T* operator->() const {
        T* object = get();
        IC_ASSERT(object, "dereferenced an empty Ref");
        return object;
    }
    T& operator*() const {
        T* object = get();
        IC_ASSERT(object, "dereferenced an empty Ref");
        return *object;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
};

}  // namespace ic

template <class T>
struct std::hash<ic::Ref<T>> {
    size_t operator()(const ic::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.get()); }
};
