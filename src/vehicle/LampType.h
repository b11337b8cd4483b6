#pragma once

#include "platform/core/FieldEnum.h"

namespace ic {

// Which lamp a mesh is, as authoring data travels with it.
enum class LampType : int { Head = 0, Tail = 1, Reverse = 2, TurnLeft = 3, TurnRight = 4 };

template <>
struct FieldEnum<LampType> : FieldEnumRange<LampType::Head, LampType::TurnRight> {};

}  // namespace ic
