/*
 * Copies the top-left part of an X server's root window, pixel by pixel, into an Image, over a
 * connection opened and closed within the call.
 */
#include "X11Screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ic::test {

Image X11Screen(const std::string& displayName, glm::ivec2 size) {
    Image picture = Image::Filled(size.x, size.y, Rgba8{0, 0, 0, 255});
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return picture;
    // The rectangle must lie within the screen, or X answers with an error.
    XImage* shot = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(size.x),
                             static_cast<unsigned>(size.y), AllPlanes, ZPixmap);
    // A 24-bit screen keeps red, green and blue in the pixel's low three bytes.
    for (int y = 0; shot && y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const unsigned long p = XGetPixel(shot, x, y);
            // For example 0x87B8E6 gives red 135, green 184 and blue 230.
            picture.SetPixel(x, y, Rgba8{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                         static_cast<uint8_t>(p), 255});
        }
    }
    if (shot) XDestroyImage(shot);
    XCloseDisplay(display);
    return picture;
}

}  // namespace ic::test
