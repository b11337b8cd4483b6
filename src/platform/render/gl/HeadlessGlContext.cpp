/*
 * Makes a GL 3.3 core context current without a window and gives it a framebuffer of renderbuffers
 * to draw into. Create runs Init, which stops at the first step that fails and passes the reason
 * back; the half-built object is then destroyed. Handles are stored as soon as they exist, so the
 * destructor can release just what was made. Reading back goes through ReadFramebuffer, which also
 * serves other framebuffers of the current context.
 */
#include "platform/render/gl/HeadlessGlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <span>

namespace ic {
namespace {

// Returns false so that a failing step can report and return in one statement. The error pointer
// may be null.
bool Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

}  // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::Create(int width, int height, std::string* error) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<HeadlessGlContext> context(new HeadlessGlContext());
    if (!context->Init(width, height, error)) return nullptr;
    return context;
}

bool HeadlessGlContext::Init(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) return Fail(error, "the size must be positive");
    // Asked without a display, because platform support has to be known before a display can be
    // opened.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        return Fail(error, "EGL has no surfaceless platform");
    }
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // Initialising a display that is already initialised succeeds, so a later context can open the
    // same one again.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        return Fail(error, "cannot open the surfaceless EGL display");
    }
    display_ = display;
    // EGL starts out bound to OpenGL ES; this choice decides which kind of context
    // eglCreateContext makes.
    if (!eglBindAPI(EGL_OPENGL_API)) return Fail(error, "EGL cannot bind desktop GL");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    // No config is given, as there is no surface to match; the renderbuffers below set the pixel
    // formats.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) return Fail(error, "cannot create a GL 3.3 core context");
    context_ = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        return Fail(error, "cannot make the context current");
    }

    width_ = width;
    height_ = height;
    // A context without a surface has no usable default framebuffer, so all drawing needs this
    // one.
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return Fail(error, "the framebuffer is incomplete");
    }
    return true;
}

HeadlessGlContext::~HeadlessGlContext() {
    EGLDisplay display = static_cast<EGLDisplay>(display_);
    if (context_) {
        // The deletions act on the current context, so this one is made current first. It is
        // released again before being destroyed, since EGL puts off destroying a context that is
        // still current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context_));
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (colour_) glDeleteRenderbuffers(1, &colour_);
        if (depth_) glDeleteRenderbuffers(1, &depth_);
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, static_cast<EGLContext>(context_));
    }
    // The display is the process's, shared by every context on it: it stays
    // initialised (terminating it would also unload the driver under the others).
}

Image HeadlessGlContext::ReadPixels() const { return ReadFramebuffer(target()); }

std::string HeadlessGlContext::rendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    // glGetString returns null on failure, and a std::string must not be built from null.
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// Leaves the target bound as the read framebuffer.
Image ReadFramebuffer(const FrameTarget& target) {
    Image image = Image::Filled(target.width, target.height, Rgba8{});
    // With no pixels there is nowhere for the GL to write, so it is not called.
    if (image.Empty()) return image;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // The GL gives the bottom row first; the window shows no alpha.
    image.FlipVertically();
    std::span<uint8_t> bytes = image.Pixels();
    // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
    for (size_t i = 3; i < bytes.size(); i += 4) bytes[i] = 255;
    return image;
}

}  // namespace ic
