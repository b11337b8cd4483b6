#pragma once

namespace ic::author {

struct AuthoringContext;

// The first scene: the garage, the route choice and the menus' managers.
class MenuScene {
public:
    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author
