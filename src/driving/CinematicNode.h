#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace ic {

// A fixed camera point of the cinematic view. Its object carries the tag
// "Cinematic" and a name such as "Cinematic 3", whose second word numbers it.
class CinematicNode : public Component {
    IC_COMPONENT(CinematicNode)
public:
    // The second word of the object's name as an integer; -1 when there is no
    // second word or it is not a number.
    int NodeIndex() const { return IndexFromName(name()); }

    static int IndexFromName(std::string_view name);
};

}  // namespace ic
