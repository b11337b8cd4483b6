#pragma once

namespace ic::author {

struct AuthoringContext;

// The game's sounds, synthesised under their resource names ("Sounds/Horn" is resources/Sounds/Horn.wav).
class SoundAssets {
public:
    static bool Build(AuthoringContext& context);
};

}  // namespace ic::author
