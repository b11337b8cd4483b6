#pragma once

#include <type_traits>

namespace ic {

// Every enum a scene or template carries says which values it has, next to its
// declaration, so a loader can refuse a number outside them:
//
//   enum class Gear { Reverse, Neutral, Drive };
//   template <>
//   struct FieldEnum<Gear> : FieldEnumRange<Gear::Reverse, Gear::Drive> {};
//
// Every value from first to last is valid. A field of an enum without one
// does not compile.
template <class E>
struct FieldEnum {
    static constexpr bool declared = false;
};

template <auto First, auto Last>
struct FieldEnumRange {
    static_assert(std::is_enum_v<decltype(First)> && std::is_same_v<decltype(First), decltype(Last)>,
                  "both ends are values of the enum");
    static_assert(static_cast<int>(First) <= static_cast<int>(Last), "first comes before last");
    using type = decltype(First);
    static constexpr bool declared = true;
    static constexpr int first = static_cast<int>(First);
    static constexpr int last = static_cast<int>(Last);
};

}  // namespace ic
