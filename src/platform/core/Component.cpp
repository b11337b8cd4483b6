/*
 * Forwards a component's calls to the object that owns it and to the engine's routine scheduler,
 * which keeps the routines; the component only passes itself along. The identity accessors
 * dereference the owner unchecked, so they need an attached component.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace ic {

Component::~Component() = default;

void Component::Fields(FieldVisitor&) {}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return owner_->CompareTag(tag); }

// Without an owner only the flag is stored. Setting the current value again does nothing, so the
// owner hears of real changes only.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_) return;
    if (enabled) {
        owner_->ActivateComponent(*this);
    } else {
        owner_->DeactivateComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::Warning("Routine not started: \"" + (owner_ ? owner_->name() : std::string()) + "\" is inactive");
        return {};
    }
    return Engine::Get().Routines().Start(*this, std::move(routine));
}

// Uses Current() rather than Get(), so a call made with no engine running does nothing instead of
// throwing.
void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->Routines().StopAll(*this);
}

bool Component::IsRunning(RoutineHandle handle) const {
    Engine* engine = Engine::Current();
    return engine && engine->Routines().IsRunning(*this, handle);
}

}  // namespace ic
