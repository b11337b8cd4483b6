#pragma once

namespace ic::author {

struct AuthoringContext;

// Pictures the screens are drawn with, made here: resources/UI/*.png.
class UiTextures {
public:
    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author
