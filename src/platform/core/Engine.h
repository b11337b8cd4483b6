#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/FrameClock.h"
#include "platform/core/PrefsStore.h"
#include "platform/core/RoutineScheduler.h"

namespace ic {

class PrefsStore;
class SceneManager;
class SceneObject;
class Templates;

struct EngineOptions {
    std::filesystem::path assetsDir;      // holds scenes/ and resources/
    std::filesystem::path dataDir;        // the player's persistent files
    std::unique_ptr<FrameClock> clock;    // real time when unset
    std::unique_ptr<PrefsStore> prefs;    // kept as the Prefs store when set
    uint32_t seed = 1;
};

// The running game world: owns every scene object, runs the frame loop in a
// fixed order and drives the platform systems. One engine runs at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; none outside its lifetime.
    static Engine* Current() { return current_; }
    static Engine& Get();

    // One frame: Simulate, then Draw.
    void Frame();
    // The game's half of a frame: input, fixed steps, Update, routines, LateUpdate.
    void Simulate();
    // Render, end-of-frame routines, destroys, scene activation. A window
    // shows the previous frame between Simulate and Draw, so the game's work
    // runs while the GL is still drawing that frame.
    void Draw();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
        }
        return nullptr;
    }

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    SceneManager& Scenes() { return *scenes_; }
    Templates& TemplateStore() { return *templates_; }
    RoutineScheduler& Routines() { return routines_; }
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Starts run per frame while a loaded scene starts.
    static constexpr size_t kStartsPerFrame = 300;

    // Counters for benchmarks and the debug panel.
    size_t ObjectCount() const { return objects_.size(); }
    size_t UpdateCount() const { return update_.size(); }

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend class ObjectCloner;
    friend class SceneReader;
    friend void Destroy(Object* object);
    friend void DestroyImmediate(Object* object);

    SceneObject* NewObject(std::string name, Scene* scene);
    void Enlist(Component& c);    // became active and enabled
    void Unlist(Component& c);    // stopped being active and enabled
    void QueueDestroy(Object& object);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& c);
    void ProcessDestroys();
    void RunStarts();
    void RunWarmUps();
    void RunFixedSteps();

    static Engine* current_;

    std::filesystem::path assetsDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<FrameClock> clock_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    CallbackList pendingStart_{0};
    CallbackList update_{1};
    CallbackList lateUpdate_{2};
    CallbackList fixedUpdate_{3};
    // Started while a loaded scene starts in slices: they join the loops together once it is ready.
    std::vector<Ref<Component>> held_;
    RoutineScheduler routines_;
    std::vector<Ref<Object>> destroyQueue_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Templates> templates_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};

// The running engine's system of type T (a platform system or a service's
// interface); none without an engine or such a system.
template <class T>
T* FindSystem() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<T>() : nullptr;
}

// The running engine's system of type T, added on first use.
template <class T>
T& FindOrAddSystem() {
    Engine& engine = Engine::Get();
    if (T* system = engine.GetSystem<T>()) return *system;
    auto system = std::make_unique<T>();
    T& added = *system;
    engine.AddSystem(std::move(system));
    return added;
}

}  // namespace ic
