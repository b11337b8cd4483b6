#pragma once

#include "platform/core/Component.h"

namespace ic {

// Clips the objects under it to its rectangle (the screen-aligned box around
// it): scroll views' viewports, the map. With clipToSprite the alpha of its
// image's sprite, stretched over that box, cuts them as well: a round sprite
// makes a round window. Its own graphic is drawn unless showMaskGraphic is
// off; it still takes touches either way.
class Mask final : public Component {
    IC_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
    bool clipToSprite = false;

    void Fields(FieldVisitor& f) override;
};

}  // namespace ic
