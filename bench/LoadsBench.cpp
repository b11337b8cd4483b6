/*
 * Plays the built game with scripted clicks and key presses and records the wall time of each
 * frame. LoadWalk owns the engine, the offscreen context and the list of frame times, and its
 * waits, clicks and presses all go through Frame, so whatever they step is recorded. Waits are
 * counted in the engine's time, durations on the steady clock, so a slow machine changes the
 * numbers but not the length of a fixed wait. A benchmark builds a new walk, plays any lead-in,
 * clears the list, then plays its own stretch and reports it.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/Input.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/HeadlessGlContext.h"
#include "platform/services/ScriptedAds.h"
#include "platform/services/ScriptedAnalytics.h"
#include "platform/services/ScriptedConsent.h"
#include "platform/services/ScriptedDevice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

// The built game as a player meets it: the start-up screen, the route screen,
// PLAY, the drive's first seconds and the way back to the garage, drawn every
// frame at 1280x720 on a fixed 60 Hz clock so each run walks the same frames.
// Each benchmark times one stretch of that walk and reports its longest frame
// and the spread of the others.
namespace ic {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The start-up screen's eight seconds and the fade after it.
constexpr double kStartUpSeconds = 10.0;

// IC_ASSETS wins if set. Otherwise the folder is found from the running program: one at
// /build/bench/loads looks in /build/assets.
std::filesystem::path BuiltAssets() {
    if (const char* built = std::getenv("IC_ASSETS")) return built;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

class LoadWalk {
public:
    LoadWalk() {
        // These settings hold for the whole process. Blocks below 32 MB normally come from the
        // heap instead of their own mapping, up to 256 MB of free memory at its top is kept, and
        // each growth asks for 64 MB extra, so big loads make fewer system calls.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
        mallopt(M_TOP_PAD, 64 * 1024 * 1024);
        std::string folder = (std::filesystem::temp_directory_path() / "intercity-loads-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so the path is stored only after it
        // returns.
        if (!mkdtemp(folder.data())) throw std::runtime_error("mkdtemp failed");
        dataDir_ = folder;
        std::string error;
        gl_ = HeadlessGlContext::Create(kWidth, kHeight, &error);
        if (!gl_) throw std::runtime_error("No offscreen drawing: " + error);
        EngineOptions options;
        options.assetsDir = BuiltAssets();
        options.dataDir = dataDir_;
        options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
        options.prefs = std::make_unique<MemoryPrefsStore>();
        engine_ = std::make_unique<Engine>(std::move(options));
        engine_->AddSystem(std::make_unique<AssetLibrary>());
        engine_->AddSystem(std::make_unique<HeadlessInput>());
        auto ui = std::make_unique<UiSystem>();
        // The engine takes ownership below, so this plain pointer is kept for the renderer's
        // callback. It stays good as long as the engine holds the UI system.
        UiSystem* lists = ui.get();
        engine_->AddSystem(std::move(ui));
        engine_->AddSystem(std::make_unique<AudioSystem>(AudioSystemOptions{.output = AudioOutput::Silent}));
        engine_->AddSystem(std::make_unique<ScriptedAds>());
        engine_->AddSystem(std::make_unique<ScriptedAnalytics>());
        engine_->AddSystem(std::make_unique<ScriptedConsent>());
        engine_->AddSystem(std::make_unique<ScriptedDevice>());
        // Matches the size of the drawing target, so that the widget rectangles and the mouse
        // positions made from them share one screen.
        InputFeed::SetScreenSize({kWidth, kHeight});
        auto renderer = std::make_unique<RenderSystem>();
        renderer->SetFrameTarget(gl_->target());
        renderer->SetUiSource([lists](std::vector<const UiDrawList*>& out) { out.push_back(&lists->drawList()); });
        engine_->AddSystem(std::move(renderer));
    }
    // The engine goes first because its renderer draws into the context's target. The data folder
    // goes last, and the error code keeps a failed removal from throwing out of the destructor.
    ~LoadWalk() {
        engine_.reset();
        gl_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    LoadWalk(const LoadWalk&) = delete;
    LoadWalk& operator=(const LoadWalk&) = delete;

    // The game's own start: the menu loads before the first frame.
    double LoadMenuAtStart() {
        // This time is returned and not added to the frame list, so the load never shows up as the
        // longest frame.
        const auto start = std::chrono::steady_clock::now();
        if (!engine_->Scenes().LoadSceneImmediate("Menu")) throw std::runtime_error("no Menu scene");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    void Frame() {
        const auto start = std::chrono::steady_clock::now();
        engine_->Frame();
        // Waits for the GPU to finish, so the time covers the drawing and not just the issuing of
        // commands.
        glFinish();
        frames_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void StepSeconds(double seconds) {
        // At a sixtieth of a second per frame, 3 seconds is 180 frames. The tiny slack keeps
        // rounding in the summed time from adding another.
        const double until = Time::unscaledTime() + seconds - 1e-9;
        while (Time::unscaledTime() < until) Frame();
    }
    void StepUntil(const std::function<bool()>& condition, double maxSeconds, const char* what) {
        const double until = Time::unscaledTime() + maxSeconds;
        // The condition is tested before each frame, so one that already holds costs none. The
        // limit is in engine time: 10 seconds is about 600 frames, however long they take to draw.
        while (!condition()) {
            if (Time::unscaledTime() >= until) throw std::runtime_error(std::string("timed out waiting for ") + what);
            Frame();
        }
    }
    void Click(const std::string& path) {
        SceneObject* widget = FindObject(path);
        const RectTransform* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
        // Throws at once for a missing or inactive widget, rather than letting the walk go on from
        // the wrong screen.
        if (!rect || !widget->activeInHierarchy()) throw std::runtime_error("no widget " + path);
        const UiRect r = rect->ScreenRect();
        InputFeed::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
        InputFeed::SetMouseButton(0, true);
        // Press and release each get their own frame, so the UI sees the button down and then up.
        // Both frames count in the report.
        Frame();
        InputFeed::SetMouseButton(0, false);
        Frame();
    }
    void Press(KeyCode key) {
        InputFeed::SetKey(key, true);
        Frame();
        InputFeed::SetKey(key, false);
        Frame();
    }
    bool Showing(const char* name) { return engine_->Scenes().GetActiveScene().name() == name; }
    bool LoadingPanelUp() {
        SceneObject* panel = FindObject("LoadingManager/LoadingCanvas/LoadingPanel");
        // A panel that cannot be found counts as closed.
        return panel && panel->activeSelf();
    }

    void StartUp() {
        LoadMenuAtStart();
        StepSeconds(kStartUpSeconds);
    }
    void MenuToDrive() {
        Click("MenuCanvas/PlayButton");
        Click("MenuCanvas/RouteScreen/StartList/Viewport/StartContent/City0");
        Frame();
        Click("MenuCanvas/RouteScreen/FinishList/Viewport/FinishContent/City1");
        Click("MenuCanvas/RouteScreen/PlayButton");
        // The scene is waited for first, because the panel also reads as closed before it has
        // opened.
        StepUntil([this] { return Showing("Play"); }, 10.0, "the Play scene");
        StepUntil([this] { return !LoadingPanelUp(); }, 10.0, "the loading panel to close");
        // The drive's first seconds: the first pictures of each part of the world.
        InputFeed::SetKey(KeyCode::UpArrow, true);
        StepSeconds(3.0);
        // Let go here so that the key is not still held when the walk returns to the menu.
        InputFeed::SetKey(KeyCode::UpArrow, false);
    }
    void DriveToMenu() {
        Press(KeyCode::Escape);
        Click("DrivingCanvas/PausePanel/GarageButton");
        // The name alone is not enough: the scene manager must also have finished loading.
        StepUntil([this] { return Showing("Menu") && !engine_->Scenes().loading(); }, 15.0, "the Menu scene");
        StepSeconds(2.0);
    }

    void ClearFrames() { frames_.clear(); }
    void Report(benchmark::State& state, double extraMs = -1) const {
        // Sorts a copy, because longest_at below needs the frames in the order they ran.
        std::vector<double> sorted = frames_;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&sorted](double q) {
            // Takes the frame at that share of the sorted list: of 600 frames, 0.95 picks index
            // 570. The cap keeps the index inside the list.
            return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * sorted.size()))];
        };
        const auto longest = std::max_element(frames_.begin(), frames_.end());
        state.counters["frames"] = static_cast<double>(frames_.size());
        state.counters["longest_ms"] = sorted.empty() ? 0.0 : sorted.back();
        // Counts frames since the list was last cleared, so 300 means five seconds of engine time
        // into the stretch. With no frames it is 0.
        state.counters["longest_at"] = static_cast<double>(longest - frames_.begin());
        state.counters["p50_ms"] = at(0.5);
        state.counters["p95_ms"] = at(0.95);
        state.counters["p99_ms"] = at(0.99);
        state.counters["over_50ms"] =
            static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 50.0; }));
        // The default of -1 means no load was timed, and the counter is then left out.
        if (extraMs >= 0) state.counters["menu_load_ms"] = extraMs;
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<HeadlessGlContext> gl_;
    std::unique_ptr<Engine> engine_;
    std::vector<double> frames_;
};

// From the menu's load before the first frame through the start-up screen and its fade.
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        LoadWalk walk;
        const double loadMs = walk.LoadMenuAtStart();
        walk.StepSeconds(kStartUpSeconds);
        walk.Report(state, loadMs);
    }
}

// From the first click on the menu's PLAY through the route screen, the load
// and the first three seconds of the drive.
void BM_MenuToPlay(benchmark::State& state) {
    for (auto _ : state) {
        LoadWalk walk;
        walk.StartUp();
        // Drops the start-up frames, so the report begins at the first click.
        walk.ClearFrames();
        walk.MenuToDrive();
        walk.Report(state);
    }
}

// From pausing the drive through the garage button to two seconds of the menu.
void BM_PlayToMenu(benchmark::State& state) {
    for (auto _ : state) {
        LoadWalk walk;
        walk.StartUp();
        walk.MenuToDrive();
        walk.ClearFrames();
        walk.DriveToMenu();
        walk.Report(state);
    }
}

// One iteration, since each walk replaces the counters of the one before. The benchmark's own time
// also takes in building the engine and any lead-in, so the counters are the figures to compare.
BENCHMARK(BM_StartUp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuToPlay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayToMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ic
