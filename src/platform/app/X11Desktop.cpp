/*
 * Asks the X server directly about a window manager and the window's true size. Both questions
 * first go through Native, which yields the X11 handles or nothing under another video driver.
 */
#include "platform/app/X11Desktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ic::x11 {
namespace {

struct X11Window {
    Display* display = nullptr;
    ::Window window = 0;
};

std::optional<X11Window> Native(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL requires the caller's version in the struct before SDL_GetWindowWMInfo will fill it.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

}  // namespace

// A running window manager names its check window on the root window (EWMH).
bool HasWindowManager(SDL_Window* window) {
    const std::optional<X11Window> native = Native(window);
    if (!native) return true;
    // True means look up only: if no client ever created this atom, no window can carry the
    // property, and the answer is no.
    const Atom check = XInternAtom(native->display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(native->display, DefaultRootWindow(native->display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &remaining, &data);
    if (data) XFree(data);
    // A missing property comes back as Success with type None and count 0, so the status alone
    // would not do.
    return status == Success && type == XA_WINDOW && count == 1;
}

std::optional<glm::ivec2> ServerWindowSize(SDL_Window* window) {
    const std::optional<X11Window> native = Native(window);
    if (!native) return std::nullopt;
    // Requests SDL has queued must reach the server before it is asked.
    XSync(native->display, False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(native->display, native->window, &attributes)) return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
}

}  // namespace ic::x11
