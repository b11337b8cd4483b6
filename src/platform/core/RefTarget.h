/*
 * Supplies, for a type T that a Ref can point at, one descriptor that finds a matching target on a
 * scene object and tests whether a given object qualifies. It is built on the first call for T and
 * shared afterwards, so the returned reference stays valid.
 */
#pragma once

#include <type_traits>

#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"

namespace ic {

template <class T>
const RefTarget& RefTargetOf() {
    static const RefTarget target = [] {
        RefTarget t{};
        if constexpr (std::is_same_v<T, SceneObject>) {
            t.typeName = "SceneObject";
            t.pick = [](SceneObject& o, std::string_view) -> Object* { return &o; };
        } else if constexpr (std::is_same_v<T, Transform>) {
            t.typeName = "Transform";
            t.pick = [](SceneObject& o, std::string_view) -> Object* { return &o.transform(); };
        } else {
            if constexpr (requires { T::kTypeName; }) {
                t.typeName = T::kTypeName;
            } else {
                t.typeName = "";
            }
            t.pick = [](SceneObject& o, std::string_view typeName) -> Object* {
                for (const auto& c : o.components()) {
                    // An empty typeName skips the name test, and the first component that casts to
                    // T wins, derived classes included.
                    if (!typeName.empty() && typeName != c->TypeName()) continue;
                    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
                }
                return nullptr;
            };
        }
        // Null passes, as an empty reference fits any type.
        t.accepts = [](Object* o) { return o == nullptr || dynamic_cast<T*>(o) != nullptr; };
        return t;
    }();
    return target;
}

}  // namespace ic
