#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace ic {

class SceneObject;
class SceneReader;

// A scene load in progress. progress() climbs to 0.9 while the data loads and
// reaches 1 once the scene is active: every object of it awake and enabled.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Failed or cancelled: nothing of it was activated.
    bool failed() const { return failed_; }
    bool cancelled() const { return cancelled_; }
    const std::string& sceneName() const { return sceneName_; }
    // While false, a load stops at 0.9 and waits.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    enum class Stage { Queued, Parsing, Building, Ready, Waking, Starting, Warming, Done };
    std::string sceneName_;
    std::filesystem::path file_;
    bool immediate_ = false;
    Stage stage_ = Stage::Queued;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool cancelled_ = false;
    std::unique_ptr<Scene> staged_;
    std::unique_ptr<SceneReader> reader_;
    // The file read and parsed on a worker, taken after a set number of frames.
    std::future<std::unique_ptr<SceneReader>> parsing_;
    int parseFrames_ = 0;
    // The new active scene's objects in hierarchy order, woken a slice a frame.
    std::vector<Ref<SceneObject>> waking_;
    size_t wakeAt_ = 0;
};

// Loads scenes from the asset tree's scenes/ folder by name, regardless of
// letter case ("menu" finds "Menu.json"). Loads run in the background, a slice
// a frame, one at a time in the order asked (the file itself is read and parsed
// on a worker thread meanwhile); the new scene replaces the active
// one except for the objects that survive scene loads. A background load wakes
// its objects (Awake, OnEnable) a slice a frame too, in hierarchy order, right
// after the old scene is unloaded; no Start of any object runs until the last
// of them is awake. Their Starts then run a slice a frame, the platform systems
// warm up to the new scene, and only then do its objects join Update, physics
// and routines, all in one frame.
class SceneManager {
public:
    explicit SceneManager(std::filesystem::path scenesDir);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Get();

    Scene& GetActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }

    // None (and an error in the log) for a scene that is not in the asset tree.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    // Loads the whole scene at the end of this frame.
    std::shared_ptr<SceneLoad> LoadScene(std::string_view name);
    // Loads and activates at once; for start-up, tools and tests, not from callbacks.
    bool LoadSceneImmediate(std::string_view name);
    // Stops a load that has not activated yet and drops what it built; false
    // when it had already finished or started waking its objects.
    bool Cancel(const std::shared_ptr<SceneLoad>& load);
    // Replaces the active scene with a new empty one. The authoring program
    // makes Staged ones: what it builds there must not run while it is built.
    Scene& NewScene(std::string name, Scene::Kind kind = Scene::Kind::Loaded);

    std::optional<std::filesystem::path> FindSceneFile(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    bool loading() const { return !loads_.empty(); }
    // A new scene is getting ready (waking, starting, warming): fixed steps wait for it.
    bool activating() const { return waking() || starting() || warming(); }
    bool waking() const { return FrontAt(SceneLoad::Stage::Waking); }
    bool starting() const { return FrontAt(SceneLoad::Stage::Starting); }
    bool warming() const { return FrontAt(SceneLoad::Stage::Warming); }
    // The engine's word that the new scene's Starts, then its warm-ups, are over.
    void StartsDone();
    void WarmUpsDone();

    void DontDestroyOnLoad(SceneObject& object);
    // Moves a root object with its children to another scene, starting or
    // stopping it as that scene runs or not.
    void MoveToScene(SceneObject& root, Scene& scene);
    // Active scene, then the persistent one, each in hierarchy order.
    std::vector<SceneObject*> LiveObjects(bool includeInactive = true) const;

    // The engine's end-of-frame step: advances the first load.
    void Advance();
    void UnloadAll();

    // Frames a background load leaves its file to the worker before waiting for
    // it: a fixed count, so a fixed clock still walks the same frames.
    static constexpr int kParseFrames = 8;
    // The share of the progress to 0.9 those frames stand for.
    static constexpr float kParseShare = 0.1f;
    // Objects built per frame by a background load.
    static constexpr size_t kObjectsPerFrame = 400;
    // Objects woken per frame by a background load.
    static constexpr size_t kWakesPerFrame = 150;

private:
    void Build(SceneLoad& load, size_t budget);
    void Activate(SceneLoad& load);
    void Wake(SceneLoad& load, size_t budget);
    void Finish();
    bool FrontAt(SceneLoad::Stage stage) const { return !loads_.empty() && loads_.front()->stage_ == stage; }
    void Fail(SceneLoad& load, const std::string& message);
    void Drop(SceneLoad& load);
    void Unload(std::unique_ptr<Scene>& scene);

    std::filesystem::path scenesDir_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::deque<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace ic
