#pragma once

namespace ic {

// What the last frame cost, for the debug panel and benchmarks.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    // Draw calls that drew a static batch, and the renderers merged into batches in total.
    int batchDraws = 0;
    int batchedRenderers = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
    int shadowCasterDraws = 0;
    int particles = 0;
    int lightPools = 0;
    int uiDrawCalls = 0;
};

}  // namespace ic
