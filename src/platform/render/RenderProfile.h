#pragma once

#include <string>

#include "platform/core/FieldVisitor.h"

namespace ic {

// What one quality tier changes in rendering. A record, so scenes can hold
// one per tier; a profile with no name counts as not set.
struct RenderProfile {
    static constexpr float kMinRenderScale = 0.1f;
    static constexpr float kMaxRenderScale = 2.0f;

    std::string name;
    int shadowResolution = 1024;  // 0: no shadows
    float shadowDistance = 60.0f;
    float drawDistance = 600.0f;  // objects farther from the camera are not drawn
    int maxPixelLights = 2;       // point and spot lights per object, nearest first
    int msaaSamples = 1;
    // Highlights and sky reflections on lit surfaces; without them shading is diffuse only.
    bool specular = true;
    // The 3D view is drawn at this share of the window's width and height and
    // stretched to fill it (kept within kMinRenderScale..kMaxRenderScale); the
    // UI is drawn at the window's own size.
    float renderScale = 1.0f;

    bool IsSet() const { return !name.empty(); }

    void Fields(FieldVisitor& f) {
        f("name", name);
        f("shadowResolution", shadowResolution);
        f("shadowDistance", shadowDistance);
        f("drawDistance", drawDistance);
        f("maxPixelLights", maxPixelLights);
        f("msaaSamples", msaaSamples);
        f("specular", specular);
        f("renderScale", renderScale);
    }
};

}  // namespace ic
