#pragma once

#include <string>

namespace ic {

// The running program as the game sees it (a static hub): its identity, its
// frame pacing and the player's browser.
class Application {
public:
    // Frames a second the loop paces itself to while vertical sync is off;
    // -1 (or any value below 1) runs as fast as the display allows.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // The store identifier ("com.intercity.game") and the build's version.
    static std::string identifier();
    static std::string version();

    // Opens an http:// or https:// address in the player's browser; false for
    // any other address or when no browser can be started.
    static bool OpenURL(const std::string& url);

private:
    static int targetFrameRate_;
};

}  // namespace ic
