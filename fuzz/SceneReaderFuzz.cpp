#include "SceneReaderFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllFields.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryPrefsStore.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFormatError.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Templates.h"

namespace ic::fuzz {
namespace {

// Objects a slice: small, so that inputs cross slice boundaries everywhere.
constexpr size_t kSlice = 3;

void Require(bool holds, const char* broken) {
    if (holds) return;
    std::fprintf(stderr, "scene reader fuzz: %s\n", broken);
    std::abort();
}

// What {"template": "Fuzz/Car", "path": "Body/Wheel"} points into: Car and Body
// carry AllFields, Wheel and Door are bare.
void AdoptCarTemplate() {
    SceneObject* car = SceneObject::Create("Car");
    car->AddComponent<AllFields>();
    SceneObject* body = SceneObject::Create("Body", &car->transform());
    body->AddComponent<AllFields>();
    SceneObject::Create("Wheel", &body->transform());
    SceneObject::Create("Door", &car->transform());
    Templates::Get().Adopt("Fuzz/Car", *car);
}

// The loaded roots go live in the active scene, as an activated load does.
void RunLoaded(Engine& engine, const std::vector<SceneObject*>& roots) {
    SceneManager& scenes = engine.Scenes();
    for (SceneObject* root : roots) scenes.MoveToScene(*root, scenes.GetActiveScene());
    engine.Frame();
    for (SceneObject* root : roots) Instantiate(*root);
    engine.Frame();
}

}  // namespace

ReadOutcome FeedSceneDocument(std::string_view text) {
    EngineOptions options;
    // Templates come from code, so the asset tree stays empty.
    options.assetsDir = IC_FUZZ_ASSETS;
    options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
    options.prefs = std::make_unique<MemoryPrefsStore>();
    Engine engine(std::move(options));
    AdoptCarTemplate();
    const size_t templateObjects = engine.ObjectCount();

    Scene staged("Fuzzed", Scene::Kind::Staged);
    SceneReader reader("fuzzed.json", std::string(text));
    try {
        float progress = 0;
        while (!reader.Step(staged, kSlice)) {
            Require(reader.Fraction() >= progress && reader.Fraction() <= 1, "load progress left [previous, 1]");
            progress = reader.Fraction();
        }
    } catch (const SceneFormatError&) {
        reader.Discard();
        Require(staged.rootCount() == 0, "a rejected document left roots in the scene");
        Require(engine.ObjectCount() == templateObjects, "a rejected document left objects behind");
        return ReadOutcome::Rejected;
    }
    Require(reader.Fraction() == 1, "a finished load is not at 100%");
    Require(reader.Roots().size() == static_cast<size_t>(staged.rootCount()), "the reader's roots are not the scene's");
    RunLoaded(engine, reader.Roots());
    engine.Scenes().NewScene("Empty");
    Require(engine.ObjectCount() == templateObjects, "unloading the scene left objects behind");
    return ReadOutcome::Loaded;
}

}  // namespace ic::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Unknown fields and missing templates are warned about by the thousand here.
    ic::Log::SetConsoleLevel(ic::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ic::fuzz::FeedSceneDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
