/*
 * Turns the engine's state into a volume and pitch for each loop. Update works in a fixed order:
 * the pedal gives a target load, the limiter may cut it, the load is smoothed, the revs choose the
 * bands, and the load splits each band above idle between its pulling and coasting loops. Load and
 * limiter phase carry over between calls. The band search relies on reference revs that rise from
 * Idle to High.
 */
#include "platform/audio/EngineSoundModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ic {
namespace {

constexpr float kMinPitch = 0.3f;
constexpr float kMaxPitch = 3.0f;

}  // namespace

// ReferenceRpms reads settings_, so settings_ must stay declared before references_.
EngineSoundModel::EngineSoundModel(EngineSoundSettings settings) : settings_(settings), references_(ReferenceRpms()) {
    heardRpm_ = settings_.idleRpm;
}

std::array<float, 4> EngineSoundModel::ReferenceRpms() const {
    const float idle = std::max(settings_.idleRpm, 100.0f);
    // The floor keeps the four references apart. The defaults, 800 and 7000, give a span of 6200
    // and references of 800, 2350, 4210 and 6380.
    const float span = std::max(settings_.maxRpm - idle, 100.0f);
    return {idle, idle + 0.25f * span, idle + 0.55f * span, idle + 0.9f * span};
}

void EngineSoundModel::Update(const EngineInputs& inputs, float dt) {
    const float rpm = std::max(inputs.rpm, 0.0f);
    float target = inputs.shifting ? 0.0f : std::clamp(inputs.gas, 0.0f, 1.0f);

    const float limiter = settings_.limiterRpm > 0 ? settings_.limiterRpm : 0.97f * settings_.maxRpm;
    limiting_ = false;
    if (rpm >= limiter && target > 0.1f) {
        // The first half of each phase cuts. At 14 Hz and 60 frames a second the phase steps by
        // about 0.23: two frames cut, then two pull.
        limiterPhase_ = std::fmod(limiterPhase_ + dt * settings_.limiterHz, 1.0f);
        limiting_ = limiterPhase_ < 0.5f;
    } else {
        limiterPhase_ = 0.0f;
    }
    if (limiting_) target = 0.0f;
    heardRpm_ = limiting_ ? rpm * 0.96f : rpm;

    const float rate = target > load_ ? settings_.loadRise : settings_.loadFall;
    // Clamped so a long frame lands on the target instead of overshooting: at a rate of 10, any dt
    // from 0.1 s up gets there in one step.
    load_ += (target - load_) * std::clamp(dt * rate, 0.0f, 1.0f);
    // Snap in so the limiter's cut is a cut, not a slow fade.
    if (limiting_) load_ = 0.0f;

    // Equal-power cross-fade between the two bands either side of the revs.
    std::array<float, 4> band{};
    if (heardRpm_ <= references_[0]) {
        band[0] = 1;
    } else if (heardRpm_ >= references_[3]) {
        band[3] = 1;
    } else {
        for (size_t i = 0; i < 3; ++i) {
            if (heardRpm_ < references_[i + 1]) {
                // At 3280 revs between 2350 and 4210, x is 0.5 and both bands get about 0.71.
                const float x = (heardRpm_ - references_[i]) / (references_[i + 1] - references_[i]);
                band[i] = std::cos(x * std::numbers::pi_v<float> / 2);
                band[i + 1] = std::sin(x * std::numbers::pi_v<float> / 2);
                break;
            }
        }
    }
    const float revs = std::clamp((heardRpm_ - references_[0]) / (settings_.maxRpm - references_[0]), 0.0f, 1.0f);
    const float speed = std::abs(inputs.speed);
    const float pace = std::clamp(speed / std::max(settings_.maxSpeed, 1.0f), 0.0f, 1.0f);
    const float loudness = (0.55f + 0.45f * load_) * (0.7f + 0.3f * revs) * (0.9f + 0.1f * pace);
    // Square roots keep the blend's power from sagging at half load; coasting is also held to 0.7.
    const float on = std::sqrt(load_);
    const float off = std::sqrt(1.0f - load_) * 0.7f;
    auto pitchFor = [&](size_t which) { return std::clamp(heardRpm_ / references_[which], kMinPitch, kMaxPitch); };

    layers_[Idle] = {band[0] * loudness * (0.7f + 0.3f * load_), pitchFor(0)};
    layers_[LowOn] = {band[1] * loudness * on, pitchFor(1)};
    layers_[LowOff] = {band[1] * loudness * off, pitchFor(1)};
    layers_[MidOn] = {band[2] * loudness * on, pitchFor(2)};
    layers_[MidOff] = {band[2] * loudness * off, pitchFor(2)};
    layers_[HighOn] = {band[3] * loudness * on, pitchFor(3)};
    layers_[HighOff] = {band[3] * loudness * off, pitchFor(3)};

    // Full whine volume, 0.4, comes at twice kWhineSpeed, a speed of 12.
    const float whine = inputs.gear < 0 ? std::clamp(speed / (2 * kWhineSpeed), 0.0f, 1.0f) * 0.4f : 0.0f;
    layers_[Whine] = {whine, std::clamp(speed / kWhineSpeed, kMinPitch, kMaxPitch)};
}

}  // namespace ic
