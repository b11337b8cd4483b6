/*
 * Builds the platform systems and hands them to the engine in a fixed order, which the caller must
 * not expect to change with the options. Ownership goes to the engine; the returned struct carries
 * plain pointers to the UI and, for a drawing run, the renderer. Those pointers are valid only as
 * long as the engine keeps the systems.
 */
#include "platform/app/GameSystems.h"

#include "platform/app/LocalDevice.h"
#include "platform/core/Engine.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/DesktopConsent.h"
#include "platform/services/HouseAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/SaveProblemNotice.h"
#include "platform/ui/UiSystem.h"

namespace ic {

GameSystems AddGameSystems(Engine& engine, std::unique_ptr<EngineSystem> input, AudioOutput audio, bool draws) {
    GameSystems systems;
    engine.AddSystem(std::make_unique<AssetLibrary>());
    engine.AddSystem(std::move(input));
    auto ui = std::make_unique<UiSystem>();
    systems.ui = ui.get();
    engine.AddSystem(std::move(ui));
    engine.AddSystem(std::make_unique<SaveProblemNotice>());
    engine.AddSystem(std::make_unique<LocalDevice>(engine.dataDir()));
    auto consent = std::make_unique<DesktopConsent>(engine.dataDir());
    // Taken before the move below empties the unique_ptr; HouseAds receives this plain pointer.
    const IConsent* askedFirst = consent.get();
    engine.AddSystem(std::move(consent));
    engine.AddSystem(std::make_unique<HouseAds>(askedFirst));
    engine.AddSystem(std::make_unique<LocalAnalytics>(engine.dataDir()));
    engine.AddSystem(std::make_unique<AudioSystem>(AudioSystemOptions{.output = audio}));
    if (draws) {
        auto renderer = std::make_unique<RenderSystem>();
        systems.renderer = renderer.get();
        UiSystem* lists = systems.ui;
        // The lambda captures the UI pointer by value, because the local struct is gone by the
        // time it is called.
        renderer->SetUiSource([lists](std::vector<const UiDrawList*>& out) { out.push_back(&lists->drawList()); });
        engine.AddSystem(std::move(renderer));
    }
    return systems;
}

}  // namespace ic
