#pragma once

#include <cstdint>

namespace ic {

class Object;

// Shared by an object and every Ref to it. The object clears `target` when it
// goes away, so a Ref can tell without touching freed memory.
struct Anchor {
    Object* target;
    uint32_t holders;
};

// Base of everything a Ref can point at: scene objects and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Anchor* GetAnchor();

private:
    friend class Engine;
    // Called by the engine when the object stops existing for the game: every Ref
    // reads as empty from here on, even before the memory is released.
    void Orphan();

    Anchor* anchor_ = nullptr;
};

namespace anchors {
inline void Hold(Anchor* a) {
    if (a) ++a->holders;
}
void Release(Anchor* a);
}  // namespace anchors

}  // namespace ic
