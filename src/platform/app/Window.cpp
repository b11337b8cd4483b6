/*
 * Opens an SDL window with an OpenGL 3.3 core context, switches it between windowed and full
 * screen, and shows finished frames. Construction starts SDL video, sets the context attributes,
 * then makes the window and the context; destruction undoes this in reverse. Full screen is
 * requested through the window manager when there is one and done by hand when there is not.
 * Screenshot requests only queue paths, which the next Present writes from the back buffer before
 * it swaps.
 */
#include "platform/app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "platform/app/X11Desktop.h"
#include "platform/core/Log.h"

namespace ic {
namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 3;
constexpr glm::ivec2 kMinimumSize{640, 360};

std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// Must run before SDL_CreateWindow: SDL picks the window's pixel format from these attributes, so
// setting them later would not change a window already made.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

std::string SizeText(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

// glGetString returns null on an error, and a std::string must not be built from null, hence the
// placeholder.
std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure branch releases by hand
// what was acquired up to that point.
Window::Window(const WindowOptions& options) {
    // The game handles SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("Cannot start the video system");
    RequestContext();
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
        // The message is built before the clean-up, since further SDL calls may replace the text
        // SDL_GetError returns.
        const std::runtime_error failure = SdlFailure("Cannot open the window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw failure;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::runtime_error failure = SdlFailure("No OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw failure;
    }
    SDL_SetWindowMinimumSize(window_, kMinimumSize.x, kMinimumSize.y);
    // Calls ApplyVSync directly because vsyncWanted_ starts false: SetVSync(false) would see no
    // change and never tell the driver.
    ApplyVSync(options.vsync);
    Log::Info("OpenGL " + GlString(GL_VERSION) + " on " + GlString(GL_RENDERER));
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFullscreen(bool fullscreen) {
    // Repeating the current mode must do nothing. A second CoverDisplay(true) would store the
    // covering size as the windowed placement, and there would be no way back.
    if (fullscreen == fullscreen_) return;
    const bool managed = x11::HasWindowManager(window_);
    const std::optional<glm::ivec2> wanted = managed ? AskWindowManager(fullscreen) : CoverDisplay(fullscreen);
    // When the request failed, fullscreen_ keeps its old value, so the next toggle tries the same
    // change again.
    if (!wanted) return;
    fullscreen_ = fullscreen;
    const std::string mode = fullscreen ? "Full screen" : "Windowed";
    // A window manager may still be at work; the X server alone answers at once.
    const std::optional<glm::ivec2> actual = managed ? std::nullopt : x11::ServerWindowSize(window_);
    if (actual && *actual != *wanted) {
        Log::Warning(mode + ": the window stayed " + SizeText(*actual) + " instead of " + SizeText(*wanted));
    } else {
        Log::Info(mode + ": " + SizeText(*wanted));
    }
}

std::optional<glm::ivec2> Window::AskWindowManager(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot change full screen: ") + SDL_GetError());
        return std::nullopt;
    }
    return size();
}

std::optional<glm::ivec2> Window::CoverDisplay(bool fullscreen) {
    if (fullscreen) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
            Log::Warning(std::string("Cannot go full screen: ") + SDL_GetError());
            return std::nullopt;
        }
        // The placement is recorded before the window is touched; leaving full screen restores
        // exactly these values.
        SDL_GetWindowPosition(window_, &windowed_.position.x, &windowed_.position.y);
        windowed_.size = size();
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        return glm::ivec2(display.w, display.h);
    }
    SDL_SetWindowSize(window_, windowed_.size.x, windowed_.size.y);
    SDL_SetWindowPosition(window_, windowed_.position.x, windowed_.position.y);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    return windowed_.size;
}

void Window::SetVSync(bool on) {
    if (on != vsyncWanted_) ApplyVSync(on);
}

// The wish is stored even when the driver refuses, so a caller that repeats it each frame does not
// retry each time. If on is true and SDL returns -1, vsyncWanted_ becomes true and vsyncActive_
// stays false.
void Window::ApplyVSync(bool on) {
    vsyncWanted_ = on;
    vsyncActive_ = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

glm::ivec2 Window::size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

Image Window::ReadBackBuffer() const {
    const glm::ivec2 size = drawableSize();
    Image image = Image::Filled(size.x, size.y, Rgba8{0, 0, 0, 255});
    // A drawable without area gives an empty image, and GL is not asked to read anything.
    if (image.Empty()) return image;
    // The read framebuffer binding is saved here and put back after the read, so drawing code that
    // relies on its own binding is not disturbed.
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    // GL reads bottom row first; a window's alpha means nothing on screen.
    image.FlipVertically();
    std::span<uint8_t> pixels = image.Pixels();
    // Alpha is the fourth byte of each RGBA pixel, so the loop starts at index 3 and steps one
    // pixel at a time.
    for (size_t i = 3; i < pixels.size(); i += Image::kChannels) pixels[i] = 255;
    return image;
}

void Window::RequestScreenshot(std::filesystem::path path) { screenshots_.push_back(std::move(path)); }

void Window::Present() {
    if (!screenshots_.empty()) {
        // Read before the swap, because the back buffer's contents are undefined afterwards. One
        // read serves all the queued paths, and a path that fails to save is logged and dropped
        // with the rest.
        const Image picture = ReadBackBuffer();
        for (const std::filesystem::path& path : screenshots_) {
            if (picture.SavePng(path)) {
                Log::Info("Screenshot saved: " + path.string());
            } else {
                Log::Error("Cannot save the screenshot " + path.string());
            }
        }
        screenshots_.clear();
    }
    SDL_GL_SwapWindow(window_);
}

}  // namespace ic
