#pragma once

#include <type_traits>

#include "platform/core/Ref.h"

namespace ic {

// The one component of a kind that the rest of the game reaches through
// T::Instance, tested before use:
//
//   class CurrencyManager : public Component, public Singleton<CurrencyManager> { ... };
//   if (CurrencyManager::Instance) CurrencyManager::Instance->AddMoney(10);
//
// The slot holds a Ref, so it reads as empty the moment its object is destroyed
// or its scene unloaded; nobody clears it by hand. Only the object itself claims
// it, in Awake, under the rule its class keeps for a second copy.
template <class T>
class Singleton {
public:
    // What callers see of the slot: they can read it as a pointer, never set it.
    class Slot {
    public:
        T* get() const { return ref_.get(); }
        operator T*() const { return ref_.get(); }
        T* operator->() const { return ref_.operator->(); }
        T& operator*() const { return *ref_; }

    private:
        friend class Singleton;
        Ref<T> ref_;
    };

    static inline constinit Slot Instance;

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The newest object takes over from any earlier one.
    void TakeOverInstance() { Instance.ref_ = Self(); }
    // The first object keeps the slot: false when another live one holds it,
    // and the caller decides what a surplus copy does.
    [[nodiscard]] bool ClaimInstance() {
        if (Instance && Instance != Self()) return false;
        Instance.ref_ = Self();
        return true;
    }

private:
    T* Self() {
        static_assert(std::is_base_of_v<Singleton, T>, "T derives from Singleton<T>");
        return static_cast<T*>(this);
    }
};

}  // namespace ic
