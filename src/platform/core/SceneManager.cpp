/*
 * Queues scene loads and takes the first through its stages, ending with its scene in place of the
 * active one. LoadSceneAsync only queues; Advance does the work, building into a Staged scene that
 * Activate swaps in and Wake brings to life. A background load then sits in Starting and Warming
 * until StartsDone and WarmUpsDone move it on, whereas an immediate one goes through in a single
 * Advance unless its activation is held back. Failing, cancelling and UnloadAll end in Drop, which
 * takes the load out of the queue.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFormatError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneReader.h"

namespace ic {
namespace {

// The lengths are compared first because this form of std::equal reads as many characters from b
// as a has. The casts keep std::tolower away from negative values, which it does not accept.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Touches no scene object, so it may run on a worker.
std::unique_ptr<SceneReader> ReadScene(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw SceneFormatError(file.string() + ": cannot be read");
    auto reader = std::make_unique<SceneReader>(file.string(), text.str());
    reader->Parse();
    return reader;
}

void CollectLive(const Scene& scene, bool includeInactive, std::vector<SceneObject*>& out) {
    for (SceneObject* o : scene.AllObjects(includeInactive)) out.push_back(o);
}

}  // namespace

SceneManager::SceneManager(std::filesystem::path scenesDir)
    : scenesDir_(std::move(scenesDir)),
      active_(std::make_unique<Scene>("Untitled", Scene::Kind::Loaded)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent)) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() { return Engine::Get().Scenes(); }

std::optional<std::filesystem::path> SceneManager::FindSceneFile(std::string_view name) const {
    std::error_code error;
    std::optional<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(scenesDir_, error)) {
        const auto& path = entry.path();
        if (path.extension() != ".json" || !SameName(path.stem().string(), name)) continue;
        // Several spellings of one name: take the first by byte order, whatever the folder order.
        if (!found || path < *found) found = path;
    }
    return found;
}

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(scenesDir_, error)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto file = FindSceneFile(name);
    if (!file) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the asset tree");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->sceneName_ = file->stem().string();
    load->file_ = *file;
    loads_.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadScene(std::string_view name) {
    auto load = LoadSceneAsync(name);
    if (load) load->immediate_ = true;
    return load;
}

bool SceneManager::LoadSceneImmediate(std::string_view name) {
    auto load = LoadScene(name);
    if (!load) return false;
    // Earlier loads still queued keep their place after this one.
    loads_.pop_back();
    // With A and B waiting and C just added, the queue becomes C, A, B, so the single Advance
    // below works on C.
    loads_.push_front(load);
    Advance();
    return load->isDone() && !load->failed();
}

Scene& SceneManager::NewScene(std::string name, Scene::Kind kind) {
    auto scene = std::make_unique<Scene>(std::move(name), kind);
    Unload(active_);
    active_ = std::move(scene);
    return *active_;
}

void SceneManager::Advance() {
    if (loads_.empty()) return;
    // Held here: a failing load leaves the queue while this step still looks at it.
    const std::shared_ptr<SceneLoad> keep = loads_.front();
    SceneLoad& load = *keep;
    if (load.stage_ == SceneLoad::Stage::Queued) {
        load.staged_ = std::make_unique<Scene>(load.sceneName_, Scene::Kind::Staged);
        if (load.immediate_) {
            // Parsed on this thread but handed over through a future as well, so that a format
            // error surfaces at the same get() as a worker's.
            std::promise<std::unique_ptr<SceneReader>> now;
            try {
                now.set_value(ReadScene(load.file_));
            } catch (const SceneFormatError&) {
                now.set_exception(std::current_exception());
            }
            load.parsing_ = now.get_future();
        } else {
            load.parsing_ = std::async(std::launch::async, ReadScene, load.file_);
        }
        load.stage_ = SceneLoad::Stage::Parsing;
    }
    if (load.stage_ == SceneLoad::Stage::Parsing) {
        // The call that starts the worker counts too, so calls 1 to 7 return here, with progress
        // going from about 0.011 to 0.079, and the 8th takes the result, waiting if the worker is
        // not done.
        if (!load.immediate_ && ++load.parseFrames_ < kParseFrames) {
            // Still rising meanwhile, so a progress bar easing towards it never stalls.
            load.progress_ = 0.9f * kParseShare * static_cast<float>(load.parseFrames_) / kParseFrames;
            return;
        }
        try {
            load.reader_ = load.parsing_.get();
        } catch (const SceneFormatError& e) {
            Fail(load, e.what());
            return;
        }
        load.stage_ = SceneLoad::Stage::Building;
    }
    if (load.stage_ == SceneLoad::Stage::Building) {
        Build(load, load.immediate_ ? SIZE_MAX : kObjectsPerFrame);
        // A background load stops here even when it has just become Ready, so activation comes a
        // call later. A load that failed in Build is Done by now and leaves too.
        if (load.stage_ != SceneLoad::Stage::Ready || !load.immediate_) return;
    }
    if (load.stage_ == SceneLoad::Stage::Ready && load.allowSceneActivation) Activate(load);
    if (load.stage_ == SceneLoad::Stage::Waking) Wake(load, load.immediate_ ? SIZE_MAX : kWakesPerFrame);
}

void SceneManager::Build(SceneLoad& load, size_t budget) {
    try {
        const bool done = load.reader_->Step(*load.staged_, budget);
        // A Fraction of 0 gives 0.09, just above the last parsing value, and 0.5 gives 0.495.
        load.progress_ = 0.9f * (kParseShare + (1 - kParseShare) * load.reader_->Fraction());
        if (done) {
            load.progress_ = 0.9f;
            load.stage_ = SceneLoad::Stage::Ready;
        }
    } catch (const SceneFormatError& e) {
        Fail(load, e.what());
    }
}

void SceneManager::Fail(SceneLoad& load, const std::string& message) {
    Log::Error("Scene '" + load.sceneName_ + "' couldn't be loaded: " + message);
    Drop(load);
}

// Callers must hold a reference of their own, as the queue gives up its one at the end. A worker
// still parsing is not interrupted: the future stays with the load, and destroying a std::async
// future waits for its task.
void SceneManager::Drop(SceneLoad& load) {
    if (load.reader_) load.reader_->Discard();
    load.reader_.reset();
    load.staged_.reset();
    load.failed_ = true;
    load.done_ = true;
    load.stage_ = SceneLoad::Stage::Done;
    std::erase_if(loads_, [&load](const std::shared_ptr<SceneLoad>& queued) { return queued.get() == &load; });
}

bool SceneManager::Cancel(const std::shared_ptr<SceneLoad>& load) {
    // Relies on the order of Stage: from Waking on the old scene is gone, so there is nothing to
    // go back to.
    if (!load || load->stage_ >= SceneLoad::Stage::Waking) return false;
    load->cancelled_ = true;
    Drop(*load);
    return true;
}

void SceneManager::Activate(SceneLoad& load) {
    Unload(active_);
    active_ = std::move(load.staged_);
    load.reader_.reset();
    // Held back while live, each wakes when its turn comes.
    for (SceneObject* o : active_->AllObjects()) {
        // Set while the scene is still Staged, so that no object is free to run between the change
        // to Loaded and its own turn in Wake.
        o->dormant_ = true;
        load.waking_.emplace_back(o);
    }
    active_->kind_ = Scene::Kind::Loaded;
    load.stage_ = SceneLoad::Stage::Waking;
    // From here a newly started routine still runs to its first wait, but the frame passes skip
    // it. An immediate load wakes everything within this Advance and holds nothing.
    if (!load.immediate_) Engine::Get().Routines().HoldNew();
}

void SceneManager::Wake(SceneLoad& load, size_t budget) {
    // Slots of destroyed objects use up budget too. With 400 objects and 150 a call, three calls
    // cover 150, 150 and 100, and the third moves the load on.
    for (size_t woken = 0; woken < budget && load.wakeAt_ < load.waking_.size(); ++woken) {
        // Gone when an earlier Awake destroyed it at once.
        if (SceneObject* o = load.waking_[load.wakeAt_++].get()) {
            o->dormant_ = false;
            o->RefreshActive();
        }
    }
    if (load.wakeAt_ < load.waking_.size()) return;
    load.waking_.clear();
    if (load.immediate_) {
        Finish();
    } else {
        load.stage_ = SceneLoad::Stage::Starting;
    }
}

void SceneManager::StartsDone() {
    if (starting()) loads_.front()->stage_ = SceneLoad::Stage::Warming;
}

void SceneManager::WarmUpsDone() {
    if (warming()) Finish();
}

void SceneManager::Finish() {
    // Keeps the load alive past the pop, as the queue may hold the last reference to it.
    std::shared_ptr<SceneLoad> keep = loads_.front();
    loads_.pop_front();
    keep->progress_ = 1;
    keep->done_ = true;
    keep->stage_ = SceneLoad::Stage::Done;
}

void SceneManager::Unload(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    Engine& engine = Engine::Get();
    // Everything stops first, then goes: OnDisable all round before any OnDestroy.
    scene->kind_ = Scene::Kind::Staged;
    // A copy, since callbacks run by RefreshActive could change the list. The destroying loop
    // rereads the real list until it is empty, so it also takes roots added meanwhile.
    std::vector<Transform*> roots = scene->RootList();
    for (Transform* root : roots) root->sceneObject().RefreshActive();
    while (!scene->RootList().empty()) engine.DestroyNow(scene->RootList().back()->sceneObject());
    scene.reset();
}

void SceneManager::UnloadAll() {
    while (!loads_.empty()) {
        const std::shared_ptr<SceneLoad> keep = loads_.front();
        Drop(*keep);
    }
    Unload(active_);
    Unload(persistent_);
    active_ = std::make_unique<Scene>("Untitled", Scene::Kind::Loaded);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent);
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    if (object.parentObject()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: \"" + object.name() + "\"");
        return;
    }
    MoveToScene(object, *persistent_);
}

void SceneManager::MoveToScene(SceneObject& root, Scene& scene) {
    if (root.scene() == &scene) return;
    // Unlink comes while scene_ still names the old scene, and Link once the whole subtree names
    // the new one, because each scene keeps its own list of roots.
    root.transform().Unlink();
    std::vector<SceneObject*> subtree;
    root.CollectSubtree(subtree, true);
    for (SceneObject* o : subtree) o->scene_ = &scene;
    root.transform().Link(nullptr, -1);
    root.RefreshActive();
}

std::vector<SceneObject*> SceneManager::LiveObjects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    CollectLive(*active_, includeInactive, out);
    CollectLive(*persistent_, includeInactive, out);
    return out;
}

}  // namespace ic
