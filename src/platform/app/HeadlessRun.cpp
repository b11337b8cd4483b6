#include "platform/app/HeadlessRun.h"

#include <thread>

#include "platform/app/FramePacer.h"
#include "platform/app/LocalDevice.h"
#include "platform/app/StopSignal.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DesktopConsent.h"
#include "platform/services/HouseAds.h"
#include "platform/ui/UiSystem.h"
#include "platform/input/HeadlessInput.h"

namespace ic {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

int RunHeadless(const CommandLine& line, EngineOptions options) {
    if (line.screenshot) Log::Warning("No screenshot without a window: nothing is drawn headless");
    Engine engine(std::move(options));
    engine.AddSystem(std::make_unique<HeadlessInput>());
    engine.AddSystem(std::make_unique<UiSystem>());
    engine.AddSystem(std::make_unique<LocalDevice>(engine.dataDir()));
    auto consent = std::make_unique<DesktopConsent>(engine.dataDir());
    const IConsent* askedFirst = consent.get();
    engine.AddSystem(std::move(consent));
    engine.AddSystem(std::make_unique<HouseAds>(askedFirst));
    engine.AddSystem(std::make_unique<AudioSystem>(AudioSystemOptions{.output = AudioOutput::Silent}));
    if (!engine.Scenes().LoadSceneImmediate(line.firstScene())) return 1;
    Log::Info("Running headless");
    FramePacer pacer;
    for (int frame = 0; !engine.quitRequested() && !StopSignalled(); ++frame) {
        if (line.frames && frame >= *line.frames) break;
        engine.Frame();
        if (!line.frames) {
            std::this_thread::sleep_until(pacer.NextFrameStart(kFramesPerSecond, FramePacer::Clock::now()));
        }
    }
    return 0;
}

}  // namespace ic
