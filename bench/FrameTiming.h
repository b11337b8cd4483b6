#pragma once

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace ic {

// Steps the engine once per iteration, waiting for the GPU each time, and reports the
// median frame and what the last frame drew.
inline void TimeRenderedFrames(benchmark::State& state, Engine& engine, const RenderSystem& render) {
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame();
        glFinish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    const RenderStats& stats = render.stats();
    state.counters["median_ms"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadow_draws"] = stats.shadowCasterDraws;
    state.counters["batch_draws"] = stats.batchDraws;
    state.counters["visible"] = stats.visibleRenderers;
}

}  // namespace ic
