#pragma once

namespace ic::author {

struct AuthoringContext;

// The radar's pictures: resources/UI/Minimap/*.png (the disc that shapes it,
// its frame, the centre arrow, the north badge and the city pin).
class MinimapPictures {
public:
    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author
