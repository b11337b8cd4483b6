/*
 * Assembles an Engine from in-memory, scripted and silent parts and drives it one frame at a time.
 * The constructor gives each part to the engine and keeps plain pointers to the ones tests reach
 * later, so clock_, ads_ and the rest are good only while engine_ lives. Click and Press write to
 * the shared InputFeed and step a frame after each change, and the timed steppers read the shared
 * Time that the frames advance.
 */
#include "support/HeadlessGame.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "platform/input/HeadlessInput.h"
#include <stdexcept>

#include "platform/core/Image.h"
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
#include "support/BuildPaths.h"

namespace ic::test {

// The trip is stored as indices, as names and again in the joined path, so a change of city has to
// touch all three.
std::vector<PrefsEntry> FirstLegRoute() {
    return {{"Route_StartIndex", 0},
            {"Route_FinishIndex", 1},
            {"Route_StartCity", std::string("Harbourside")},
            {"Route_FinishCity", std::string("Millbrook")},
            {"Route_Path", std::string("Harbourside|Millbrook")},
            {"Route_PotentialIncome", 500}};
}

HeadlessGame::HeadlessGame(HeadlessGameOptions options) {
    EngineOptions engineOptions;
    engineOptions.assetsDir = options.assetsDir.empty() ? BuiltAssets() : options.assetsDir;
    engineOptions.dataDir = dataDir_.Path();
    auto clock = std::make_unique<FixedFrameClock>(options.frameSeconds);
    clock_ = clock.get();
    engineOptions.clock = std::move(clock);
    engineOptions.prefs = std::make_unique<MemoryPrefsStore>(options.prefs);
    engineOptions.seed = options.seed;
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
    engine_->AddSystem(std::make_unique<AssetLibrary>());
    engine_->AddSystem(std::make_unique<HeadlessInput>());
    UiSystem* ui = Install(std::make_unique<UiSystem>());
    engine_->AddSystem(std::make_unique<AudioSystem>(AudioSystemOptions{.output = AudioOutput::Silent}));
    ads_ = Install(std::make_unique<ScriptedAds>());
    analytics_ = Install(std::make_unique<ScriptedAnalytics>());
    consent_ = Install(std::make_unique<ScriptedConsent>());
    device_ = Install(std::make_unique<ScriptedDevice>());
    // Both sizes must be positive: 640 by 0 adds no renderer, and Screenshot then returns an empty
    // picture.
    if (options.renderWidth > 0 && options.renderHeight > 0) {
        std::string error;
        gl_ = HeadlessGlContext::Create(options.renderWidth, options.renderHeight, &error);
        // The UI lays itself out for the picture, as it does for a window.
        InputFeed::SetScreenSize({options.renderWidth, options.renderHeight});
        if (!gl_) throw std::runtime_error("No offscreen drawing: " + error);
        auto renderer = std::make_unique<RenderSystem>();
        renderer->SetFrameTarget(gl_->target());
        renderer->SetUiSource([ui](std::vector<const UiDrawList*>& out) { out.push_back(&ui->drawList()); });
        engine_->AddSystem(std::move(renderer));
    }
}

Image HeadlessGame::Screenshot() const { return gl_ ? gl_->ReadPixels() : Image(); }

template <class T>
T* HeadlessGame::Install(std::unique_ptr<T> system) {
    T* raw = system.get();
    engine_->AddSystem(std::move(system));
    return raw;
}

HeadlessGame::~HeadlessGame() {
    // The renderer inside the engine draws into a target that belongs to gl_, so the engine has to
    // go first.
    engine_.reset();
    gl_.reset();
}

bool HeadlessGame::LoadScene(const std::string& name) {
    if (!engine_->Scenes().LoadSceneImmediate(name)) return false;
    Step();
    return true;
}

void HeadlessGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
}

void HeadlessGame::StepSeconds(double seconds) {
    // The small slack absorbs rounding in the summed frame times: 0.5 s at 1/60 s a frame is 30
    // frames, and a sum a hair short of 0.5 would otherwise run a 31st.
    const double until = Time::unscaledTime() + seconds - 1e-9;
    while (Time::unscaledTime() < until) engine_->Frame();
}

bool HeadlessGame::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double until = Time::unscaledTime() + maxSeconds;
    // Tested before the first frame and before each time check, so a condition met by the last
    // frame still counts and a limit of 0 tests it once without stepping.
    while (!condition()) {
        if (Time::unscaledTime() >= until) return false;
        engine_->Frame();
    }
    return true;
}

bool HeadlessGame::Click(const std::string& widgetPath) {
    SceneObject* widget = Find(widgetPath);
    const RectTransform* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
    if (!rect || !widget->activeInHierarchy()) return false;
    // A copy, taken before a frame can move the widget: x 100 and width 40 put the pointer at 120
    // for both the press and the release.
    const UiRect r = rect->ScreenRect();
    InputFeed::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
    InputFeed::SetMouseButton(0, true);
    Step();
    InputFeed::SetMouseButton(0, false);
    Step();
    // True says the press and release were fed in, not that the widget reacted; tests check the
    // effect themselves.
    return true;
}

void HeadlessGame::Press(KeyCode key) {
    InputFeed::SetKey(key, true);
    Step();
    InputFeed::SetKey(key, false);
    Step();
}

void HeadlessGame::SetFrameSeconds(double seconds) { clock_->SetFrameSeconds(seconds); }

Scene& HeadlessGame::ActiveScene() { return engine_->Scenes().GetActiveScene(); }

SceneObject* HeadlessGame::Find(const std::string& nameOrPath) { return FindObject(nameOrPath); }

}  // namespace ic::test
