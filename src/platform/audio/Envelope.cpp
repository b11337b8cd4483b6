/*
 * Gives a note's level at a given time: Held covers the stages up to release, and At then fades
 * linearly to silence.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace ic {
namespace {

float Held(const Envelope& e, float t) {
    // With no attack this is skipped, so nothing divides by zero.
    if (t < e.attack) return t / e.attack;
    const float after = t - e.attack;
    if (e.percussive) return e.decay > 0 ? std::exp(-after / e.decay) : 0.0f;
    if (after < e.decay) return 1.0f - (1.0f - e.sustain) * after / e.decay;
    return e.sustain;
}

}  // namespace

float Envelope::At(float t, float held) const {
    if (t < 0) return 0.0f;
    if (t <= held) return Held(*this, t);
    if (release <= 0) return 0.0f;
    const float fall = 1.0f - (t - held) / release;
    // Fades from the level reached at release, even mid-attack.
    return fall > 0 ? Held(*this, held) * fall : 0.0f;
}

}  // namespace ic
