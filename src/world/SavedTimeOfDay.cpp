/*
 * Carries the saved hour and clock mode from the preferences into the scene's DayNightManager when
 * the object wakes; without a manager it does nothing.
 */
#include "world/SavedTimeOfDay.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "world/DayNightManager.h"

namespace ic {

IC_REGISTER_COMPONENT(SavedTimeOfDay);

namespace {

constexpr const char* kStartTime = "StartTimeSetting";
constexpr const char* kTimeCycle = "TimeCycleSetting";
constexpr int kFixedHour = 1;

}  // namespace

void SavedTimeOfDay::Apply() {
    DayNightManager* manager = dayNightManager.get();
    if (!manager) return;
    const float saved = Prefs::GetFloat(kStartTime, manager->timeSlider);
    if (Prefs::HasKey(kStartTime) && std::isfinite(saved)) {
        // fmod keeps the sign, so a negative hour needs a day added: 25.5 becomes 1.5, and -3
        // becomes 21.
        const float hour = std::fmod(saved, 24.0f);
        manager->timeSlider = hour < 0.0f ? hour + 24.0f : hour;
    }
    if (Prefs::HasKey(kTimeCycle)) {
        // A saved number other than 1 lets the clock run.
        manager->tipePergerakan = Prefs::GetInt(kTimeCycle, 0) == kFixedHour ? DayNightManager::LightMode::None
                                                                              : DayNightManager::LightMode::Animasi;
    }
}

void SavedTimeOfDay::Fields(FieldVisitor& f) { f("dayNightManager", dayNightManager); }

}  // namespace ic
