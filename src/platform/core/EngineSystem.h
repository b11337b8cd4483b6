#pragma once

namespace ic {

// A platform service the frame loop drives (input, physics, audio, rendering).
// Each phase is called on every system in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput() {}
    // After the components' FixedUpdate: advance by `step` seconds and deliver triggers.
    virtual void FixedStep(float /*step*/) {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // While a loaded scene gets ready: a slice of the work its first frames would
    // otherwise do (shapes, uploads, compiles). True once nothing is left.
    virtual bool Warm() { return true; }
};

}  // namespace ic
