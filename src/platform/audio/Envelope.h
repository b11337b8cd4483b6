#pragma once

namespace ic {

// How a note's level moves over time: attack to full, decay to the sustain
// level while held, then release to silence. A percussive envelope decays
// exponentially instead (a bell, a pluck): `decay` is then the time to fall to 1/e.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
    bool percussive = false;

    static Envelope Percussive(float attack, float decay) { return {attack, decay, 0.0f, 0.0f, true}; }

    // Level at `t` seconds after the note starts, for a note held `held` seconds.
    float At(float t, float held) const;
};

}  // namespace ic
