/*
 * Runs the game world's frame in a fixed order and owns the objects it works on. Simulate advances
 * the clock, then goes through input, starts, fixed steps, Update, routines and LateUpdate; Draw
 * renders, then carries out destroys and scene changes. A component joins the callback lists
 * through Enlist, which keeps it out of the per-frame ones until it has started, and leaves them
 * through Unlist. QueueDestroy only collects requests, so they free nothing while a list is being
 * walked.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Assert.h"
#include "platform/core/Guarded.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"

namespace ic {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : assetsDir_(std::move(options.assetsDir)), dataDir_(std::move(options.dataDir)), clock_(std::move(options.clock)) {
    // Thrown before current_ is touched, and no destructor runs for the refused engine, so the
    // running one stays in place.
    if (current_) throw std::logic_error("an engine is already running");
    current_ = this;
    if (!clock_) clock_ = std::make_unique<RealFrameClock>();
    HubRegistry::ResetAll();
    Random::Seed(options.seed);
    Resources::SetRoot(assetsDir_ / "resources");
    if (options.prefs) Prefs::Install(std::move(options.prefs));
    scenes_ = std::make_unique<SceneManager>(assetsDir_ / "scenes");
    templates_ = std::make_unique<Templates>();
}

Engine::~Engine() {
    // Objects go before the systems, so OnDestroy can still find them, and current_ is cleared
    // last so that Engine::Get works throughout.
    scenes_->UnloadAll();
    templates_->Clear();
    ProcessDestroys();
    objects_.clear();
    systems_.clear();
    templates_.reset();
    scenes_.reset();
    Resources::ClearCache();
    HubRegistry::ResetAll();
    current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

SceneObject* Engine::NewObject(std::string name, Scene* scene) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene));
    // The slot the object is about to take; DestroyNow finds it by this index.
    object->poolIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

// An unstarted component only waits in pendingStart_; RunStarts enlists it again once started_ is
// set. Adding to a list it is already in does nothing.
void Engine::Enlist(Component& c) {
    if (!c.started_) {
        pendingStart_.Add(c);
        return;
    }
    if (c.callbacks_ & kCallsUpdate) update_.Add(c);
    if (c.callbacks_ & kCallsLateUpdate) lateUpdate_.Add(c);
    if (c.callbacks_ & kCallsFixedUpdate) fixedUpdate_.Add(c);
}

void Engine::Unlist(Component& c) {
    pendingStart_.Remove(c);
    update_.Remove(c);
    lateUpdate_.Remove(c);
    fixedUpdate_.Remove(c);
}

void Engine::RunStarts() {
    // Every object of a waking scene is awake before any of them starts.
    if (scenes_->waking()) return;
    const bool sliced = scenes_->starting();
    // While a scene starts, 700 enabled components take three frames: 300, 300, then 100. Those
    // past the budget simply stay in the list.
    size_t budget = sliced ? kStartsPerFrame : SIZE_MAX;
    pendingStart_.ForEach([&](Component& c) {
        if (budget == 0) return;
        pendingStart_.Remove(c);
        if (!c.enabledLive_ || c.started_) return;
        --budget;
        // Set before the call, so that an Enlist during Start leads to the loops and not back to
        // pendingStart_.
        c.started_ = true;
        Guarded(c, "Start", [&] { c.Start(); });
        // Start may have disabled its own component.
        if (!c.enabledLive_) return;
        if (sliced) {
            held_.emplace_back(&c);
        } else {
            Enlist(c);
        }
    });
    // ForEach has closed its holes by now, so a size of zero means nobody is waiting.
    if (sliced && pendingStart_.size() == 0) scenes_->StartsDone();
}

void Engine::RunWarmUps() {
    if (!scenes_->warming()) return;
    // One system's slice a frame, so two heavy ones never share a frame.
    for (auto& system : systems_) {
        // Finished systems are asked again each frame, and must keep answering true for the later
        // ones to get a turn.
        if (!system->Warm()) return;
    }
    // A held component may have been destroyed or disabled since its Start, hence the Ref and the
    // second look at enabledLive_.
    for (Ref<Component>& held : held_) {
        if (Component* c = held.get(); c && c->enabledLive_) Enlist(*c);
    }
    held_.clear();
    routines_.ReleaseHeld();
    scenes_->WarmUpsDone();
}

void Engine::RunFixedSteps() {
    // Nor does physics move a half-woken scene.
    if (scenes_->activating()) return;
    // The cap bounds how many steps one frame can run; time beyond it is dropped. With a step of
    // 0.02 s and an empty accumulator, a delta of 0.05 s runs two steps and carries about 0.01 s
    // over.
    fixedAccumulator_ = std::min(fixedAccumulator_ + static_cast<double>(Time::deltaTime_),
                                 static_cast<double>(Time::kMaximumDeltaTime));
    const double step = static_cast<double>(Time::fixedDeltaTime_);
    while (fixedAccumulator_ >= step) {
        fixedAccumulator_ -= step;
        Time::inFixedStep_ = true;
        Time::fixedTime_ += step;
        fixedUpdate_.ForEach([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        for (auto& system : systems_) system->FixedStep(Time::fixedDeltaTime_);
        Time::inFixedStep_ = false;
    }
}

void Engine::Frame() {
    Simulate();
    Draw();
}

void Engine::Simulate() {
    const double raw = clock_->NextFrameDelta();
    // After a long stall the deltas and time_ move by the capped value, while unscaledTime_ takes
    // the raw one.
    const float unscaled = static_cast<float>(std::min(raw, static_cast<double>(Time::kMaximumDeltaTime)));
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = unscaled;
    Time::deltaTime_ = unscaled * Time::timeScale_;
    Time::unscaledTime_ += raw;
    Time::time_ += static_cast<double>(Time::deltaTime_);

    for (auto& system : systems_) system->PollInput();
    RunWarmUps();
    RunStarts();
    RunFixedSteps();
    update_.ForEach([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
    routines_.ResumeFrame();
    lateUpdate_.ForEach([](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
}

void Engine::Draw() {
    for (auto& system : systems_) system->Render();
    routines_.ResumeEndOfFrame();
    for (auto& system : systems_) system->EndFrame();
    ProcessDestroys();
    scenes_->Advance();
    // Carries out what Advance queued, so that it does not linger into the next frame.
    ProcessDestroys();
}

void Engine::SendApplicationFocus(bool hasFocus) {
    for (SceneObject* o : scenes_->LiveObjects()) {
        // Walked by index because a handler may add components, which can reallocate the list.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enabledLive_) Guarded(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(hasFocus); });
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    for (SceneObject* o : scenes_->LiveObjects()) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enabledLive_) Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
        }
    }
}

void Engine::QueueDestroy(Object& object) {
    if (auto* o = dynamic_cast<SceneObject*>(&object)) {
        // A scene object is queued once. A component has no such mark, but its second entry is
        // skipped by the null check in ProcessDestroys.
        if (o->destroying_) return;
        o->destroying_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

void Engine::ProcessDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        // Destroying can queue more, so each batch is taken out first and the loop runs until no
        // new ones appear.
        queue.swap(destroyQueue_);
        for (Ref<Object>& ref : queue) {
            Object* target = ref.get();
            if (!target) continue;
            if (auto* o = dynamic_cast<SceneObject*>(target)) {
                DestroyNow(*o);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

void Engine::DestroyNow(SceneObject& object) {
    object.destroying_ = true;
    object.dormant_ = true;
    object.RefreshActive();  // OnDisable below, routines stopped
    std::vector<SceneObject*> subtree;
    object.CollectSubtree(subtree, true);
    for (SceneObject* o : subtree) {
        o->destroying_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never woke gets no OnDestroy.
            if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
        }
    }
    // OnDestroy may have added to the tree or started routines: collect again.
    subtree.clear();
    object.CollectSubtree(subtree, true);
    // Only the root is unlinked from its parent, as everything below it goes too.
    object.transform_->Unlink();
    // The whole subtree is taken out of the lists and orphaned before any of it is freed.
    for (SceneObject* o : subtree) {
        for (auto& c : o->components_) {
            Unlist(*c);
            routines_.StopAll(*c);
            c->Orphan();
        }
        o->transform_->Orphan();
        o->Orphan();
    }
    for (SceneObject* o : subtree) {
        // Read afresh for each object, since an earlier turn may have moved it.
        size_t at = o->poolIndex_;
        IC_ASSERT(objects_[at].get() == o, "an object's pool index is stale");
        std::unique_ptr<SceneObject> doomed = std::move(objects_[at]);
        // The last object fills the gap, so removal does not shift the rest. With five objects and
        // `at` 1, the one in slot 4 moves to slot 1 and its poolIndex_ becomes 1. `doomed` is
        // freed at the end of the turn, when the pool is whole again.
        if (at + 1 != objects_.size()) {
            objects_[at] = std::move(objects_.back());
            objects_[at]->poolIndex_ = at;
        }
        objects_.pop_back();
    }
}

void Engine::DestroyComponentNow(Component& c) {
    SceneObject& owner = *c.owner_;
    owner.DeactivateComponent(c);
    if (c.awoken_) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    Unlist(c);
    routines_.StopAll(c);
    c.Orphan();
    auto& list = owner.components_;
    // This frees the component, so every step that needs it comes before.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
}

}  // namespace ic
