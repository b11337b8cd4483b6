#pragma once

namespace ic {

// The resets of the static hubs. Each hub registers its own from its .cpp, at
// namespace scope:
//
//     const HubRegistry::Registrar kRegistered{&RenderSettings::Reset};
//
// and the engine runs them all when it starts and again when it stops, so no
// game, test or benchmark sees what the one before it left behind.
class HubRegistry {
public:
    using ResetFunction = void (*)();

    struct Registrar {
        explicit Registrar(ResetFunction reset) { Add(reset); }
    };

    // In the order the hubs registered; they do not depend on each other.
    static void ResetAll();

private:
    static void Add(ResetFunction reset);
};

}  // namespace ic
