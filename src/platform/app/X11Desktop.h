#pragma once

#include <optional>

#include <glm/vec2.hpp>

struct SDL_Window;

// What SDL does not tell about an X11 desktop. Under any other video driver
// these answer as a desktop whose compositor manages the windows.
namespace ic::x11 {

// Without a window manager nobody acts on a request for full screen, and SDL
// reports the display's size for a window that kept its own.
bool HasWindowManager(SDL_Window* window);

// The window's size as the X server has it, not as SDL last asked for it.
std::optional<glm::ivec2> ServerWindowSize(SDL_Window* window);

}  // namespace ic::x11
