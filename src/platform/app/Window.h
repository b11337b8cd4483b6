#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Image.h"

struct SDL_Window;

namespace ic {

struct WindowOptions {
    std::string title = "Intercity";
    glm::ivec2 size{1280, 720};
    bool vsync = true;
};

// The game's window with its OpenGL 3.3 core context, current on this thread
// while the window lives. Starts SDL's video; throws std::runtime_error when
// there is no display or no such context.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Desktop full screen (the display's own mode, no mode switch). Without a
    // window manager to ask, a borderless window covers the display instead.
    // Logs the size it ends with, and why when that is not the one wanted.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }

    // Only calls the driver when the wish changes; vsyncActive() says whether
    // the driver agreed (the frame loop paces itself when it did not).
    void SetVSync(bool on);
    bool vsyncActive() const { return vsyncActive_; }

    // In window coordinates (what input positions use) and in framebuffer pixels.
    glm::ivec2 size() const;
    glm::ivec2 drawableSize() const;

    // The picture drawn so far this frame, top row first, opaque.
    Image ReadBackBuffer() const;
    // Saved as a PNG at the next Present, before the frame is shown.
    void RequestScreenshot(std::filesystem::path path);
    // Saves any requested screenshots, then shows the frame.
    void Present();

private:
    struct Placement {
        glm::ivec2 position{0};
        glm::ivec2 size{0};
    };

    void ApplyVSync(bool on);
    // Each returns the size it asked for; none when it could not ask.
    std::optional<glm::ivec2> AskWindowManager(bool fullscreen);
    std::optional<glm::ivec2> CoverDisplay(bool fullscreen);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    Placement windowed_;
    bool vsyncWanted_ = false;
    bool vsyncActive_ = false;
    std::vector<std::filesystem::path> screenshots_;
};

}  // namespace ic
