// The built driving world as the game draws it: the "Play" scene from the city
// street, the highway and above a junction, at each quality level, 1280x720;
// the street also at midnight, with its lamps, pools and glowing windows.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "FrameTiming.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/HeadlessGlContext.h"
#include "platform/ui/UiSystem.h"

namespace ic {
namespace {

// The asset tree built next to this program (build/<preset>/bin/../assets), or $IC_ASSETS.
std::filesystem::path BuiltAssets() {
    // When set, the variable replaces the derived path completely; its value is used as given,
    // without a check that the directory exists.
    if (const char* dir = std::getenv("IC_ASSETS")) return dir;
    // /proc/self/exe is the Linux link to the running program. The two parent_path calls drop the
    // file name and then its directory, so x/bin/prog gives x/assets whatever the working
    // directory is.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

struct Viewpoint {
    const char* chain;  // the GPS chain the camera stands over
    int node;
    // Not a plain world offset: x is added along world x and y is height, but z is measured along
    // the road direction, so -6 means six units behind the node.
    glm::vec3 offset;  // from that node
};

// The clock stands at noon or at midnight.
constexpr float kHours[] = {12.0f, 0.0f};

// A non-zero x also decides where the camera looks. The first two views look ahead along their
// chain; the third looks back down at its own node.
constexpr Viewpoint kViews[] = {
    {"GPS/GPS_City0_MainSouth", 2, {0.0f, 3.0f, -6.0f}},
    {"GPS/GPS_Highway_1", 30, {0.0f, 5.0f, -6.0f}},
    {"GPS/GPS_City2_CrossSouthRight", 0, {-40.0f, 45.0f, -40.0f}},
};

// The engine as the game runs it headless, drawing into `context`, with the
// "Play" scene loaded at that quality level and hour, the clock running; none
// when the scene is not built.
std::unique_ptr<Engine> StartWorld(HeadlessGlContext& context, int quality, float hour, RenderSystem*& render) {
    EngineOptions options;
    options.assetsDir = BuiltAssets();
    options.dataDir = std::filesystem::temp_directory_path();
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    options.prefs = std::make_unique<MemoryPrefsStore>();
    auto engine = std::make_unique<Engine>(std::move(options));
    engine->AddSystem(std::make_unique<AssetLibrary>());
    engine->AddSystem(std::make_unique<HeadlessInput>());
    auto ui = std::make_unique<UiSystem>();
    UiSystem* lists = ui.get();
    engine->AddSystem(std::move(ui));
    engine->AddSystem(std::make_unique<AudioSystem>(AudioSystemOptions{.output = AudioOutput::Silent}));
    auto system = std::make_unique<RenderSystem>();
    render = system.get();
    render->SetFrameTarget(context.target());
    render->SetUiSource([lists](std::vector<const UiDrawList*>& out) { out.push_back(&lists->drawList()); });
    engine->AddSystem(std::move(system));
    RenderQuality::SetQualityLevel(quality);
    Prefs::SetFloat("StartTimeSetting", hour);
    Prefs::SetInt("TimeCycleSetting", 1);
    if (!engine->Scenes().LoadSceneImmediate("Play")) return nullptr;
    return engine;
}

void TuneMalloc() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
}

void BM_RenderWorld(benchmark::State& state) {
    TuneMalloc();
    const Viewpoint& view = kViews[state.range(0)];
    std::string error;
    std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::Create(1280, 720, &error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        RenderSystem* render = nullptr;
        std::unique_ptr<Engine> world = StartWorld(*context, static_cast<int>(state.range(1)), kHours[state.range(2)], render);
        if (!world) {
            state.SkipWithError("no built Play scene");
            return;
        }
        Engine& engine = *world;
        engine.Frame();
        // The rig's camera gives way to one standing at the viewpoint.
        for (Camera* camera : FindObjectsOfType<Camera>()) camera->SetEnabled(false);
        SceneObject* node = FindObject(view.chain);
        if (!node || node->transform().childCount() == 0) {
            state.SkipWithError("viewpoint not in the scene");
            return;
        }
        const auto& nodes = node->transform().children();
        const glm::vec3 at = nodes[std::min<size_t>(static_cast<size_t>(view.node), nodes.size() - 1)]->position();
        const glm::vec3 ahead = nodes[std::min<size_t>(static_cast<size_t>(view.node) + 6, nodes.size() - 1)]->position();
        SceneObject* eye = SceneObject::Create("BenchCamera");
        Camera* camera = eye->AddComponent<Camera>();
        camera->farClipPlane = 1000.0f;
        const glm::vec3 along = glm::normalize(ahead - at);
        eye->transform().SetPosition(at + glm::vec3(0, view.offset.y, 0) + along * view.offset.z +
                                     glm::vec3(view.offset.x, 0, 0));
        eye->transform().LookAt(view.offset.x != 0.0f ? at : ahead + glm::vec3(0, 1, 0));
        engine.Frame();
        engine.Frame();
        glFinish();

        TimeRenderedFrames(state, engine, *render);
        state.counters["light_pools"] = render->stats().lightPools;
    }
}
// Viewpoint (0 city street, 1 highway, 2 junction from above), quality level (0 low, 1 medium, 2 high),
// hour (0 noon, 1 midnight). The street at medium runs by day and by night, side by side.
BENCHMARK(BM_RenderWorld)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {0}})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The driving screen as spawned, behind the car in the first city, with the
// radar's camera off (0) or drawn on one frame in N (1, 2): the difference is
// what the minimap costs.
void BM_DriveWithMinimap(benchmark::State& state) {
    TuneMalloc();
    std::string error;
    std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::Create(1280, 720, &error);
    if (!context) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        RenderSystem* render = nullptr;
        std::unique_ptr<Engine> world = StartWorld(*context, static_cast<int>(state.range(1)), kHours[0], render);
        if (!world) {
            state.SkipWithError("no built Play scene");
            return;
        }
        SceneObject* minimap = FindObject("MinimapCamera");
        if (!minimap || !minimap->GetComponent<Camera>()) {
            state.SkipWithError("no minimap camera in the scene");
            return;
        }
        Camera* lens = minimap->GetComponent<Camera>();
        lens->SetEnabled(state.range(0) != 0);
        lens->drawEvery = std::max(1, static_cast<int>(state.range(0)));
        for (int i = 0; i < 30; ++i) world->Frame();
        glFinish();

        TimeRenderedFrames(state, *world, *render);
        state.counters["cameras"] = render->stats().cameras;
        // The minimap's own pass, drawn alone: its share of a frame, less noisy than a difference of frames.
        if (state.range(0) != 0) {
            std::vector<double> passes;
            for (int i = 0; i < 60; ++i) {
                glFinish();
                const auto start = std::chrono::steady_clock::now();
                lens->Render();
                glFinish();
                passes.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::sort(passes.begin(), passes.end());
            state.counters["minimap_pass_ms"] = passes[passes.size() / 2];
        }
    }
}
// Minimap camera (0 off, else drawn every N frames), quality level (1 medium, 2 high).
BENCHMARK(BM_DriveWithMinimap)
    ->ArgsProduct({{0, 1, 2}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace ic
