/*
 * Clears the window's own framebuffer, binding it first because glClear acts on whichever
 * framebuffer is bound.
 */
#include "platform/app/SkyClear.h"

#include <epoxy/gl.h>

namespace ic {
namespace {

float Channel(uint8_t value) { return static_cast<float>(value) / 255.0f; }

}  // namespace

void SkyClear::Render() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(Channel(kSky.r), Channel(kSky.g), Channel(kSky.b), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace ic
