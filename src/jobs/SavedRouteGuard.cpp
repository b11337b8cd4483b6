/*
 * Runs the fallback route's check once on waking, with the replacement route set as a scene field.
 */
#include "jobs/SavedRouteGuard.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(SavedRouteGuard);

void SavedRouteGuard::Fields(FieldVisitor& f) { f("fallbackRoute", fallbackRoute); }

void SavedRouteGuard::Awake() { fallbackRoute.ReplaceIfUndrivable(); }

}  // namespace ic
