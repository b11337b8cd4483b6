#pragma once

namespace ic::author {

struct AuthoringContext;

// "Showcase": a lit test scene with the UI's basic widgets at work
// (./play --scene Showcase): the platform as a player sees it.
class ShowcaseScene {
public:
    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author
