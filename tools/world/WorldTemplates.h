#pragma once

namespace ic::author {

struct AuthoringContext;

// Templates the world's builders place: the fence piece the area builder repeats.
class WorldTemplates {
public:
    static constexpr const char* kFencePiece = "World/FencePiece";
    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author
