#pragma once

#include <functional>
#include <span>

namespace ic::test {

// One static hub for ExpectEnginesResetHubs: how to move it off its default,
// and whether it reads its default now.
struct HubCase {
    const char* name;
    std::function<void()> dirty;
    std::function<bool()> atDefault;
};

// Starts engines one after another and checks every hub reads its default
// when an engine starts and after it stops: dirtied while the first one runs
// (and a frame stepped), and again between the first and the next.
void ExpectEnginesResetHubs(std::span<const HubCase> hubs);

}  // namespace ic::test
